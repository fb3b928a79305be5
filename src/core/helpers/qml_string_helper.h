#pragma once
// The text, money, date, colour and screen-size helpers, for QML: `StringHelper.colorFromHex(...)`.
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QmlStringHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StringHelper)
    QML_SINGLETON

public:
    explicit QmlStringHelper(QObject *parent = nullptr);

    Q_INVOKABLE QColor colorFromHex(const QString &hex) const;
    Q_INVOKABLE bool isDark(const QString &hex) const;
    Q_INVOKABLE bool isBackgroundDark(const QString &hex) const;
    Q_INVOKABLE QColor productStatusColor(int status) const;

    Q_INVOKABLE bool isMobile(double width) const;
    Q_INVOKABLE bool isTablet(double width) const;
    Q_INVOKABLE bool isDesktop(double width) const;
};
