/*
 * Checks the text that string_helper makes of an ISO date and of the gap between two times. Each
 * method ending in _data fills a table, and Qt Test then runs the method of the same name once per
 * row, which fetches the columns and compares the result. The expected hours hold only in the zone
 * that initTestCase sets, so that step has to come before any conversion to local time.
 */
#include "core/helpers/date_format.h"

#include <QTest>

#include <ctime>

// Local time is Athens (UTC+2 in winter, +3 in summer), fixed before any date is read.
class TestDateFormat : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test and its data.
    void initTestCase()
    {
        // In a POSIX zone text the sign is reversed: EET-2 is two hours ahead of UTC. Summer time
        // runs from the last Sunday of March at 03:00 to the last Sunday of October at 04:00.
        qputenv("TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4");
        // Makes the C library read TZ again, since it may already have settled on the machine's
        // own zone.
        tzset();
    }

    void formatsByKind_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        // Wednesday 5 March 2025, 14:07 local, written three ways.
        const QString utc = QStringLiteral("2025-03-05T12:07:00Z");
        // 13:07 at +01:00 is 12:07 UTC, and so 14:07 in Athens.
        const QString offset = QStringLiteral("2025-03-05T13:07:00+01:00");
        // Without a zone suffix the text is taken as local time, so its hour is shown unchanged.
        const QString local = QStringLiteral("2025-03-05T14:07:00");
        QTest::newRow("dayMonthTime Z") << utc << "dayMonthTime" << "en" << "5/3 14:07";
        QTest::newRow("dayMonthTime offset") << offset << "dayMonthTime" << "en" << "5/3 14:07";
        QTest::newRow("dayMonthTime local") << local << "dayMonthTime" << "en" << "5/3 14:07";
        QTest::newRow("dayNameMonthTime en") << utc << "dayNameMonthTime" << "en" << "Wednesday 5/3 14:07";
        QTest::newRow("dayNameMonthTime el") << offset << "dayNameMonthTime" << "el" << "Τετάρτη 5/3 14:07";
        QTest::newRow("dayNameMonthTime es") << local << "dayNameMonthTime" << "es" << "miércoles 5/3 14:07";
        // The full date pads the month but not the day, while the short forms above pad neither.
        QTest::newRow("fullDate") << utc << "fullDate" << "el" << "5/03/2025 14:07";
        QTest::newRow("dayOnly") << offset << "dayOnly" << "es" << "5/03/2025";
        QTest::newRow("time") << utc << "time" << "en" << "14:07";
        // A kind that is empty or not known falls back to the time alone.
        QTest::newRow("empty kind") << offset << "" << "en" << "14:07";
        QTest::newRow("unknown kind") << local << "weekday" << "en" << "14:07";
        // 23:30 UTC is already the next day in Athens.
        QTest::newRow("Z crosses midnight") << "2025-03-05T23:30:00Z" << "dayOnly" << "en" << "6/03/2025";
        QTest::newRow("summer time") << "2025-07-01T09:05:00Z" << "fullDate" << "en" << "1/07/2025 12:05";
        // Seconds are cut, not rounded: 14:07:59 stays 14:07.
        QTest::newRow("fractions of a second") << "2025-03-05T14:07:59.1234567" << "time" << "en" << "14:07";
        QTest::newRow("not a date") << "yesterday" << "time" << "en" << "";
        QTest::newRow("empty") << "" << "fullDate" << "en" << "";
    }

    void formatsByKind()
    {
        QFETCH(QString, date);
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QCOMPARE(string_helper::formatDate(date, kind, language), shown);
    }

    void timeDifferences_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("withDays");
        QTest::addColumn<QString>("shown");
        // Being qint64, it makes the sums below qint64 too. Qt Test wants each value to have its
        // column's exact type, hence the casts on rows without it.
        const qint64 day = 24 * 3600;
        QTest::newRow("2 days 3 h 5 min with days") << 2 * day + 3 * 3600 + 5 * 60 << true << "2d - 03:05";
        QTest::newRow("2 days 3 h 5 min without") << 2 * day + 3 * 3600 + 5 * 60 << false << "03:05";
        QTest::newRow("under a day with days") << qint64(3 * 3600 + 5 * 60) << true << "03:05";
        QTest::newRow("exactly a day") << day << true << "1d - 00:00";
        QTest::newRow("seconds are dropped") << qint64(59) << true << "00:00";
        QTest::newRow("23:59") << qint64(23 * 3600 + 59 * 60 + 59) << false << "23:59";
        QTest::newRow("later before earlier") << qint64(-90 * 60) << true << "23:30";
    }

    void timeDifferences()
    {
        QFETCH(qint64, seconds);
        QFETCH(bool, withDays);
        QFETCH(QString, shown);
        const QDateTime earlier(QDate(2025, 3, 5), QTime(14, 7));
        QCOMPARE(string_helper::getTimeDifference(earlier.addSecs(seconds), earlier, withDays), shown);
    }

    void timeDifferenceAcrossZones()
    {
        // The same instant in two zones is no time apart.
        const QDateTime utc = QDateTime::fromString(QStringLiteral("2025-03-05T12:00:00Z"), Qt::ISODate);
        // 14:30 in Athens is 12:30 UTC, half an hour after the other time, although the clock
        // readings differ by two and a half hours.
        const QDateTime local(QDate(2025, 3, 5), QTime(14, 30));
        QCOMPARE(string_helper::getTimeDifference(local, utc, true), QStringLiteral("00:30"));
        QCOMPARE(string_helper::getTimeDifference(QDateTime(), utc, true), QString());
    }
};

QTEST_GUILESS_MAIN(TestDateFormat)
#include "tst_date_format.moc"
