#pragma once
// Application-wide constants; QML reads them through the singleton `AppConstants`.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class AppConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName CONSTANT)

public:
    // Made the first time it is read; kept for the run.
    static AppConstants &instance();
    static AppConstants *create(QQmlEngine *, QJSEngine *);

    // The application's title.
    QString appName() const { return QStringLiteral("Pellory v3"); }

private:
    AppConstants() = default;
};
