/*
 * Turns the platform's reachability reports into one offline flag that QML can bind to, shared by
 * C++ and QML through a single instance.
 */
#include "core/platform/connectivity.h"

#include <QJSEngine>
#include <QNetworkInformation>

Connectivity::Connectivity(QObject *parent) : QObject(parent)
{
    if (!QNetworkInformation::loadDefaultBackend())
        return;
    QNetworkInformation *information = QNetworkInformation::instance();
    if (!information)
        return;
    const auto apply = [this](QNetworkInformation::Reachability reachability) {
        if (!m_overridden)
            setOffline(reachability == QNetworkInformation::Reachability::Disconnected);
    };
    // The signal reports later changes only, so the state at start is read here first.
    apply(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this, apply);
}

Connectivity &Connectivity::instance()
{
    static Connectivity *connectivity = new Connectivity(nullptr);
    return *connectivity;
}

Connectivity *Connectivity::create(QQmlEngine *, QJSEngine *)
{
    Connectivity *connectivity = &instance();
    // Without C++ ownership the QML engine could delete the instance that C++ still uses.
    QJSEngine::setObjectOwnership(connectivity, QJSEngine::CppOwnership);
    return connectivity;
}

void Connectivity::overrideForTesting(bool offline)
{
    m_overridden = true;
    setOffline(offline);
}

void Connectivity::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    Q_EMIT offlineChanged();
}
