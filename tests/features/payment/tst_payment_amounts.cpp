// The payment screen's sums: the keypad's texts, its shortcut keys, tips, change, what chosen
// units cost, the amount due and the amount column's width.
#include "core/helpers/json.h"
#include "core/localization/lang.h"
#include "features/payment/viewmodel/payment_amounts_rules.h"

#include <QTest>

using namespace payment_amounts;

namespace {

// An order of `lines`: [{id, quantity, price, discount, status}].
OrderModel orderOf(const Json &lines, std::optional<double> remaining = std::nullopt)
{
    // The keys are those OrderModel::fromJson reads. The order id is the same for each test, since
    // the sums depend only on the lines and the remaining price.
    Json order{{"Id", "o1"}, {"OrderProducts", Json::array()}};
    for (const auto &line : lines) {
        // A line that names no status gets 3, which the sums count as still unpaid. The row
        // further down with status 5 stands for a line already paid.
        order["OrderProducts"].push_back(Json{{"Id", line["id"]},
                                              {"Quantity", line["quantity"]},
                                              {"TotalProductsPrice", line["price"]},
                                              {"TotalOrderDiscountAmount", line.value("discount", 0.0)},
                                              {"OrderProductStatus", line.value("status", 3)}});
    }
    // Without a value the key is left out altogether, so the model is built from an order that
    // says nothing about what is left to pay.
    if (remaining)
        order["RemainingPrice"] = *remaining;
    return *OrderModel::fromJson(order);
}

// One entry of quantity 1 per id, so a repeated id means several units of one line: {"a", "a",
// "b"} is two units of a and one of b.
std::vector<PartialOrderProductModel> unitsOf(const QStringList &lineIds)
{
    std::vector<PartialOrderProductModel> units;
    for (const auto &id : lineIds)
        units.push_back(PartialOrderProductModel{id, 1});
    return units;
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot of the same name ending in _data exists,
// it fills a table first and the test runs once per row, reading the columns by name with QFETCH.
class TestPaymentAmounts : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the language is loaded before a test compares a label.
    void initTestCase() { Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt}); }

    // Each row gives the text on the keypad, the keys pressed in order, whether the keypad is
    // disabled, and the text left at the end.
    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("result");
        // Zeros in front are harmless because the text is read as cents: "05" is 5 cents, as
        // keypadTextsAreCents checks.
        QTest::newRow("a leading zero stays") << "0" << QStringList{"5"} << false << "05";
        QTest::newRow("backspace to 0") << "05" << QStringList{"back"} << false << "0";
        // The text never becomes empty by backspace: the last character gives way to "0".
        QTest::newRow("backspace on 0") << "0" << QStringList{"back"} << false << "0";
        QTest::newRow("double zero") << "123" << QStringList{"00"} << false << "12300";
        QTest::newRow("clear") << "12300" << QStringList{"C"} << false << "0";
        // Disabling blocks only keys that add digits. Clear and backspace still act, as the next
        // two rows show.
        QTest::newRow("digits ignored while disabled") << "12" << QStringList{"7"} << true << "12";
        QTest::newRow("clear acts while disabled") << "12" << QStringList{"C"} << true << "0";
        QTest::newRow("backspace acts while disabled") << "12" << QStringList{"back"} << true << "1";
        // Both keys are refused here, as each would go past nine digits. The text stays as it was
        // and is not cut.
        QTest::newRow("nine digits at most") << "123456789" << QStringList{"1", "00"} << false << "123456789";
        // The text is twelve characters long but holds only eight digits after its zeros, so the 9
        // still fits as the ninth.
        QTest::newRow("leading zeros do not count") << "000012345678" << QStringList{"9"} << false << "0000123456789";
        QTest::newRow("an unknown key") << "12" << QStringList{"x"} << false << "12";
    }

    void keys()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        QFETCH(bool, disabled);
        QFETCH(QString, result);
        // Each result is the input of the next key, so a row can test a sequence.
        for (const auto &key : keys)
            text = pressKey(text, key, disabled);
        QCOMPARE(text, result);
    }

    void keypadTextsAreCents()
    {
        // The last two digits are the cents, so "1250" is 12.50.
        QCOMPARE(ofKeypadText("1250").cents(), qint64(1250));
        QCOMPARE(ofKeypadText("05").cents(), qint64(5));
        // A text that holds no number counts as zero rather than as an error.
        QCOMPARE(ofKeypadText("").cents(), qint64(0));
        QCOMPARE(ofKeypadText("abc").cents(), qint64(0));
        QCOMPARE(keypadText(Money::fromCents(0)), QStringLiteral("0"));
        // A negative amount is shown as "0", so no minus sign reaches the keypad text.
        QCOMPARE(keypadText(Money::fromCents(-5)), QStringLiteral("0"));
    }

    // The exact-total key types the total's cents: no point, no float residue.
    void theExactTotalKeyTypesTheTotalsCents_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.29") << 0.29 << "29";  // 0.29 × 100 is 28.999999999999996
        QTest::newRow("2.5") << 2.5 << "250";
        QTest::newRow("12.34") << 12.34 << "1234";
        // As a double, 1.005 lies just below its decimal value and times 100 gives
        // 100.49999999999999. Plain rounding would yield 100, so this row holds the conversion to
        // rounding the decimal half up.
        QTest::newRow("1.005") << 1.005 << "101";
        QTest::newRow("0") << 0.0 << "0";
    }

    void theExactTotalKeyTypesTheTotalsCents()
    {
        QFETCH(double, total);
        QFETCH(QString, text);
        // Change is allowed and a total is given, which makes the first key the exact total.
        const auto keys = shortcutKeys(false, true, false, total);
        QCOMPARE(keys[0].value, text);
        QVERIFY(keys[0].helper);
        // A digit after it goes after the cents.
        QCOMPARE(pressKey(keys[0].value, "5", false), text + "5");
    }

    void shortcutKeysByMode()
    {
        // The tip keys are fixed amounts of 0.50, 1 and 2; the total of 9.99 does not enter into
        // them.
        const auto tip = shortcutKeys(true, false, true, 9.99);
        QCOMPARE(tip[0].value, QStringLiteral("50"));
        QCOMPARE(tip[1].value, QStringLiteral("100"));
        QCOMPARE(tip[2].value, QStringLiteral("200"));
        QCOMPARE(tip[0].label, QStringLiteral("€0.50"));

        // With change allowed, the exact total is followed by the 50 and 100 notes. Values are in
        // cents while labels are in euros, so "5000" is labelled €50.
        const auto change = shortcutKeys(false, true, false, 12.5);
        QCOMPARE(change[0].label, QStringLiteral("€12.50"));
        QCOMPARE(change[1].value, QStringLiteral("5000"));
        QCOMPARE(change[1].label, QStringLiteral("€50"));
        QCOMPARE(change[2].value, QStringLiteral("10000"));

        // Without change only the exact total may be typed. The two note keys remain in the list,
        // inert and with no value, so the key positions hold.
        const auto noChange = shortcutKeys(false, false, false, 12.5);
        QCOMPARE(noChange[0].value, QStringLiteral("1250"));
        QVERIFY(noChange[1].inert && noChange[2].inert);
        QVERIFY(noChange[1].value.isEmpty());

        // The deposit keypad has no total: found blank, its first key now types a 20 note.
        const auto deposit = shortcutKeys(false, true, true, 0);
        QCOMPARE(deposit[0].label, QStringLiteral("€20"));
        QCOMPARE(deposit[0].value, QStringLiteral("2000"));
        QVERIFY(!deposit[0].inert && deposit[0].helper);
        QCOMPARE(deposit[1].value, QStringLiteral("5000"));
    }

    void tipPresetsRoundToTheCent_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("10 % of 20.00") << 20.0 << 10 << "200";
        QTest::newRow("5 % of 12.34") << 12.34 << 5 << "62";  // 61.7 cents
        QTest::newRow("20 % of 12.34") << 12.34 << 20 << "247";  // 246.8 cents
        QTest::newRow("15 % of 0.10") << 0.10 << 15 << "2";  // 1.5 cents, half up
        QTest::newRow("of nothing") << 0.0 << 10 << "0";
    }

    void tipPresetsRoundToTheCent()
    {
        QFETCH(double, total);
        QFETCH(int, percent);
        QFETCH(QString, text);
        // The percentage is taken of whole cents: 5 % of 1234 is 61.7, which rounds to 62.
        QCOMPARE(keypadText(tipPreset(Money::fromDouble(total), percent)), text);
    }

    // The slot has the same name as the function under test and hides it inside the class, so the
    // calls must be qualified with the namespace.
    void change()
    {
        QCOMPARE(payment_amounts::change(Money::fromCents(1250), Money::fromCents(1000)).cents(), qint64(250));
        QCOMPARE(payment_amounts::change(Money::fromCents(1000), Money::fromCents(1000)).cents(), qint64(0));
        // Paying too little gives zero change, not a negative amount.
        QCOMPARE(payment_amounts::change(Money::fromCents(900), Money::fromCents(1000)).cents(), qint64(0));
        // The tip stays in the till: 50.00 on 31.20 with 3.12 on top gives 15.68 back.
        QCOMPARE(payment_amounts::change(Money::fromCents(5000), Money::fromCents(3120), Money::fromCents(312)).cents(), qint64(1568));
        // 33.00 covers the 31.20 but not the 34.32 due with the tip, so nothing goes back.
        QCOMPARE(payment_amounts::change(Money::fromCents(3300), Money::fromCents(3120), Money::fromCents(312)).cents(), qint64(0));
    }

    void partialSums_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<double>("remaining");  // 0: none given
        // The sum need not equal the rows added up: it is bound to what the order still owes,
        // while each row keeps its unit's own price.
        QTest::addColumn<qint64>("sum");
        // The price in cents of each chosen unit, with -1 for a unit that gets no row.
        QTest::addColumn<QList<qint64>>("rows");

        // The price is that of the whole line, so the four units of a cost 2.50 each.
        const QString fourAndOne = R"([{"id":"a","quantity":4,"price":10.0},{"id":"b","quantity":1,"price":3.5},
                                       {"id":"c","quantity":1,"price":2.0}])";
        QTest::newRow("2 of 4 × 10.00 and 1 of 3.50")
            << fourAndOne << QStringList{"a", "a", "b"} << 15.5 << qint64(850) << QList<qint64>{250, 250, 350};
        // The odd cent goes with the last unit, as the back end charges it.
        const QString thirds = R"([{"id":"a","quantity":3,"price":10.0},{"id":"b","quantity":1,"price":1.0}])";
        // 1000 cents over three units split into 333, 333 and 334. A single unit is charged 333,
        // and the 334 appears only once all three are chosen.
        QTest::newRow("1 of 3 units of 10.00") << thirds << QStringList{"a"} << 11.0 << qint64(333) << QList<qint64>{333};
        QTest::newRow("2 of 3 units of 10.00") << thirds << QStringList{"a", "a"} << 11.0 << qint64(666) << QList<qint64>{333, 333};
        QTest::newRow("all 3 units of 10.00") << thirds << QStringList{"a", "a", "a"} << 11.0 << qint64(1000)
                                              << QList<qint64>{333, 333, 334};
        // The line's share of the order discount comes off first.
        QTest::newRow("a discounted line") << R"([{"id":"a","quantity":2,"price":10.0,"discount":1.01},{"id":"b","quantity":1,"price":1.0}])"
                                           << QStringList{"a"} << 9.99 << qint64(449) << QList<qint64>{449};
        // Every unpaid unit: what the order still owes (an earlier payment by amount paid part).
        QTest::newRow("every unpaid unit pays what is left")
            << R"([{"id":"a","quantity":2,"price":10.0},{"id":"p","quantity":1,"price":5.0,"status":5}])"
            << QStringList{"a", "a"} << 7.0 << qint64(700) << QList<qint64>{500, 500};
        // Three units come to 750, but only 600 is owed, so the sum is capped while the rows still
        // show 250 each.
        QTest::newRow("never more than is left")
            << fourAndOne << QStringList{"a", "a", "a"} << 6.0 << qint64(600) << QList<qint64>{250, 250, 250};
        // The unknown id keeps its place in the rows as an empty entry, so rows and chosen units
        // stay in step.
        QTest::newRow("a unit whose line is gone adds nothing")
            << fourAndOne << QStringList{"a", "gone"} << 15.5 << qint64(250) << QList<qint64>{250, -1};
        // With nothing to cap the sum, the units' prices are simply added: 333 + 333 + 334 + 100 =
        // 1100.
        QTest::newRow("no remaining price given") << thirds << QStringList{"a", "a", "a", "b"} << 0.0 << qint64(1100)
                                                  << QList<qint64>{333, 333, 334, 100};
    }

    void partialSums()
    {
        QFETCH(QString, lines);
        QFETCH(QStringList, units);
        QFETCH(double, remaining);
        QFETCH(qint64, sum);
        QFETCH(QList<qint64>, rows);
        // A zero in the column becomes a missing remaining price, not an order with nothing left
        // to pay.
        const OrderModel order = orderOf(Json::parse(lines.toStdString()), remaining > 0 ? std::optional(remaining) : std::nullopt);
        QCOMPARE(partialSum(order, unitsOf(units)).cents(), sum);
        QList<qint64> prices;
        for (const auto &row : unitRows(order, unitsOf(units)))
            prices.append(row ? row->price.cents() : -1);
        QCOMPARE(prices, rows);
    }

    void amountColumnWidths_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("width");
        // The width does not simply shrink with the window. 1280 and 900 give a quarter, 820 and
        // 700 a half, and 400 and 360 the window less 50, so the column is wider at 820 (410) than
        // at 900 (225).
        for (const auto &[window, width] : {std::pair{1280.0, 320.0}, {900.0, 225.0}, {820.0, 410.0}, {700.0, 350.0},
                                            {611.0, 491.0}, {500.0, 360.0}, {400.0, 350.0}, {360.0, 310.0}})
            QTest::addRow("%d", int(window)) << window << width;
    }

    void amountColumnWidths()
    {
        QFETCH(double, window);
        QFETCH(double, width);
        QCOMPARE(amountColumnWidth(window), width);
    }

    void amountDue_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("order");  // the cart's or the table's
        QTest::addColumn<double>("due");
        // For takeaway the first price that is not zero wins, in the order remaining, calculated,
        // total. This row and the next two drop them one by one.
        QTest::newRow("takeaway: remaining") << "Takeaway" << R"({"RemainingPrice":4.5,"CalculatedPrice":8.5,"TotalPrice":9.0})" << 4.5;
        QTest::newRow("takeaway: calculated") << "Takeaway" << R"({"RemainingPrice":0.0,"CalculatedPrice":8.5,"TotalPrice":9.0})" << 8.5;
        QTest::newRow("takeaway: total") << "Takeaway" << R"({"RemainingPrice":0.0,"CalculatedPrice":0.0,"TotalPrice":9.0})" << 9.0;
        QTest::newRow("takeaway: empty cart") << "Takeaway" << "" << 0.0;
        QTest::newRow("dine-in: remaining") << "dineIn" << R"({"RemainingPrice":12.5,"TotalPrice":20.0})" << 12.5;
        // Dine-in passes over the calculated price: 3.0 is present, yet the total of 20.0 is due.
        QTest::newRow("dine-in: total") << "dineIn" << R"({"RemainingPrice":0.0,"CalculatedPrice":3.0,"TotalPrice":20.0})" << 20.0;
        QTest::newRow("dine-in: no order") << "dineIn" << "" << 0.0;
        // The table does hold an order with 12.50 left, but a mode that is neither takeaway nor
        // dine-in owes nothing.
        QTest::newRow("another mode") << "Delivery" << R"({"RemainingPrice":12.5})" << 0.0;
    }

    void amountDue()
    {
        QFETCH(QString, mode);
        QFETCH(QString, order);
        QFETCH(double, due);
        std::vector<OrderModel> cart;
        std::optional<TableModel> table = TableModel::fromJson(Json{{"Id", "t1"}});
        // An empty text leaves the cart empty and the table without an order, which must give
        // zero.
        if (!order.isEmpty()) {
            const OrderModel record = *OrderModel::fromJson(Json::parse(order.toStdString()));
            cart.push_back(record);
            table->dineInOrder = record;
        }
        // The cart is passed only for takeaway, so a dine-in amount can come only from the table's
        // order. The namespace is needed because this slot hides the function.
        QCOMPARE(payment_amounts::amountDue(mode, mode == u"Takeaway" ? cart : std::vector<OrderModel>{}, table).toDouble(), due);
    }
};

// Supplies a main that runs the class without a GUI application. The .moc include after it is
// needed because a Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestPaymentAmounts)
#include "tst_payment_amounts.moc"
