#pragma once
// The few stored settings that screens read or write themselves, for QML: the back-end address
// shown in the settings drawer and the start mode of the menu editor.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QmlLocalSettings : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalSettings)
    QML_SINGLETON

public:
    explicit QmlLocalSettings(QObject *parent = nullptr);

    // The stored back-end address, "" when none is stored.
    Q_INVOKABLE QString apiUrl() const;
    // The stored start mode of a login; "dineIne" when none is stored, and readers take every
    // text but "dineIn" as takeaway.
    Q_INVOKABLE QString defaultMode() const;
    Q_INVOKABLE void setDefaultMode(const QString &mode) const;
};
