#pragma once
// A one-shot timer on the stores' clock, for screens that time something the user sees (how long
// a notice stays): QML's own Timer runs on the wall clock, which a test cannot move on.
//
//     ClockTimer { id: timer; interval: 4000; onTriggered: bar.close() }
//     timer.restart()
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ClockTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Milliseconds from restart() to triggered().
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit ClockTimer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int interval);
    bool running() const { return m_running; }

    // Starts the wait afresh: a wait already running no longer counts.
    Q_INVOKABLE void restart();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void intervalChanged();
    void runningChanged();
    void triggered();

private:
    QCoro::Task<> wait(quint64 round, int interval);
    void setRunning(bool running);

    int m_interval = 1000;
    bool m_running = false;
    // Numbers the waits: only the latest one triggers.
    quint64 m_rounds = 0;
};
