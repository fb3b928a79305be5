#pragma once
// Whether the terminal has a network. Only a "disconnected" report counts as offline; no backend,
// an unknown state and a local network all count as online.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class Connectivity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)

public:
    static Connectivity &instance();
    static Connectivity *create(QQmlEngine *, QJSEngine *);

    bool offline() const { return m_offline; }

    // Tests drive the state by hand; the platform monitor is then ignored.
    void overrideForTesting(bool offline);

Q_SIGNALS:
    void offlineChanged();

private:
    explicit Connectivity(QObject *parent);
    void setOffline(bool offline);

    bool m_offline = false;
    bool m_overridden = false;
};
