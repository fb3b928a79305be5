// What an order line's tile shows, what a swipe on it does, and what a tag sheet lists and hands
// to the payment screen: the rules without a screen.
#include "core/helpers/json.h"
#include "core/helpers/number_format.h"
#include "features/order/viewmodel/line_swipe_rules.h"
#include "features/order/viewmodel/order_line_display_rules.h"
#include "features/order/viewmodel/tag_lines_state.h"
#include "support/test_environment.h"

#include <QTest>

namespace {

// Reads a line the way the app does, from back-end JSON, so a test names just the fields it cares
// about and the rest stay unset. The assertion stops a debug build on JSON the model rejects, so
// pass only JSON that fromJson accepts.
OrderProductModel line(const Json &json)
{
    auto read = OrderProductModel::fromJson(json);
    Q_ASSERT(read);
    return *read;
}

// A line with ids and a state but no quantity, price or tag, for rules that look at the state
// alone. Its cart id is a fixed "c-1", so two such lines can't be told apart by id.
OrderProductModel withStatus(int status) { return line(Json{{"CartId", "c-1"}, {"ProductId", "p-1"}, {"OrderProductStatus", status}}); }

} // namespace

// Lets the enum travel through QVariant, which is how addColumn<Call> and QFETCH carry a row's
// value. It has to stand at global scope and ahead of the first use of the type in a data table.
Q_DECLARE_METATYPE(line_swipes::Call)

class TestOrderLineRules : public QObject {
    Q_OBJECT

    TestEnvironment env;

private slots:
    // ---- Tile -----------------------------------------------------------------------------------

    void theQuantityShrinksToStayInItsBlock_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<double>("size");
        // Two digits keep the full 18.0, three step down to 16.5 and four to 14.0.
        QTest::newRow("10") << 10 << 18.0;
        QTest::newRow("100") << 100 << 16.5;
        QTest::newRow("1000") << 1000 << 14.0;
        QTest::newRow("10000") << 10000 << 18.0;
    }

    void theQuantityShrinksToStayInItsBlock()
    {
        QFETCH(int, quantity);
        QFETCH(double, size);
        const OrderProductModel l = line(Json{{"Quantity", quantity}});
        QCOMPARE(order_line_display::quantityText(l), QString::number(quantity));
        // The size is worked out from the text, not from the number, so the test feeds
        // quantityText's own result into quantityFontSize, as a tile has to.
        QCOMPARE(order_line_display::quantityFontSize(order_line_display::quantityText(l)), size);
    }

    void linesWithExtrasAreTaller_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("density");
        // A string literal streamed into a row is stored as a QString, so a text column must be
        // declared QString to match.
        QTest::newRow("plain") << R"({"ProductId": "p"})" << 0;
        QTest::newRow("empty tag") << R"({"TagText": ""})" << 0;
        QTest::newRow("empty modifiers") << R"({"OrderProductModifiers": []})" << 0;
        QTest::newRow("a tag") << R"({"TagText": "VIP"})" << 3;
        // Presence counts differently by field: an empty comment string already gives density 3,
        // while an empty tag or an empty modifier list leaves the line at 0. Treating all three
        // alike would break this row or the two "empty" rows above.
        QTest::newRow("empty comments") << R"({"Comments": ""})" << 3;
        QTest::newRow("a modifier") << R"({"OrderProductModifiers": [{"ModifierId": "m"}]})" << 3;
    }

    void linesWithExtrasAreTaller()
    {
        QFETCH(QString, json);
        QFETCH(int, density);
        // The JSON is kept as text in the table and parsed here, so that each row can leave a
        // field out altogether or give it empty, two cases that the rule tells apart.
        QCOMPARE(order_line_display::density(line(Json::parse(json.toStdString()))), density);
    }

    void selectModeFadesAllButTheSelectedUnpaidLines()
    {
        // The arguments are select mode, ticked, and the line. Outside select mode even a paid
        // line (state 5) is fully opaque. In select mode a line keeps 1.0 only when it is both
        // ticked and unpaid, so a ticked paid line still fades to 0.3.
        QCOMPARE(order_line_display::opacity(false, false, withStatus(5)), 1.0);
        QCOMPARE(order_line_display::opacity(true, true, withStatus(3)), 1.0);
        QCOMPARE(order_line_display::opacity(true, false, withStatus(3)), 0.3);
        QCOMPARE(order_line_display::opacity(true, true, withStatus(5)), 0.3);
    }

    void thePriceFollowsTheModeAndTheState_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("ownPrice");
        QTest::addColumn<double>("shown");  // -1: no text
        // An unsent line shows its quote: tmpPrice 7.5 wins over the total of 3.
        QTest::newRow("unsent, quoted") << R"({"OrderProductStatus": 0, "tmpPrice": 7.5, "TotalProductsPrice": 3})" << "dineIn" << 0.0 << 7.5;
        QTest::newRow("unsent, not quoted yet") << R"({"OrderProductStatus": 0, "TotalProductsPrice": 3})" << "dineIn" << 0.0 << 0.0;
        // Once the line is sent the choice turns round: the total of 12 is shown and the leftover
        // tmpPrice of 1 is ignored.
        QTest::newRow("sent") << R"({"OrderProductStatus": 3, "tmpPrice": 1, "TotalProductsPrice": 12})" << "dineIn" << 0.0 << 12.0;
        // In Takeaway the price handed in by the tile comes before the line's own quote, so 4.2 is
        // shown and not 7.5.
        QTest::newRow("takeaway: the tile's own quote") << R"({"OrderProductStatus": 0, "tmpPrice": 7.5})" << "Takeaway" << 4.2 << 4.2;
    }

    void thePriceFollowsTheModeAndTheState()
    {
        QFETCH(QString, json);
        QFETCH(QString, mode);
        QFETCH(double, ownPrice);
        QFETCH(double, shown);
        const QString text = order_line_display::priceText(line(Json::parse(json.toStdString())), mode, ownPrice);
        QCOMPARE(text, shown < 0 ? QString() : string_helper::formatCurrency(shown));
    }

    // (A line read from the back end always has a total; one built here may not yet.)
    void aSentLineWithoutATotalShowsNoPrice()
    {
        // Built by hand because the total must stay unset, not zero. A zero total would be a price
        // to show, while an unset one gives an empty text. QCOMPARE takes a null and an empty
        // QString as equal, so either would pass.
        OrderProductModel built;
        built.orderProductStatus = order_product_status::sent;
        QCOMPARE(order_line_display::priceText(built, QStringLiteral("dineIn"), 0), QString());
    }

    // The last argument is the cart id being priced at the moment, if there is one. On a table it
    // makes no difference: c-1 shows its price even while c-1 is being priced. In Takeaway the
    // line hides its price only during its own pricing, so c-2 doesn't matter to it. Receipts
    // hides the price even when nothing is being priced.
    void thePriceShowsOnATableAlwaysInTheCartUnlessBeingPricedElsewhereNever()
    {
        const OrderProductModel l = line(Json{{"CartId", "c-1"}});
        QVERIFY(order_line_display::showsPrice(l, QStringLiteral("dineIn"), QStringLiteral("c-1")));
        QVERIFY(order_line_display::showsPrice(l, QStringLiteral("Takeaway"), QStringLiteral("c-2")));
        QVERIFY(!order_line_display::showsPrice(l, QStringLiteral("Takeaway"), QStringLiteral("c-1")));
        QVERIFY(!order_line_display::showsPrice(l, QStringLiteral("Receipts"), std::nullopt));
    }

    void aDiscountShowsThePriceBeforeItOnATableOnly()
    {
        // The earlier price appears only when it differs from the current one: 10.0 against 9.0
        // gives a text on a table, while 10.0 against 10.0 further down gives none. Takeaway shows
        // none even for the discounted line.
        const OrderProductModel discounted = line(Json{{"TotalProductsPrice", 9.0}, {"TotalProductsPriceBeforeDiscount", 10.0}});
        QCOMPARE(order_line_display::priceBeforeDiscountText(discounted, QStringLiteral("dineIn")), string_helper::formatCurrency(10.0));
        QCOMPARE(order_line_display::priceBeforeDiscountText(discounted, QStringLiteral("Takeaway")), QString());
        const OrderProductModel full = line(Json{{"TotalProductsPrice", 10.0}, {"TotalProductsPriceBeforeDiscount", 10.0}});
        QCOMPARE(order_line_display::priceBeforeDiscountText(full, QStringLiteral("dineIn")), QString());
    }

    void modifiersReadAsGroups()
    {
        // Names come as a list of texts, so each one is wrapped in a one-element array.
        const auto text = [](const char *t) { return Json::array({Json{{"Text", t}}}); };
        // Each modifier tries one rule. Cheese has a qualifier text but an empty qualifier id, so
        // "Extra" is dropped. The second has no name and is skipped whole. Bacon has a real
        // qualifier id and a quantity of 2, so it reads "Double Bacon(2)"; a quantity of 1 is not
        // written out.
        const OrderProductModel l = line(Json{{"OrderProductModifiers", Json::array({
            Json{{"ModifierId", "m-cheese"}, {"Quantity", 1}, {"ModifierText", text("Cheese")}, {"QualifierId", ""}, {"QualifierText", text("Extra")}},
            Json{{"ModifierId", "m-unnamed"}, {"Quantity", 1}, {"ModifierText", Json::array()}},
            Json{{"ModifierId", "m-bacon"}, {"Quantity", 2}, {"ModifierText", text("Bacon")}, {"QualifierId", "q-double"}, {"QualifierText", text("Double")}},
        })}});
        // The comma belongs to the group before it and the last group has none; the skipped
        // modifier leaves no stray comma. The extra parentheses around the list are needed because
        // the macro would otherwise split its arguments at the commas inside the braces.
        QCOMPARE(order_line_display::modifierGroups(l), (QStringList{QStringLiteral("Cheese,"), QStringLiteral("Double Bacon(2)")}));
        QCOMPARE(order_line_display::modifierGroups(line(Json{{"ProductId", "p"}})), QStringList());
    }

    void theOrderTypeIsNamedFromTheBranchData()
    {
        auto data = InitialDataModel::fromJson(Json{{"OrderTypes", Json::array({Json{{"Id", "ot-1"}, {"Text", Json::array({Json{{"Language", 1}, {"Text", "Dine in"}}})}}})}});
        // The optional itself is passed to the calls below, and an empty one is a valid input that
        // gives an empty name. Checking it here keeps a failed read from looking like a failed
        // lookup.
        QVERIFY(data);
        QCOMPARE(order_line_display::orderTypeName(line(Json{{"OrderTypeId", "ot-1"}}), data), QStringLiteral("Dine in"));
        // An id the branch does not list gives an empty text, just as missing branch data does in
        // the next check.
        QCOMPARE(order_line_display::orderTypeName(line(Json{{"OrderTypeId", "ot-9"}}), data), QString());
        QCOMPARE(order_line_display::orderTypeName(line(Json{{"OrderTypeId", "ot-1"}}), std::nullopt), QString());
    }

    // ---- Swipes ---------------------------------------------------------------------------------

    void aSwipeStartsTheRuleOfItsListStateModeAndRight_data()
    {
        using line_swipes::Call;
        QTest::addColumn<bool>("cart");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("right");
        QTest::addColumn<Call>("call");
        // Compared along with the call in each row, since the same call can come with either
        // value: RemoveUnsent has true for a line in state 0 and false for one in state 1.
        QTest::addColumn<bool>("confirmed");
        // The table's lines.
        QTest::newRow("table 0 repeat: this line") << false << 0 << true << "dineIn" << false << Call::OneMoreOfTableLine << false;
        QTest::newRow("table 0 delete") << false << 0 << false << "dineIn" << false << Call::RemoveUnsent << true;
        QTest::newRow("table 3 repeat: a copy") << false << 3 << true << "dineIn" << false << Call::CopySentLine << false;
        QTest::newRow("table 3 delete with the right") << false << 3 << false << "dineIn" << true << Call::RemoveSent << true;
        // Without the right, a table's sent line answers with an explanation, while the cart's
        // sent line (further down) does nothing at all.
        QTest::newRow("table 3 delete without it: told why") << false << 3 << false << "dineIn" << false << Call::TellSentNeedsRight << false;
        // State 1 can be swiped in Takeaway only. On a table both directions come to nothing, even
        // with the right to delete sent lines.
        QTest::newRow("table 1 repeat in Takeaway") << false << 1 << true << "Takeaway" << false << Call::OneMoreOfCartLine << false;
        QTest::newRow("table 1 delete in Takeaway") << false << 1 << false << "Takeaway" << false << Call::RemoveUnsent << false;
        QTest::newRow("table 1 repeat on a table") << false << 1 << true << "dineIn" << false << Call::Nothing << false;
        QTest::newRow("table 1 delete on a table") << false << 1 << false << "dineIn" << true << Call::Nothing << false;
        // These states ignore both directions. The rows give the right as true, so the refusal
        // comes from the state and not from a missing right. addRow formats the state into the
        // name, which keeps the generated rows distinct.
        for (int status : {2, 4, 5, 7}) {
            QTest::addRow("table %d repeat", status) << false << status << true << "dineIn" << true << Call::Nothing << false;
            QTest::addRow("table %d delete", status) << false << status << false << "dineIn" << true << Call::Nothing << false;
        }
        // The takeaway cart's lines.
        QTest::newRow("cart 0 repeat in Takeaway: this line") << true << 0 << true << "Takeaway" << false << Call::OneMoreOfCartLine << false;
        // The same swipe on the same cart line depends on the mode: in Takeaway it adds one to
        // this line, elsewhere it becomes a quick add of the same size.
        QTest::newRow("cart 0 repeat elsewhere") << true << 0 << true << "dineIn" << false << Call::QuickAddSameSize << false;
        QTest::newRow("cart 0 delete") << true << 0 << false << "Takeaway" << false << Call::RemoveUnsent << true;
        QTest::newRow("cart 3 repeat in Takeaway: within the cart") << true << 3 << true << "Takeaway" << false << Call::CopyCartLine << false;
        QTest::newRow("cart 3 repeat elsewhere") << true << 3 << true << "dineIn" << false << Call::CopySentLine << false;
        // Deleting a sent line from the cart is a call of its own, RemoveSentAwaited, and unlike
        // RemoveSent on a table it has confirmed as false.
        QTest::newRow("cart 3 delete with the right") << true << 3 << false << "Takeaway" << true << Call::RemoveSentAwaited << false;
        QTest::newRow("cart 3 delete without it") << true << 3 << false << "Takeaway" << false << Call::Nothing << false;
        QTest::newRow("cart 1 repeat in Takeaway") << true << 1 << true << "Takeaway" << false << Call::OneMoreOfCartLine << false;
        QTest::newRow("cart 1 delete in Takeaway") << true << 1 << false << "Takeaway" << false << Call::RemoveUnsent << false;
        QTest::newRow("cart 1 delete elsewhere") << true << 1 << false << "dineIn" << false << Call::Nothing << false;
        QTest::newRow("cart 5 delete") << true << 5 << false << "Takeaway" << true << Call::Nothing << false;
        QTest::newRow("cart 2 repeat") << true << 2 << true << "Takeaway" << true << Call::Nothing << false;
    }

    void aSwipeStartsTheRuleOfItsListStateModeAndRight()
    {
        QFETCH(bool, cart);
        QFETCH(int, status);
        QFETCH(bool, repeat);
        QFETCH(QString, mode);
        QFETCH(bool, right);
        QFETCH(line_swipes::Call, call);
        QFETCH(bool, confirmed);
        // No cart order is given, so the check of the cart's total, tested further down, cannot
        // refuse any of these deletes.
        const line_swipes::Situation situation{mode, right, std::nullopt};
        const auto outcome = line_swipes::decide(cart ? line_swipes::List::Cart : line_swipes::List::Table,
                                                 repeat ? line_swipes::Direction::Repeat : line_swipes::Direction::Delete,
                                                 withStatus(status), situation);
        QCOMPARE(outcome.call, call);
        QCOMPARE(outcome.confirmed, confirmed);
    }

    // An unsent cart line may not take the cart's total below zero.
    void anUnsentCartLineLeavesUnlessTheCartTotalIsBelowItsPrice_data()
    {
        QTest::addColumn<QString>("cart");  // the cart's first order; "" for an empty cart
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("removed");
        QTest::newRow("empty cart") << "" << "Takeaway" << true;
        // "unpriced" is a marker for the test body, not JSON; it must be handled before the text
        // reaches the parser.
        QTest::newRow("cart not priced yet") << "unpriced" << "Takeaway" << true;
        QTest::newRow("total above the line") << R"({"TotalPrice": 12.0})" << "Takeaway" << true;
        // The limit is inclusive: taking 8.0 from a total of 8.0 leaves exactly zero, which is
        // allowed. With 5.0 the result would be -3.0 and the line stays.
        QTest::newRow("total equal to the line") << R"({"TotalPrice": 8.0})" << "Takeaway" << true;
        QTest::newRow("total below the line") << R"({"TotalPrice": 5.0})" << "Takeaway" << false;
        QTest::newRow("total below, not takeaway") << R"({"TotalPrice": 5.0})" << "dineIn" << true;
    }

    void anUnsentCartLineLeavesUnlessTheCartTotalIsBelowItsPrice()
    {
        QFETCH(QString, cart);
        QFETCH(QString, mode);
        QFETCH(bool, removed);
        // The right is false throughout, as removing an unsent line does not ask for it.
        line_swipes::Situation situation{mode, false, std::nullopt};
        // Three situations have to stay apart: no order at all, an order without a total, and an
        // order with one. Only the last can refuse the delete.
        if (cart == u"unpriced")
            situation.cartOrder = OrderModel{};  // built here, before its first price
        else if (!cart.isEmpty())
            situation.cartOrder = OrderModel::fromJson(Json::parse(cart.toStdString()));
        const OrderProductModel l = line(Json{{"CartId", "c-1"}, {"OrderProductStatus", 0}, {"TotalProductsPrice", 8.0}});
        const auto outcome = line_swipes::decide(line_swipes::List::Cart, line_swipes::Direction::Delete, l, situation);
        // Comparing whole outcomes also checks that a refusal comes with confirmed as false.
        const line_swipes::Outcome expected =
            removed ? line_swipes::Outcome{line_swipes::Call::RemoveUnsent, true} : line_swipes::Outcome{line_swipes::Call::Refuse, false};
        QCOMPARE(outcome, expected);
    }

    // ---- Tag sheet ------------------------------------------------------------------------------

    void aTagSheetListsItsTagExactlyAndHandsOnSingleUnits()
    {
        // Each line tries one rule for tag "A". "TABLE A" contains the tag but is not equal to it,
        // so its 99.0 must appear nowhere. One line is unsent and has no id yet. States 4 and 5
        // are neither sent nor unsent, and p-9 is a product the name lookup does not know.
        const std::vector<OrderProductModel> lines{
            line(Json{{"Id", "ol-1"}, {"ProductId", "p-1"}, {"Quantity", 2}, {"OrderProductStatus", 3}, {"TagText", "A"}, {"TotalProductsPrice", 10.0}}),
            line(Json{{"Id", "ol-2"}, {"ProductId", "p-2"}, {"Quantity", 1}, {"OrderProductStatus", 3}, {"TagText", "TABLE A"}, {"TotalProductsPrice", 99.0}}),
            line(Json{{"ProductId", "p-2"}, {"Quantity", 1}, {"OrderProductStatus", 0}, {"TagText", "A"}, {"tmpPrice", 4.0}}),
            line(Json{{"Id", "ol-3"}, {"ProductId", "p-1"}, {"Quantity", 1}, {"OrderProductStatus", 4}, {"TagText", "A"}}),
            line(Json{{"Id", "ol-4"}, {"ProductId", "p-9"}, {"Quantity", 1}, {"OrderProductStatus", 3}, {"TagText", "A"}, {"TotalProductsPrice", 0.35}}),
            line(Json{{"Id", "ol-5"}, {"ProductId", "p-1"}, {"Quantity", 1}, {"OrderProductStatus", 5}, {"TagText", "A"}, {"TotalProductsPrice", 3.0}}),
        };
        // An unknown product gives an empty name. Its row is still listed, as " x 1 sent", because
        // its amount is part of the balance.
        const auto names = [](const QString &id) { return id == u"p-1" ? QStringLiteral("Souvlaki") : id == u"p-2" ? QStringLiteral("Beer") : QString(); };
        const tag_lines::Sheet sheet = tag_lines::build(lines, QStringLiteral("A"), names);

        QStringList rows;
        for (const auto &row : sheet.rows)
            rows.append(QStringLiteral("%1 x %2 %3").arg(row.name).arg(row.quantity).arg(row.sent ? "sent" : "other"));
        // ol-3 and ol-5 would both read "Souvlaki x 1 other", yet that row appears once, so one of
        // the two is not listed.
        QCOMPARE(rows, (QStringList{"Souvlaki x 2 sent", "Beer x 1 other", " x 1 sent", "Souvlaki x 1 other"}));
        // 10.00 from ol-1 and 0.35 from ol-4 make 1035 cents. The unsent quote of 4.0 and the paid
        // 3.0 stay out.
        QCOMPARE(sheet.balance, Money::fromCents(1035));  // the sent lines only, to the cent
        std::vector<PartialOrderProductModel> units;
        // A quantity is split into units of one, so ol-1 with quantity 2 appears twice. That lets
        // a payment cover part of a line.
        for (const char *id : {"ol-1", "ol-1", "ol-4"})
            units.push_back(PartialOrderProductModel{QString::fromLatin1(id), 1});
        QCOMPARE(sheet.units, units);
    }

    void aTagSheetWithoutSentLinesHasNothingToPay()
    {
        // A quantity of 3 is still one row: rows follow lines, while units follow the quantities
        // of sent lines, and this line is not sent.
        const std::vector<OrderProductModel> lines{line(Json{{"ProductId", "p-1"}, {"Quantity", 3}, {"OrderProductStatus", 0}, {"TagText", "VIP"}})};
        const tag_lines::Sheet sheet = tag_lines::build(lines, QStringLiteral("VIP"), [](const QString &) { return QString(); });
        QCOMPARE(sheet.rows.size(), 1u);
        QCOMPARE(sheet.balance, Money());
        QVERIFY(sheet.units.empty());
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOrderLineRules)
#include "tst_order_line_rules.moc"
