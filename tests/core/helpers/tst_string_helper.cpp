/*
 * Checks the text, screen width, tile grid and QML-facing helpers against fixed inputs and worked
 * results. Where a slot has a partner ending in _data, Qt Test runs it once for each row that the
 * partner adds. The time zone of the process is set before the first case, because the reset code
 * and the time difference depend on local time. The last case installs a session and takes it away
 * again at its end, so a case added after it has to install its own.
 */
#include "core/helpers/qml_string_helper.h"
#include "core/helpers/responsive.h"
#include "core/helpers/string_helper.h"
#include "core/helpers/widget_constants.h"
#include "core/models/payment/payment_history_model.h"
#include "support/test_environment.h"

#include <QTest>

#include <ctime>

class TestStringHelper : public QObject {
    Q_OBJECT

    TestEnvironment env;

private slots:
    void initTestCase()
    {
        // The zone is given as a POSIX rule, so no zone database is needed: two hours ahead of UTC
        // in winter (POSIX writes this with a minus), three from the last Sunday of March to the
        // last Sunday of October. tzset makes the C library take up the new value.
        qputenv("TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4");
        tzset();
    }

    void greekUpperCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("accent and final sigma") << "καφές" << "ΚΑΦΕΣ";
        QTest::newRow("every small accent") << "άέήίόύώ" << "ΑΕΗΙΟΥΩ";
        QTest::newRow("capital accents") << "ΆΈΉΌΎΏ" << "ΑΕΗΟΥΩ";
        // The accent that a small ί loses above stays on a capital Ί, which is why the row of
        // capital accents leaves this letter out.
        QTest::newRow("capital iota keeps its accent") << "Ίος" << "ΊΟΣ";
        QTest::newRow("sentence") << "Σαλάτα χωριάτικη" << "ΣΑΛΑΤΑ ΧΩΡΙΑΤΙΚΗ";
        QTest::newRow("latin") << "Espresso doble" << "ESPRESSO DOBLE";
        QTest::newRow("empty") << "" << "";
    }

    void greekUpperCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(string_helper::sanitizeUppercase(text), upper);
    }

    // The weights are the build's own (PELLORY_RESET_CODE_WEIGHTS); the clock is the caller's.
    void resetCodeFromMonthAndLocalHour()
    {
        // Expected codes are built from the same weights as the build, so the case holds for
        // whatever weights are configured. Minutes do not count: 14:07 and 14:59 give one code,
        // and 15:00 moves on by one hour weight.
        constexpr int month = PELLORY_RESET_CODE_MONTH_WEIGHT;
        constexpr int hour = PELLORY_RESET_CODE_HOUR_WEIGHT;
        QCOMPARE(string_helper::resetCode(QDateTime(QDate(2025, 3, 5), QTime(14, 7))), 3 * month + 14 * hour);
        QCOMPARE(string_helper::resetCode(QDateTime(QDate(2025, 3, 5), QTime(14, 59))), 3 * month + 14 * hour);
        QCOMPARE(string_helper::resetCode(QDateTime(QDate(2025, 3, 5), QTime(15, 0))), 3 * month + 15 * hour);
        // 23:30 UTC on New Year's Eve is 01:30 on 1 January in Athens.
        const QDateTime utc(QDate(2025, 12, 31), QTime(23, 30), Qt::UTC);
        // The time has to be converted to local time before month and hour are read. Taken as UTC
        // it would give 12 * month + 23 * hour instead.
        QCOMPARE(string_helper::resetCode(utc), 1 * month + 1 * hour);
        // Goes through every month and hour pair to show that the configured weights never give a
        // code of more than three digits. The 10th is never a day of clock change, so all 24 hours
        // exist as local times.
        for (int m = 1; m <= 12; ++m) {
            for (int h = 0; h < 24; ++h) {
                const int code = string_helper::resetCode(QDateTime(QDate(2025, m, 10), QTime(h, 0)));
                QVERIFY(code >= 0 && code <= 999);
            }
        }
    }

    void screenClasses_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("screen");
        QTest::newRow("849") << 849.0 << "mobile";
        // A fraction is compared as it is: rounding 849.5 up to 850 would make it a tablet.
        QTest::newRow("849.5") << 849.5 << "mobile";
        QTest::newRow("850") << 850.0 << "tablet";
        QTest::newRow("1099") << 1099.0 << "tablet";
        QTest::newRow("1100") << 1100.0 << "desktop";
    }

    void screenClasses()
    {
        QFETCH(double, width);
        QFETCH(QString, screen);
        // All three questions are put for each width, so a width that falls in no class, or in
        // two, fails here.
        QCOMPARE(Responsive::isMobile(width), screen == QLatin1String("mobile"));
        QCOMPARE(Responsive::isTablet(width), screen == QLatin1String("tablet"));
        QCOMPARE(Responsive::isDesktop(width), screen == QLatin1String("desktop"));
    }

    void tileGrid_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("tile");
        // Tiles at most 150 wide, 3 apart.
        QTest::newRow("one tile") << 150.0 << 1 << 150.0;
        QTest::newRow("narrower than a tile") << 100.0 << 1 << 100.0;
        // The count is the fewest columns that keep a tile within 150, which is (width + 3) / 153
        // rounded up. For 151 that is 154 / 153, so 2 columns, and one gap of 3 leaves (151 - 3) /
        // 2 = 74.
        QTest::newRow("just over one") << 151.0 << 2 << 74.0;
        QTest::newRow("two exactly") << 303.0 << 2 << 150.0;
        QTest::newRow("just over two") << 304.0 << 3 << (304.0 - 6) / 3;
        QTest::newRow("wide") << 1000.0 << 7 << (1000.0 - 18) / 7;
    }

    void tileGrid()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, tile);
        const auto grid = widget_constants::gridDelegate(150);
        QCOMPARE(grid.columns(width), columns);
        QCOMPARE(grid.tileExtent(width), tile);
        QVERIFY(grid.tileExtent(width) <= 150);
        QCOMPARE(widget_constants::TileGrid::spacing, 3.0);
    }

    // What QML hands over: lists of value types, undefined for absent values.
    void qmlHelperTakesQmlValues()
    {
        env.installApiContext();
        // The session keeps the language id as text while a TextModel keeps a number, so the
        // helper has to match "2" with 2.
        env.session.languageId = QStringLiteral("2");
        QmlStringHelper helper;

        TextModel english;
        english.language = 1;
        english.text = QStringLiteral("Coffee");
        TextModel greek = english;
        greek.language = 2;
        greek.text = QStringLiteral("Καφές");
        const QVariantList texts{QVariant::fromValue(english), QVariant::fromValue(greek)};
        QCOMPARE(helper.getText(texts).value<TextModel>().text, greek.text);
        QVERIFY(!helper.getText(QVariantList()).isValid());
        QCOMPARE(helper.getLangId(), QVariant(2));

        PaymentHistoryModel paid;
        paid.amount = 0.1;
        PaymentHistoryModel cancelled;
        cancelled.amount = 5.0;
        cancelled.isCancelled = true;
        const QVariantList history{QVariant::fromValue(paid), QVariant::fromValue(paid), QVariant::fromValue(cancelled)};
        // Only the two payments of 0.1 count. With the cancelled one the sum would be 5.2.
        QCOMPARE(helper.calculatePaid(history), 0.2);

        const QDateTime earlier(QDate(2025, 3, 5), QTime(14, 7));
        // 12:07 UTC is 14:07 local time in early March, so 3660 seconds lie between the two and
        // the result is 01:01. One side is a QDateTime and the other a text, and both forms have
        // to be understood.
        QCOMPARE(helper.getTimeDifference(earlier.addSecs(3600 + 60), QStringLiteral("2025-03-05T12:07:00Z"), true),
                 QStringLiteral("01:01"));
        // A text that is no date gives an empty string, not an error or a difference from some
        // default time.
        QCOMPARE(helper.getTimeDifference(QStringLiteral("later"), earlier, true), QString());

        api_context::setSession(nullptr);
        // Without a session the answer is an invalid QVariant, which QML sees as undefined.
        QVERIFY(!helper.getLangId().isValid());
    }
};

QTEST_GUILESS_MAIN(TestStringHelper)
#include "tst_string_helper.moc"
