/*
 * Checks how string_helper writes money, plain numbers and percentages, and how it adds up what
 * was paid. Currency takes its separators and the place of the euro sign from the default locale,
 * which Lang::load sets for the whole process. Each currency test therefore loads its language
 * first, and English is loaded again at the end. Plain numbers must not follow the language.
 */
#include "core/helpers/json.h"
#include "core/helpers/number_format.h"
#include "core/localization/lang.h"
#include "core/models/payment/payment_history_model.h"

#include <QTest>

class TestNumberFormat : public QObject {
    Q_OBJECT

    static PaymentHistoryModel payment(double amount, std::optional<bool> cancelled)
    {
        // Leaving cancelled empty keeps the field unset, which is a different case from false.
        PaymentHistoryModel p;
        p.amount = amount;
        p.isCancelled = cancelled;
        return p;
    }

private slots:
    // Runs once after the last test, since the rows leave the locale of whichever language they
    // loaded last.
    void cleanupTestCase() { Lang::load({QStringLiteral("en")}); }

    // The language load sets the default locale that currency follows. Spanish four-digit
    // grouping is left out: Qt's data for it is not settled.
    void currencyFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("twoDecimals");
        QTest::addColumn<QString>("noDecimals");
        QTest::newRow("en") << "en" << 12.5 << "€12.50" << "€13";
        QTest::newRow("el") << "el" << 12.5 << "12,50€" << "13€";
        QTest::newRow("es") << "es" << 12.5 << "12,50€" << "13€";
        QTest::newRow("en grouping") << "en" << 1234.56 << "€1,234.56" << "€1,235";
        QTest::newRow("el grouping") << "el" << 1234.56 << "1.234,56€" << "1.235€";
        QTest::newRow("en zero") << "en" << 0.0 << "€0.00" << "€0";
        // The minus goes before the euro sign, not between it and the digits.
        QTest::newRow("en negative") << "en" << -2.0 << "-€2.00" << "-€2";
        QTest::newRow("el negative") << "el" << -2.0 << "-2,00€" << "-2€";
        QTest::newRow("en rounds") << "en" << 0.999 << "€1.00" << "€1";
        // An amount that rounds to zero must lose its minus too.
        QTest::newRow("en tiny negative") << "en" << -0.001 << "€0.00" << "€0";
    }

    void currencyFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(double, amount);
        QFETCH(QString, twoDecimals);
        QFETCH(QString, noDecimals);
        // Must come before the formatting calls, which are given no language and read the current
        // locale.
        Lang::load({language});
        QCOMPARE(string_helper::formatCurrency(amount), twoDecimals);
        QCOMPARE(string_helper::formatCurrencyNoDecimals(amount), noDecimals);
    }

    void currencyOfMoney()
    {
        Lang::load({QStringLiteral("el")});
        QCOMPARE(string_helper::formatCurrency(Money::fromCents(1250)), QStringLiteral("12,50€"));
        Lang::load({QStringLiteral("en")});
        QCOMPARE(string_helper::formatCurrency(Money::fromDouble(0.1) + Money::fromDouble(0.2)), QStringLiteral("€0.30"));
    }

    void numbersHaveThreeDecimalsWithAPointInEveryLanguage()
    {
        Lang::load({QStringLiteral("el")});
        // Greek is loaded on purpose: its currency would use a comma and group the thousands,
        // while these numbers keep the point and have no grouping.
        QCOMPARE(string_helper::formatNumber(2.5), QStringLiteral("2.500"));
        QCOMPARE(string_helper::formatNumber(0), QStringLiteral("0.000"));
        QCOMPARE(string_helper::formatNumber(1234.25), QStringLiteral("1234.250"));
        Lang::load({QStringLiteral("en")});
    }

    void makeDouble()
    {
        QCOMPARE(string_helper::makeDouble(Json(5)), 5.0);
        QCOMPARE(string_helper::makeDouble(Json(2.75)), 2.75);
        QCOMPARE(string_helper::makeDouble(Json(0)), 0.0);
        // Null and text both count as zero; the text "3" is not parsed.
        QCOMPARE(string_helper::makeDouble(Json(nullptr)), 0.0);
        QCOMPARE(string_helper::makeDouble(Json("3")), 0.0);
    }

    void percentages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.1") << "0.1" << "10.0%";
        // The product 0.07 * 100 is shown with all the digits of the double, not rounded.
        QTest::newRow("0.07 keeps the double's digits") << "0.07" << "7.000000000000001%";
        QTest::newRow("0.125") << "0.125" << "12.5%";
        QTest::newRow("1") << "1" << "100.0%";
        QTest::newRow("0") << "0" << "0.0%";
        QTest::newRow("negative") << "-0.05" << "-5.0%";
        // A percent sign anywhere means the text comes back untouched, as does text that is not a
        // number.
        QTest::newRow("already a percentage") << "15%" << "15%";
        QTest::newRow("% anywhere") << "%5" << "%5";
        QTest::newRow("not a number") << "abc" << "abc";
        QTest::newRow("empty") << "" << "";
    }

    void percentages()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(string_helper::makePercentage(text), shown);
    }

    void paidCountsOnlyPaymentsNotCancelled()
    {
        QCOMPARE(string_helper::calculatePaid({}), Money());
        const std::vector<PaymentHistoryModel> history{
            payment(12.5, std::nullopt), payment(7.25, true), payment(0.1, false), payment(0.2, std::nullopt)};
        // 12.50 + 0.10 + 0.20 makes 12.80. The 7.25 is cancelled and left out, while a payment
        // with the flag unset counts as paid.
        QCOMPARE(string_helper::calculatePaid(history).cents(), qint64(1280));
        // A payment without an amount adds nothing to the sum.
        PaymentHistoryModel noAmount;
        QCOMPARE(string_helper::calculatePaid({noAmount}).cents(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
