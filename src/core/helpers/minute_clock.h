#pragma once
// The whole minute on the application clock, for what shows a time to the minute (the footer's
// clock, the time a table has been open). It changes as the application clock passes a whole
// minute, so a figure read from it is at most a second late, never a minute, and a test that
// moves the clock on sees it follow.
//
//     MinuteClock.minute          the current minute (seconds dropped), on the app clock
//     onMinuteChanged: redraw()
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class MinuteClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QDateTime minute READ minute NOTIFY minuteChanged)

public:
    static MinuteClock &instance();
    static MinuteClock *create(QQmlEngine *, QJSEngine *);

    QDateTime minute() const { return m_minute; }

    // The whole minute that `time` falls in.
    static QDateTime minuteOf(const QDateTime &time);

Q_SIGNALS:
    void minuteChanged();

private:
    MinuteClock();
    // Reads the application clock; the next look comes at the next whole minute, or within a
    // second, whichever is first: a test clock can be moved on at any moment.
    void look();

    QDateTime m_minute;
    QTimer m_timer;
};
