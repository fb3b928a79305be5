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
    Q_PROPERTY(QString demoApiUrl READ demoApiUrl CONSTANT)
    Q_PROPERTY(QString demoApiHost READ demoApiHost CONSTANT)
    Q_PROPERTY(QString defaultNewApiUrl READ defaultNewApiUrl CONSTANT)

public:
    // Made the first time it is read; kept for the run.
    static AppConstants &instance();
    static AppConstants *create(QQmlEngine *, QJSEngine *);

    // The application's title.
    QString appName() const { return QStringLiteral("Pellory v3"); }

    // The build-time addresses the address forms offer: the demo back end (HTTPS,
    // PELLORY_DEMO_API_URL; tests may point it elsewhere before the screens read it) and the
    // address a new back end starts from (HTTP, port 7220).
    QString demoApiUrl() const;
    // The demo address's host name, its label on the address form.
    QString demoApiHost() const;
    QString defaultNewApiUrl() const { return QStringLiteral(PELLORY_DEFAULT_NEW_API_URL); }

private:
    AppConstants() = default;
};
