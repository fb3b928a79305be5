/*
 * Checks Money, which keeps an amount as a whole number of cents, from reading it to writing it
 * back as JSON. Amounts come in as doubles, JSON numbers or a keypad's digits, and input that is
 * no amount gives an empty result. Sums, splits, shares and percentages are then compared in
 * cents, where a lost or extra cent shows at once.
 */
#include "core/helpers/json.h"
#include "core/helpers/money.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestMoney : public QObject {
    Q_OBJECT

    static QList<qint64> centsOf(const std::vector<Money> &shares)
    {
        // The expected shares are a list of plain cents, so the split has to be turned into the
        // same type to be compared.
        QList<qint64> cents;
        for (Money share : shares)
            cents.append(share.cents());
        return cents;
    }

private slots:
    // Halves go away from zero as the amount's decimal text reads, although 0.285, 2.675 and
    // 1.005 all sit just below the half as doubles.
    void roundsToTheCent_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("12.5") << 12.5 << qint64(1250);
        QTest::newRow("0.285 up") << 0.285 << qint64(29);
        QTest::newRow("2.675 up") << 2.675 << qint64(268);
        // As doubles, 1.005 * 100 is 100.49999999999999, so simply rounding the product would give
        // 100 cents instead of 101.
        QTest::newRow("1.005 up") << 1.005 << qint64(101);
        QTest::newRow("-0.285 away from zero") << -0.285 << qint64(-29);
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << qint64(30);
        QTest::newRow("0.004999 down") << 0.004999 << qint64(0);
        QTest::newRow("0.005 up") << 0.005 << qint64(1);
        QTest::newRow("tiny") << 1e-9 << qint64(0);
        QTest::newRow("large") << 1234567.891 << qint64(123456789);
        QTest::newRow("negative zero") << -0.0 << qint64(0);
    }

    void roundsToTheCent()
    {
        QFETCH(double, amount);
        QFETCH(qint64, cents);
        // The fallback matches no row's expected value, so a refused amount fails even in the rows
        // that expect 0.
        QCOMPARE(Money::fromAmount(amount).value_or(Money::fromCents(-999999)).cents(), cents);
    }

    void rejectsWhatIsNotAnAmount()
    {
        QVERIFY(!Money::fromAmount(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(!Money::fromAmount(std::numeric_limits<double>::infinity()));
        // A finite number, but its 1e19 cents are beyond the largest qint64, about 9.2e18.
        QVERIFY(!Money::fromAmount(1e17));
        // fromDouble has no empty result to give, so NaN becomes zero.
        QCOMPARE(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()).cents(), qint64(0));

        QCOMPARE(Money::fromJson(Json(12)).value_or(Money()).cents(), qint64(1200));
        QCOMPARE(Money::fromJson(Json(12.345)).value_or(Money()).cents(), qint64(1235));
        // Only JSON numbers count: a text is refused even if it reads as a number, and so are null
        // and true.
        QVERIFY(!Money::fromJson(Json("12.5")));
        QVERIFY(!Money::fromJson(Json(nullptr)));
        QVERIFY(!Money::fromJson(Json(true)));
    }

    void readsAKeypadsCents()
    {
        QCOMPARE(Money::fromCentsText(u"01250").value_or(Money()).cents(), qint64(1250));
        QCOMPARE(Money::fromCentsText(u"0").value_or(Money::fromCents(1)).cents(), qint64(0));
        // 2^53 is the largest value accepted. Up to there a double holds every whole number
        // exactly; the next one, 9007199254740993, is refused below.
        QCOMPARE(Money::fromCentsText(u"9007199254740992").value_or(Money()).cents(), qint64(1) << 53);
        // The refused texts are an empty one, a point, a sign, a space inside, one cent over the
        // limit, and more digits than a qint64 can hold.
        for (const auto *text : {u"", u"12.5", u"-5", u"1 2", u"9007199254740993", u"99999999999999999999999"})
            QVERIFY2(!Money::fromCentsText(QStringView(text)), qPrintable(QString::fromUtf16(text)));
    }

    void sumsAndComparesInCents()
    {
        Money total;
        for (int i = 0; i < 10; ++i)
            total += Money::fromDouble(0.1);
        // Ten times 0.1 added up as doubles gives 0.9999999999999999; here each step adds exactly
        // 10 cents.
        QCOMPARE(total, Money::fromCents(100));
        QVERIFY(Money::fromDouble(19.99) < Money::fromDouble(20));
        QVERIFY(Money::fromDouble(20) - Money::fromDouble(19.99) == Money::fromCents(1));
        QCOMPARE((Money::fromDouble(2.35) * 3).cents(), qint64(705));
        QCOMPARE((-Money::fromCents(5)).cents(), qint64(-5));
    }

    void goesBackAsARealRoundedToCents()
    {
        QCOMPARE(json::dump(Money::fromCents(1250).toJson()), QByteArray("12.5"));
        // A whole amount keeps its decimal point, so it is still written as a real and not as an
        // integer.
        QCOMPARE(json::dump(Money::fromCents(1200).toJson()), QByteArray("12.0"));
        // Added as doubles this would be written 0.30000000000000004.
        QCOMPARE(json::dump((Money::fromDouble(0.1) + Money::fromDouble(0.2)).toJson()), QByteArray("0.3"));
        QCOMPARE(Money::fromCents(-1).toDouble(), -0.01);
    }

    void splitsWithoutLosingACent_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QList<qint64>>("shares");
        // 1000 / 3 is 333 with 1 cent left over. Leftover cents go one each to the first shares,
        // so the shares always add up to the amount; a negative amount hands out negative cents in
        // the same way.
        QTest::newRow("10.00 in 3") << qint64(1000) << 3 << QList<qint64>{334, 333, 333};
        QTest::newRow("-10.00 in 3") << qint64(-1000) << 3 << QList<qint64>{-334, -333, -333};
        QTest::newRow("0.02 in 4") << qint64(2) << 4 << QList<qint64>{1, 1, 0, 0};
        QTest::newRow("even") << qint64(900) << 3 << QList<qint64>{300, 300, 300};
        QTest::newRow("one part") << qint64(777) << 1 << QList<qint64>{777};
        // No parts gives an empty list and no division by zero.
        QTest::newRow("no parts") << qint64(777) << 0 << QList<qint64>{};
    }

    void splitsWithoutLosingACent()
    {
        QFETCH(qint64, cents);
        QFETCH(int, parts);
        QFETCH(QList<qint64>, shares);
        QCOMPARE(centsOf(Money::fromCents(cents).split(parts)), shares);
    }

    void sharesOfUnits()
    {
        const Money line = Money::fromDouble(10);  // three units
        // The first units carry the leftover cent: one unit is 334 and two are 334 + 333 = 667, in
        // line with split.
        QCOMPARE(line.sharesOf(1, 3).cents(), qint64(334));
        QCOMPARE(line.sharesOf(2, 3).cents(), qint64(667));
        QCOMPARE(line.sharesOf(3, 3), line);
        // A count above the units there are gives the whole line, one below zero gives nothing,
        // and so does a line of no units.
        QCOMPARE(line.sharesOf(5, 3), line);
        QCOMPARE(line.sharesOf(-1, 3).cents(), qint64(0));
        QCOMPARE(line.sharesOf(1, 0).cents(), qint64(0));
    }

    void percentages()
    {
        QCOMPARE(Money::fromDouble(12.35).percent(10).cents(), qint64(124));  // 1.235 rounds up
        QCOMPARE(Money::fromDouble(10).percent(12.5).cents(), qint64(125));
        QCOMPARE(Money::fromDouble(9.99).percent(15).cents(), qint64(150));  // 1.4985
        QCOMPARE(Money::fromDouble(9.99).percent(0).cents(), qint64(0));
        QCOMPARE(Money::fromDouble(-10).percent(5).cents(), qint64(-50));
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
