// The order-settings store against the sample back end: the request each action sends (as the
// back end recorded it), what the user is told, and where the table and order stores end up.
#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/backend_calls.h"
#include "support/store_peer.h"

#include <QTest>

namespace {

constexpr const char *maria = "1111";   // 10 % or 5 EUR, on the order or on lines
constexpr const char *nikos = "2222";   // no discounts
constexpr const char *eleni = "9999";   // any discount

// Tables of the seed: t-1 and t-4 are occupied (t-1 with five lines, t-4 with two), v-3 and v-4 free.
const QString occupied = QStringLiteral("t-1");
const QString smallTable = QStringLiteral("t-4");
const QString freeTable = QStringLiteral("v-3");

// Bodies are compared as dumped text, so the order of the keys, null against "" and 10.0 against
// 10 all count. A changed key order in a request breaks these tests even if the values are the
// same.
QString dumped(const Json &value) { return QString::fromUtf8(json::dump(value)); }

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named like a test plus
// _data supplies its rows. The tests share one StorePeer, so whatever a test forces or writes has
// to be undone by the reset in init().
class TestOrderSettingsStore : public QObject {
    Q_OBJECT

    StorePeer peer;

    // The four stores are looked up at every use and not held in fields, so no reference is kept
    // across the new login that starts each test.
    OrderSettingsViewModel &store() { return Locator::get<OrderSettingsViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    AppViewModel &app() { return Locator::get<AppViewModel>(); }

    // A failing QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on with its next line. The same holds for the other helpers here.
    void expectIdle()
    {
        QVERIFY(!store().isServiceRequestLoading());
        QVERIFY(!store().isLoading());
    }

    // The first check leaves the helper when there is no notice, which is what makes the
    // dereferences below it valid. Durations in this class are 2000 for a refused split or
    // discount and 4000 for order analysis and an existing customer.
    void expectNotice(const QString &message, const char *type, int duration)
    {
        const auto notice = app().snackMessage();
        QVERIFY(notice.has_value());
        QCOMPARE(notice->message, message);
        QCOMPARE(notice->type, QString::fromLatin1(type));
        QCOMPARE(notice->duration, duration);
    }

    // A takeaway cart holding two tzatzikis (9.00), as quick adds leave it.
    void fillCart()
    {
        // The line is built for two units of p-tzatziki; the 9.00 they cost is the base of the
        // totals expected in takeawayDiscountRepricesTheCart.
        Json line = backend_calls::newLine(QStringLiteral("p-tzatziki"), 2);
        Json order{{"Offline", false}, {"OrderOrigin", 1}, {"OrderStatus", 1}, {"Language", 2}, {"OrderProducts", Json::array({line})}};
        const auto cart = OrderModel::fromJson(order);
        QVERIFY(cart);
        // Setting the mode is part of the helper, because the store picks the cart or the table's
        // order by it. A test that wants another mode has to write it after this call.
        app().write_mode(QStringLiteral("Takeaway"));
        orders().write_currentTakeawayOrders({*cart});
    }

    // Needs a non-empty list, so fillCart() must have run: front() on an empty list is undefined.
    const OrderModel &cartOrder() { return orders().currentTakeawayOrders().front(); }

private slots:
    // Runs once before everything else. If the back end does not start, Qt Test skips the test
    // functions and prints the start error given here.
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(peer.backend.startError()));
        // With the test clock in place, discountListLoadsAndResetForgetsItLater can move time on
        // by exact milliseconds and does not have to wait for real.
        peer.useTestClock();
    }

    // Called before each test and again before each data row, so every row starts from maria's
    // login. Tests that need other discount rights log in a second time in their own body.
    void init() { QVERIFY(peer.resetAndLogIn(maria)); }

    // Also called per row. Work a test started without awaiting it has to finish here, or it would
    // run on into the next row.
    void cleanup() { QVERIFY(peer.settle()); }

    void personsFieldTextRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("persons");  // -1: no number
        // The rows fix the rule: blanks around the number, a plus sign and leading zeros are
        // accepted, and the range is 0 to 999, so 999 passes and 1000 does not. The last row is a
        // digit from another script, which must not count as one; it is the reason the texts go
        // through fromUtf8.
        for (const auto &[text, persons] : std::initializer_list<std::pair<const char *, int>>{
                 {"4", 4}, {" 12 ", 12}, {"+3", 3}, {"0", 0}, {"007", 7}, {"999", 999}, {"", -1}, {"  ", -1}, {"2.5", -1},
                 {"abc", -1}, {"1e2", -1}, {"4a", -1}, {"-1", -1}, {"1000", -1}, {"٣", -1}})
            QTest::newRow(text) << QString::fromUtf8(text) << persons;
    }

    void personsFieldTextRule()
    {
        QFETCH(QString, text);
        QFETCH(int, persons);
        const auto parsedPersons = order_settings::personsFromText(text);
        // -1 can stand for "no number" because it lies outside the accepted range; the text "-1"
        // is itself refused and ends up as the same -1.
        QCOMPARE(parsedPersons.value_or(-1), persons);
    }

    void personsGoToTheTablesRequest_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("persons");
        QTest::newRow("free table") << freeTable << 3;
        QTest::newRow("occupied table") << occupied << 6;
        QTest::newRow("reset to 0") << occupied << 0;
    }

    void personsGoToTheTablesRequest()
    {
        QFETCH(QString, table);
        QFETCH(int, persons);
        QVERIFY(peer.chooseTable(table));
        // Choosing a table sends requests of its own, so the record is emptied here and the checks
        // below see what the action alone sent.
        QVERIFY(peer.clearRequests());

        peer.drive(store().updateNumberOfPersons(persons));
        expectIdle();
        const Json emptyTable = peer.bodiesOf("POST", "DineIn/CreateTableParametersForEmptyTable");
        const Json update = peer.bodiesOf("POST", "DineIn/UpdateNumberOfCustomersInTable");
        // A free table has no order to update, so its parameters are created first, with the
        // persons in them. An occupied one gets an update. Each branch also checks that the other
        // request did not go out.
        if (table == freeTable) {
            QCOMPARE(update.size(), size_t(0));
            QCOMPARE(emptyTable.size(), size_t(1));
            // The same DineInData carries persons and name, so setting three persons also sends an
            // empty TableTempText.
            QCOMPARE(dumped(emptyTable[0]["DineInData"]), QStringLiteral(R"({"TableId":"v-3","NumberOfPersons":3,"TableTempText":""})"));
        } else {
            QCOMPARE(emptyTable.size(), size_t(0));
            // Comparing the whole array also proves that exactly one update was sent. For the row
            // "reset to 0" the body must hold numberOfPersons 0, so zero is a value to send and
            // not a reason to skip the request.
            QCOMPARE(dumped(update), QStringLiteral(R"([{"tableId":"t-1","orderOrigin":1,"numberOfPersons":%1}])").arg(persons));
        }
        // The table store holds the table as the back end now has it.
        QVERIFY(peer.settle());
        // A missing number would show as -1, which keeps "no number" apart from the 0 of the reset
        // row.
        QCOMPARE(tables().selectedTableData()->numberOfPersons.value_or(-1), persons);
    }

    void personsOutOfRangeOrUnansweredChangeNothing_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<int>("forcedStatus");
        // The first two rows lie just outside 0 to 999 and must be stopped before a request is
        // made; the third is in range, so its one request goes out and fails.
        QTest::addColumn<int>("sent");
        QTest::newRow("negative") << -1 << 0 << 0;
        QTest::newRow("four digits") << 1000 << 0 << 0;
        QTest::newRow("back end failing") << 4 << 500 << 1;
    }

    void personsOutOfRangeOrUnansweredChangeNothing()
    {
        QFETCH(int, persons);
        QFETCH(int, forcedStatus);
        QFETCH(int, sent);
        QVERIFY(peer.chooseTable(occupied));
        // A forcedStatus of 0 means nothing is forced and the back end answers on its own; the
        // other data-driven tests use the same convention.
        if (forcedStatus)
            QVERIFY(peer.backend.force(Json{{"Path", "DineIn/UpdateNumberOfCustomersInTable"}, {"Status", forcedStatus}}));
        QVERIFY(peer.clearRequests());

        peer.drive(store().updateNumberOfPersons(persons));
        QVERIFY(peer.settle());
        expectIdle();
        // Nothing reloads after a failure: the one request, if any, is all.
        QCOMPARE(peer.requestLines().size(), qsizetype(sent));
        QCOMPARE(tables().selectedTableData()->numberOfPersons, std::optional<int>(4));
    }

    void tableNameTakesTheRequestOfTheTablesState_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::newRow("free table") << freeTable << "Window";
        QTest::newRow("occupied, cleared") << occupied << "";
    }

    void tableNameTakesTheRequestOfTheTablesState()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QVERIFY(peer.chooseTable(table));
        QVERIFY(peer.clearRequests());

        // Asked before the action, since the answer decides which request updateTableName sends,
        // and naming a free table may change its state.
        const bool isFree = store().selectedTableIsFree();
        QCOMPARE(isFree, table == freeTable);
        peer.drive(store().updateTableName(name, isFree));
        QVERIFY(peer.settle());
        if (isFree) {
            const Json sent = peer.bodiesOf("POST", "DineIn/CreateTableParametersForEmptyTable");
            // The counterpart of the persons request: the name is filled in and NumberOfPersons
            // goes out as 0.
            QCOMPARE(dumped(sent[0]["DineInData"]), QStringLiteral(R"({"TableId":"v-3","NumberOfPersons":0,"TableTempText":"Window"})"));
            QVERIFY(peer.bodiesOf("PUT", "Table/SetTempTextOfTable").empty());
        } else {
            QCOMPARE(dumped(peer.bodiesOf("PUT", "Table/SetTempTextOfTable")), QStringLiteral(R"([{"TableId":"t-1","TempText":""}])"));
        }
        // "-" stands for a missing text, so the cleared row passes only if the store holds an
        // empty string and not an absent one.
        QCOMPARE(tables().selectedTableData()->tempText.value_or(QStringLiteral("-")), name);
    }

    void commentsFollowTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("comments");
        // "[]" means no such request was sent. For a table, empty comments go out as null and not
        // as "".
        QTest::addColumn<QString>("sent");  // the bodies recorded
        QTest::newRow("dine-in, cleared") << "dineIn" << "" << R"([{"TableId":"t-1","OrderComments":null,"OrderOrigin":2}])";
        QTest::newRow("dine-in") << "dineIn" << "No onions" << R"([{"TableId":"t-1","OrderComments":"No onions","OrderOrigin":2}])";
        QTest::newRow("takeaway, cleared") << "Takeaway" << "" << "[]";
        QTest::newRow("delivery") << "Delivery" << "Ring twice" << "[]";
    }

    void commentsFollowTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, comments);
        QFETCH(QString, sent);
        QVERIFY(peer.chooseTable(occupied));
        fillCart();
        // Written after fillCart(), which sets the mode to Takeaway; the other way round, every
        // row would run as takeaway.
        app().write_mode(mode);
        QVERIFY(peer.clearRequests());

        peer.drive(store().updateOrderComments(comments));
        expectIdle();
        QVERIFY(peer.settle());
        QCOMPARE(dumped(peer.bodiesOf("POST", "DineIn/UpdateCommentsInOrder")), sent);
        // Clearing leaves an empty string in the cart, not an absent value: the cart started
        // without comments, so only a present but empty one shows that the action wrote to it.
        if (mode == u"Takeaway") {
            QCOMPARE(cartOrder().comments, std::optional<QString>(QString()));
        } else {
            // Dine-in and delivery must leave the takeaway cart alone, although one is there: its
            // comments stay absent, as fillCart() left them.
            QCOMPARE(cartOrder().comments, std::nullopt);
        }
        // Cleared comments may come back from the reload as null or as an empty text; value_or
        // makes the two equal here.
        if (mode == u"dineIn")
            QCOMPARE(tables().selectedTableData()->dineInOrder->comments.value_or(QString()), comments);
    }

    void receiptLanguageIsSentForTheOpenOrder()
    {
        QVERIFY(peer.chooseTable(occupied));
        // Valid because t-1 is occupied: both the order and its id have to be present for these
        // dereferences.
        const QString orderId = *tables().selectedTableData()->dineInOrder->id;
        QVERIFY(peer.clearRequests());
        peer.drive(store().updateReceiptLanguage(1));
        QCOMPARE(dumped(peer.bodiesOf("POST", "DineIn/UpdateLanguageAtDineInOrder")),
                 QStringLiteral(R"([{"OrderId":"%1","Language":1}])").arg(orderId));
    }

    void mergeAnswers_data()
    {
        QTest::addColumn<int>("forcedStatus");  // 0: the back end answers on its own (200)
        QTest::newRow("200") << 0;
        QTest::newRow("400") << 400;
        QTest::newRow("500") << 500;
    }

    void mergeAnswers()
    {
        QFETCH(int, forcedStatus);
        QVERIFY(peer.chooseTable(smallTable));
        if (forcedStatus)
            QVERIFY(peer.backend.force(Json{{"Path", "DineIn/MergeTable"}, {"Status", forcedStatus}, {"Body", {{"ErrorCode", "No"}}}}));
        QVERIFY(peer.clearRequests());

        // The first table is the one given up and the second the one that receives the lines, as
        // TableAId and TableBId in the body show. Swapped arguments would empty the wrong table.
        peer.drive(store().mergeTable(smallTable, occupied));
        // Checked before settle(), so the loading flags must be down as soon as the task itself
        // has ended.
        expectIdle();
        QVERIFY(peer.settle());
        QCOMPARE(dumped(peer.bodiesOf("POST", "DineIn/MergeTable")),
                 QStringLiteral(R"([{"TableAId":"t-4","TableBId":"t-1","SetTableAasAvailable":true}])"));
        // A merge tells the user nothing, whatever the answer, whereas a split refused with 400
        // does.
        QVERIFY(!app().snackMessage());
        if (forcedStatus) {
            // After a failure the old table stays chosen, and the single recorded request shows
            // that nothing was reloaded.
            QCOMPARE(tables().selectedTable(), smallTable);
            QCOMPARE(peer.requestLines().size(), qsizetype(1));
        } else {
            // After a merge the selection moves on to table B, because table A has been emptied.
            // Its five lines and the two of t-4 make the seven checked below.
            QCOMPARE(tables().selectedTable(), occupied);
            // Table B now holds both orders' lines.
            QCOMPARE(tables().selectedTableData()->dineInOrder->orderProducts->size(), size_t(7));
        }
    }

    void aTableIsNeverMergedWithItself()
    {
        QVERIFY(peer.chooseTable(occupied));
        QVERIFY(peer.clearRequests());
        // The same id twice must end the action before a request is made, yet still with the
        // loading flags down and the selection as it was.
        peer.drive(store().mergeTable(occupied, occupied));
        expectIdle();
        QVERIFY(peer.requestLines().isEmpty());
        QCOMPARE(tables().selectedTable(), occupied);
    }

    void splitAnswers_data()
    {
        QTest::addColumn<int>("forcedStatus");
        QTest::addColumn<bool>("allUnits");
        QTest::newRow("200, all units") << 0 << true;
        QTest::newRow("200, some units") << 0 << false;
        QTest::newRow("400") << 400 << false;
        QTest::newRow("500") << 500 << false;
    }

    void splitAnswers()
    {
        QFETCH(int, forcedStatus);
        QFETCH(bool, allUnits);
        QVERIFY(peer.chooseTable(smallTable));
        // Read before the split, to be compared with the category that is chosen once the table
        // plan is back.
        const QString category = *tables().selectedTableCategory();
        // A starting page other than 0, so that both a jump to the table plan (0) and staying on
        // the page (2) can be told apart.
        app().write_selectedIndex(2);
        // One id per unit: all units of the table, or the first unit of its first line.
        QStringList units;
        // The split works on units and not on lines, so a line with quantity 2 puts its id into
        // the list twice. A line without a quantity adds nothing.
        for (const auto &line : *tables().selectedTableData()->dineInOrder->orderProducts) {
            for (int i = 0; i < line.quantity.value_or(0); ++i)
                units << *line.id;
        }
        // Taken before the list is cut down, since the check at the end needs the number of units
        // the table held at the start.
        const qsizetype tableUnits = units.size();
        if (!allUnits)
            units = units.mid(0, 1);
        if (forcedStatus)
            QVERIFY(peer.backend.force(Json{{"Path", "DineIn/SplitTable"}, {"Status", forcedStatus}, {"Body", {{"ErrorCode", "No"}}}}));
        QVERIFY(peer.clearRequests());

        peer.drive(store().splitTable(units, allUnits, smallTable, freeTable));
        expectIdle();
        QVERIFY(peer.settle());
        const Json sent = peer.bodiesOf("POST", "DineIn/SplitTable");
        QCOMPARE(sent.size(), size_t(1));
        // The repeated ids must arrive as they were passed, in the same order and with nothing
        // merged. If the field is missing, the empty list does not match and the check fails.
        QCOMPARE(json::textList(sent[0]["orderProductIdsForRemove"]).value_or(QStringList()), units);
        // Only a 400 counts as a refusal the user is told about; a 500 leaves the page and the
        // selection alone without a notice.
        if (forcedStatus == 400) {
            expectNotice(Lang::current().message_split_cannot_be_applied(), "error", 2000);
        } else {
            QVERIFY(!app().snackMessage());
        }
        // With all units gone there is nothing left to show for this table, so the store goes back
        // to the plan. A partial split or a failure stays on the order page with the same table
        // chosen.
        if (forcedStatus == 0 && allUnits) {
            // The plan shows again, on the same category.
            QCOMPARE(app().selectedIndex(), 0);
            QCOMPARE(tables().selectedTable(), std::nullopt);
            QCOMPARE(tables().selectedTableCategory(), category);
        } else {
            QCOMPARE(app().selectedIndex(), 2);
            QCOMPARE(tables().selectedTable(), smallTable);
        }
        int left = 0;
        // The table, its order and the list of lines may each be absent, and each is checked
        // before it is used; with one missing the count stays 0.
        if (const auto &table = tables().selectedTableData(); table && table->dineInOrder && table->dineInOrder->orderProducts) {
            for (const auto &line : *table->dineInOrder->orderProducts)
                left += line.quantity.value_or(0);
        }
        // One unit was passed, so a successful partial split leaves tableUnits - 1, and a failed
        // one leaves them all. After a full split no table is chosen, so there is nothing to
        // count.
        if (!(forcedStatus == 0 && allUnits))
            QCOMPARE(left, int(forcedStatus == 0 ? tableUnits - 1 : tableUnits));
    }

    void moveOpensTheTablePlan()
    {
        QVERIFY(peer.chooseTable(occupied));
        app().write_selectedIndex(2);
        QVERIFY(peer.clearRequests());
        // Here the flag comes first, before the two tables, and false is what the body carries as
        // SetTableAasAvailable. The keys tableAId and tableBId begin in lower case, unlike those
        // of the merge request.
        peer.drive(store().moveTable(false, occupied, freeTable));
        QVERIFY(peer.settle());
        QCOMPARE(dumped(peer.bodiesOf("POST", "DineIn/MoveTable")),
                 QStringLiteral(R"([{"tableAId":"t-1","tableBId":"v-3","SetTableAasAvailable":false}])"));
        // A move ends on the table plan with no table chosen, so neither the old nor the new table
        // is left open.
        QCOMPARE(app().selectedIndex(), 0);
        QCOMPARE(app().mode(), QStringLiteral("dineIn"));
        QCOMPARE(tables().selectedTable(), std::nullopt);
        expectIdle();
    }

    void cancelOpensTheTablePlanOnlyWhenDone()
    {
        // Without a chosen table nothing goes out and the page stays.
        app().write_selectedIndex(2);
        peer.drive(store().cancelOrder());
        QVERIFY(peer.requestLines().isEmpty());
        QCOMPARE(app().selectedIndex(), 2);

        QVERIFY(peer.chooseTable(occupied));
        // Kept before the cancel, because the order can no longer be read from the table store
        // once it has gone through.
        const QString orderId = *tables().selectedTableData()->dineInOrder->id;
        QVERIFY(peer.clearRequests());
        peer.drive(store().cancelOrder());
        QVERIFY(peer.settle());
        // Cancelling sends OrderOrigin 2, as the comments and discount requests do, while the
        // persons update sends 1.
        QCOMPARE(dumped(peer.bodiesOf("DELETE", "DineIn/CancelDineInOrder")),
                 QStringLiteral(R"([{"TableId":"t-1","OrderId":"%1","OrderOrigin":2}])").arg(orderId));
        QCOMPARE(app().selectedIndex(), 0);
        expectIdle();
    }

    void analysisNotices_data()
    {
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<int>("forcedStatus");
        QTest::newRow("sent") << true << 0;
        QTest::newRow("refused") << true << 500;
        QTest::newRow("no table") << false << 0;
    }

    void analysisNotices()
    {
        QFETCH(bool, withTable);
        QFETCH(int, forcedStatus);
        if (withTable)
            QVERIFY(peer.chooseTable(occupied));
        if (forcedStatus)
            QVERIFY(peer.backend.force(Json{{"Path", "DineIn/OrderAnalysis"}, {"Status", forcedStatus}}));
        QVERIFY(peer.clearRequests());

        peer.drive(store().getOrderAnalysis());
        const Lang lang = Lang::current();
        // Without a table there is no order to analyse: the action ends without a request and
        // without a notice, so this row is neither a success nor a failure to the user.
        if (!withTable) {
            QVERIFY(!app().snackMessage());
            QVERIFY(peer.requestLines().isEmpty());
        } else if (forcedStatus) {
            expectNotice(lang.action_order_analysis_fail(), "error", 4000);
        } else {
            expectNotice(lang.action_order_analysis_success(), "info", 4000);
            const QString orderId = *tables().selectedTableData()->dineInOrder->id;
            QCOMPARE(dumped(peer.bodiesOf("POST", "DineIn/OrderAnalysis")), QStringLiteral(R"([{"OrderId":"%1"}])").arg(orderId));
        }
    }

    void dineInDiscountBodies_data()
    {
        QTest::addColumn<QString>("discountType");
        QTest::addColumn<int>("kind");  // 0: removal
        QTest::addColumn<double>("amount");
        // Each row holds only the tail of the body; the test puts OrderId, TableId and OrderOrigin
        // in front of it. Type 1 fills DiscountPercentage and type 2 DiscountAmount, with the
        // other at 0.0. A removal is the same order-level request with both at 0.0.
        QTest::addColumn<QString>("expected");  // the body after "OrderOrigin":2,
        QTest::newRow("percentage on the order")
            << "order" << 1 << 10.0
            << R"("DiscountOnTotalOrder":true,"DiscountOnOrderProducts":false,"adHocDiscount":false,"DiscountPercentage":10.0,"DiscountAmount":0.0,"OrderProductsIds":null})";
        QTest::newRow("sum on the order")
            << "order" << 2 << 5.0
            << R"("DiscountOnTotalOrder":true,"DiscountOnOrderProducts":false,"adHocDiscount":false,"DiscountPercentage":0.0,"DiscountAmount":5.0,"OrderProductsIds":null})";
        QTest::newRow("removal")
            << "order" << 0 << 0.0
            << R"("DiscountOnTotalOrder":true,"DiscountOnOrderProducts":false,"adHocDiscount":false,"DiscountPercentage":0.0,"DiscountAmount":0.0,"OrderProductsIds":null})";
        QTest::newRow("percentage on chosen lines")
            << "products" << 1 << 10.0
            << R"("DiscountOnTotalOrder":false,"DiscountOnOrderProducts":true,"adHocDiscount":false,"DiscountPercentage":10.0,"DiscountAmount":0.0,"OrderProductsIds":[%1]})";
    }

    void dineInDiscountBodies()
    {
        QFETCH(QString, discountType);
        QFETCH(int, kind);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QVERIFY(peer.chooseTable(occupied));
        // A copy, so that the ids and lines used in the expected text stay valid when the table
        // store reloads after the discount.
        const OrderModel order = *tables().selectedTableData()->dineInOrder;
        const auto &lines = *order.orderProducts;
        // The third line, a cart id the order does not hold, then the first line: the ids follow
        // the selection and skip the stranger.
        orders().write_selectedCartItems({*lines[2].cartId, QStringLiteral("not-a-line"), *lines[0].cartId});
        // Only the row for chosen lines has a place for ids. It becomes "id3","id1", quotes
        // included, to match the dumped array.
        if (expected.contains(QStringLiteral("%1")))
            expected = expected.arg(u'"' + *lines[2].id + QStringLiteral("\",\"") + *lines[0].id + u'"');
        QVERIFY(peer.clearRequests());

        std::optional<DiscountTypeModel> chosen;
        if (kind) {
            chosen = DiscountTypeModel{};
            chosen->type = kind;
            chosen->amount = amount;
            // The text is deliberately no number, so the 10.0 or 5.0 in the body can come from
            // amount only.
            chosen->text = QStringLiteral("label");
        }
        // As the discount dialog applies: resetDiscounts not awaited, then setOrderDiscount.
        if (kind)
            startDetached(store().resetDiscounts());
        // The last argument marks a removal; in that row chosen is empty and resetDiscounts was
        // not started before it.
        peer.drive(store().setOrderDiscount(discountType, chosen, kind == 0));
        QVERIFY(peer.settle());
        expectIdle();
        // resetDiscounts raises this flag and leaves it up, so setOrderDiscount is the one that
        // has to lower it.
        QVERIFY(!orders().loadingOrder());
        QVERIFY(!app().snackMessage());
        QCOMPARE(dumped(peer.bodiesOf("POST", "Discount/SetDiscount")),
                 QStringLiteral(R"([{"OrderId":"%1","TableId":"t-1","OrderOrigin":2,)").arg(*order.id) + expected + u']');
        QCOMPARE(store().discount(), std::nullopt);
    }

    void aRefusedDiscountSaysSo()
    {
        // Replaces maria's login from init(): nikos may give no discounts, so the refusal comes
        // from the back end itself and no status is forced.
        QVERIFY(peer.resetAndLogIn(nikos));
        QVERIFY(peer.chooseTable(occupied));
        DiscountTypeModel tenPercent;
        tenPercent.type = discount_type::percentage;
        tenPercent.amount = 10;
        startDetached(store().resetDiscounts());
        // The flag must be up straight after the start, before the reset has reached the end of
        // its wait; otherwise the order would not show as loading in between.
        QVERIFY(orders().loadingOrder());
        peer.drive(store().setOrderDiscount(QStringLiteral("order"), tenPercent));
        QVERIFY(peer.settle());
        expectIdle();
        QVERIFY(!orders().loadingOrder());
        expectNotice(Lang::current().message_discount_cannot_be_applied(), "error", 2000);
        // One request only: a refused discount is not sent again.
        QCOMPARE(peer.bodiesOf("POST", "Discount/SetDiscount").size(), size_t(1));
    }

    void takeawayDiscountRepricesTheCart_data()
    {
        QTest::addColumn<int>("kind");  // 0: removal
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("isPercentage");
        // A percentage is sent as a fraction in text form, a sum as a plain number in
        // TotalDiscountAmount. The field that does not apply is still sent, as "" or 0.
        QTest::addColumn<QString>("percentageText");
        QTest::addColumn<double>("discountAmount");
        QTest::newRow("15 %") << 1 << "15%" << 15.0 << true << "0.15" << 0.0;
        QTest::newRow("5 EUR") << 2 << "5 €" << 5.0 << false << "" << 5.0;
        QTest::newRow("removal") << 0 << "" << 0.0 << false << "" << 0.0;
    }

    void takeawayDiscountRepricesTheCart()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(double, amount);
        QFETCH(bool, isPercentage);
        QFETCH(QString, percentageText);
        QFETCH(double, discountAmount);
        // The 15 % row is above the 10 % that maria may give, so this test needs a user without
        // that limit.
        QVERIFY(peer.resetAndLogIn(eleni));
        fillCart();
        std::optional<DiscountTypeModel> chosen;
        if (kind) {
            chosen = DiscountTypeModel{};
            chosen->type = kind;
            chosen->amount = amount;
            chosen->text = label;
        }
        // fillCart() set the takeaway mode, so the discount goes into the cart and a pricing
        // request, and no SetDiscount may be sent. For a removal chosen is empty.
        peer.drive(store().setOrderDiscount(QStringLiteral("order"), chosen));
        QVERIFY(peer.settle());
        expectIdle();
        QVERIFY(!orders().loadingOrder());
        QVERIFY(!app().snackMessage());
        QVERIFY(peer.bodiesOf("POST", "Discount/SetDiscount").empty());

        const Json priced = peer.bodiesOf("POST", "Takeaway/Pricing");
        // This also guards the index below; if pricing is asked more than once, the first request
        // is the one examined.
        QVERIFY(!priced.empty());
        QCOMPARE(priced[0]["HasTotalOrderDiscount"].get<bool>(), kind != 0);
        QCOMPARE(priced[0]["IsPercentageDiscount"].get<bool>(), isPercentage);
        // "-" stands for a missing field, so the rows without a percentage pass only if an empty
        // text was really sent.
        QCOMPARE(json::textAt(priced[0], "TotalDiscountPercentage").value_or(QStringLiteral("-")), percentageText);
        QCOMPARE(priced[0]["TotalDiscountAmount"].get<double>(), discountAmount);
        // The cart holds the order as priced: two tzatzikis cost 9.00.
        QCOMPARE(cartOrder().hasTotalOrderDiscount, std::optional<bool>(kind != 0));
        QCOMPARE(cartOrder().isPercentageDiscount, std::optional<bool>(isPercentage));
        // From 9.00: 15 % off is 9.00 x 0.85 = 7.65, 5 EUR off is 4.00, and a removal gives the
        // full 9.00 again.
        const double expectedTotal = kind == 1 ? 7.65 : kind == 2 ? 4.0 : 9.0;
        QCOMPARE(cartOrder().totalPrice.value_or(-1), expectedTotal);
    }

    void percentageLabelsBecomeFractions_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("fraction");
        // The number in the label is divided by 100, with or without a blank before the sign, and
        // written without trailing zeros: "10 %" gives "0.1" and not "0.10".
        QTest::newRow("15%") << "15%" << 15.0 << "0.15";
        QTest::newRow("10 %") << "10 %" << 10.0 << "0.1";
        QTest::newRow("12.5%") << "12.5%" << 12.5 << "0.125";
        // A label that is no number falls back to the percentage the discount carries.
        QTest::newRow("Happy hour") << "Happy hour" << 20.0 << "0.2";
    }

    void percentageLabelsBecomeFractions()
    {
        QFETCH(QString, label);
        QFETCH(double, amount);
        QFETCH(QString, fraction);
        DiscountTypeModel discount;
        discount.type = discount_type::percentage;
        discount.text = label;
        discount.amount = amount;
        QCOMPARE(order_settings::discountFractionText(discount), fraction);
    }

    void discountListLoadsAndResetForgetsItLater()
    {
        peer.drive(store().getDiscounts());
        QVERIFY(store().discount());
        QVERIFY(store().discount()->discountOnTotalOrder);
        // The two entries are the discounts maria may give, 10 % and 5 EUR; with another login the
        // number may differ.
        QCOMPARE(store().discount()->discountTypes.size(), size_t(2));
        expectIdle();

        // A failed reload keeps the list.
        QVERIFY(peer.backend.force(Json{{"Path", "Discount/AskDiscountList"}, {"Status", 500}}));
        peer.drive(store().getDiscounts());
        QVERIFY(store().discount());

        // The task is kept and not driven to its end, so the state in the middle of its wait can
        // be looked at. The three flags must be up as soon as the call returns.
        auto reset = store().resetDiscounts();
        QVERIFY(store().isServiceRequestLoading() && store().isLoading() && orders().loadingOrder());
        // The wait is 50 ms: after 49 the list must still be there, and the one millisecond that
        // follows makes 50 and completes the task. Changing the delay in the store means changing
        // both steps.
        peer.clock()->advance(std::chrono::milliseconds(49));
        QVERIFY(store().discount());
        peer.clock()->advance(std::chrono::milliseconds(1));
        QVERIFY(reset.isReady());
        QCOMPARE(store().discount(), std::nullopt);
        // The flags stay for the setOrderDiscount that follows.
        QVERIFY(store().isServiceRequestLoading() && store().isLoading());
        // No setOrderDiscount follows in this test, so the flags that the reset left up are put
        // back by hand.
        orders().setIsLoadingOrder(false);
        store().changeRequest();
        store().write_isLoading(false);
    }

    void customerSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");  // "" when nothing is sent
        QTest::addColumn<QStringList>("found");
        // Two characters are too few for a search: nothing is sent and the customers already
        // listed stay. Three are enough.
        QTest::newRow("two characters") << "Pa" << "" << QStringList{"kept"};
        QTest::newRow("three characters") << "Sch" << "Customer/GetByText/Sch" << QStringList{"c-3"};
        // The text has to stay a single path segment: the slash becomes %2F, the blank %20 and the
        // question mark %3F. Unescaped, the slash would start a new segment and the question mark
        // a query. The search finds nobody, so the old list gives way to an empty one.
        QTest::newRow("path characters") << "a/b c?" << "Customer/GetByText/a%2Fb%20c%3F" << QStringList{};
    }

    void customerSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QStringList, found);
        CustomerModel kept;
        kept.id = QStringLiteral("kept");
        store().write_customers(std::vector<CustomerModel>{kept});
        // Raised by hand so that the short text is tested too: the flag has to come down even when
        // no request is sent.
        store().write_isServiceRequestLoading(true);

        peer.drive(store().getCustomer(text));
        QVERIFY(!store().isServiceRequestLoading());
        // The whole record is compared, so one request too many fails as well as a wrong path.
        QCOMPARE(peer.requestLines(), path.isEmpty() ? QStringList() : QStringList{QStringLiteral("GET ") + path});
        QStringList ids;
        for (const auto &customer : store().customers().value_or(std::vector<CustomerModel>{}))
            ids << customer.id.value_or(QString());
        QCOMPARE(ids, found);
    }

    void taxRegistryLookup()
    {
        peer.drive(store().getDataFromAade(QStringLiteral("094014201")));
        QVERIFY(store().aadeInfo());
        QCOMPARE(store().aadeInfo()->afm, QStringLiteral("094014201"));
        // Unknown, and with path characters: sent as one segment, and the last answer stays.
        peer.drive(store().getDataFromAade(QStringLiteral("a/b c?")));
        QVERIFY(peer.requestLines().contains(QStringLiteral("GET Aade/GetAadeInfo/a%2Fb%20c%3F")));
        QCOMPARE(store().aadeInfo()->afm, QStringLiteral("094014201"));
        QVERIFY(!store().isServiceRequestLoading());
        // A failed lookup keeps the last answer, so this call is what empties it.
        store().clearAadeInfo();
        QCOMPARE(store().aadeInfo(), std::nullopt);
    }

    void customerFromTheForm_data()
    {
        QTest::addColumn<QVariantMap>("form");
        QTest::addColumn<QString>("customerType");
        QTest::addColumn<bool>("update");
        // Only the keys named in a row are checked; the rest of the customer may be anything.
        QTest::addColumn<QString>("expected");  // the saved customer's JSON, in part: key=value;...

        // A street number and a country do not make an address: without a street name, none is
        // created.
        const QVariantMap street{{"firstName", "Ana"}, {"lastName", "Ruiz"}, {"streetNo", "12"}, {"addressName", ""}, {"country", "Spain"}};
        QTest::newRow("individual without last name") << QVariantMap{{"firstName", "Ana"}} << "individual" << false
                                                      << "FirstName=Ana;LastName=;IsCompany=false;addresses=none;invoice=none;Id=none";
        // A company has its name saved as LastName, and gets invoice details as well, which an
        // individual does not.
        QTest::newRow("company without last name") << QVariantMap{{"companyName", "Blue Sea"}, {"afm", "801234560"}} << "company" << false
                                                   << "LastName=Blue Sea;IsCompany=true;addresses=none;invoice=Blue Sea/801234560/street:";
        QTest::newRow("street without its name") << street << "individual" << false << "addresses=none";
        // The invoice address is more lenient than the customer's own: it keeps street number 12
        // without a street name. The form has no afm, hence nothing between the two slashes.
        QTest::newRow("company, street without its name")
            << QVariantMap{{"companyName", "Blue Sea"}, {"streetNo", "12"}} << "company" << false << "addresses=none;invoice=Blue Sea//street:12";
        // The expected text is read as id/number/street/country/primary/active/latitude,longitude.
        // The address is made primary and active, with both coordinates at 0, although the form
        // gives none of these.
        QTest::newRow("full address")
            << QVariantMap{{"lastName", "Ruiz"}, {"streetNo", "12"}, {"addressName", "Gran Via"}, {"country", "Spain"}, {"addressId", "a-1"}}
            << "individual" << false << "addresses=a-1/12/Gran Via/Spain/primary/active/0,0;invoice=none";
        QTest::newRow("update keeps the id") << QVariantMap{{"id", "c-3"}, {"lastName", "Schmidt"}} << "individual" << true << "Id=c-3";
        // The id in the form counts only for an update; otherwise it is dropped, so that saving a
        // new customer cannot overwrite an existing one.
        QTest::newRow("a new one never has one") << QVariantMap{{"id", "c-3"}, {"lastName", "Schmidt"}} << "individual" << false << "Id=none";
        QTest::newRow("invoice wanted") << QVariantMap{{"hasInvoice", "true"}} << "individual" << false << "HasInvoice=true";
        // Only the exact text "true" switches the invoice on; "True" counts as false.
        QTest::newRow("other truth texts") << QVariantMap{{"hasInvoice", "True"}} << "individual" << false << "HasInvoice=false";
    }

    void customerFromTheForm()
    {
        QFETCH(QVariantMap, form);
        QFETCH(QString, customerType);
        QFETCH(bool, update);
        QFETCH(QString, expected);
        const CustomerModel customer = order_settings::customerFromForm(form, customerType, update);
        const Json saved = customer.toJson();
        // Absent or unreadable fields show as "none", which is not the same as an empty text: the
        // first row expects LastName to be present and empty.
        const auto text = [&](const char *key) { return json::textAt(saved, key).value_or(QStringLiteral("none")); };
        for (const QString &entry : expected.split(u';')) {
            const QString key = entry.section(u'=', 0, 0);
            // Takes everything after the first equals sign, so an expected value may contain one
            // itself.
            const QString want = entry.section(u'=', 1);
            QString got;
            if (key == u"addresses") {
                if (!customer.customerAddresses) {
                    got = QStringLiteral("none");
                } else {
                    QCOMPARE(customer.customerAddresses->size(), size_t(1));
                    const auto &a = customer.customerAddresses->front();
                    // The first arg call fills %1 to %6 together; the two numbers after it go to
                    // the lowest marks left, %7 and %8.
                    got = QStringLiteral("%1/%2/%3/%4/%5/%6/%7,%8")
                              .arg(a.id.value_or(QString()), a.streetNo, a.addressName, a.country,
                                   a.isPrimary ? QStringLiteral("primary") : QStringLiteral("-"),
                                   a.active ? QStringLiteral("active") : QStringLiteral("-"))
                              .arg(a.latitude)
                              .arg(a.longtitude);
                }
            } else if (key == u"invoice") {
                got = !customer.customerInvoiceInfo ? QStringLiteral("none")
                                                    : customer.customerInvoiceInfo->companyName + u'/' + customer.customerInvoiceInfo->afm
                                                          + QStringLiteral("/street:") + customer.customerInvoiceInfo->address.streetNo;
            } else if (key == u"IsCompany" || key == u"HasInvoice") {
                got = saved[key.toStdString()].get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
            } else {
                // The Latin-1 bytes are a temporary that lives until the end of this statement,
                // long enough for the lookup inside text().
                got = text(key.toLatin1().constData());
            }
            QCOMPARE(got, want);
        }
    }

    void aSaveFromTheReceiptsPageConvertsTheReceipt()
    {
        app().write_mode(QStringLiteral("Receipts"));
        const QVariantMap form{{"firstName", "Eva"}, {"lastName", "Lind"}, {"mobile", "6900000001"}};
        // The last argument names the receipt the customer is for. The task's result says whether
        // the customer was saved.
        const bool saved = peer.drive(store().createCustomer(form, QStringLiteral("individual"), QStringLiteral("r-1")));
        QVERIFY(saved);
        QVERIFY(peer.settle());
        expectIdle();
        const Json created = peer.bodiesOf("POST", "Customer/Save");
        QCOMPARE(created.size(), size_t(1));
        // A new customer may go out without an Id or with a null one; an actual id would make it
        // an update.
        QVERIFY(!created[0].contains("Id") || created[0]["Id"].is_null());
        // No table is chosen, so there is no order to link the customer to; the receipt is
        // converted instead.
        QVERIFY(peer.bodiesOf("POST", "Customer/AssignCustomerToOrder").empty());
        const Json converted = peer.bodiesOf("POST", "Payment/ChangeReceiptType");
        QCOMPARE(converted.size(), size_t(1));
        QCOMPARE(json::textAt(converted[0], "ReceiptId"), std::optional<QString>(QStringLiteral("r-1")));
        const std::optional<QString> newId = json::textAt(converted[0], "CustomerId");
        // The conversion must use the id the back end gave the new customer, which is known only
        // from the answer to the save. So the save has to finish first.
        QVERIFY(newId && newId->startsWith(u"c-") && *newId != u"c-1");
        QCOMPARE(store().actionMessage(), std::optional<QString>(QStringLiteral("Ο πελάτης δημιουργήθηκε με επιτυχία")));
        // Converting a receipt leaves this flag down, while the dine-in save in the next test
        // raises it.
        QVERIFY(!store().shouldRefresh());
    }

    void aDineInSaveLinksTheCustomerToTheOrder()
    {
        QVERIFY(peer.chooseTable(smallTable));
        QVERIFY(peer.clearRequests());
        const QVariantMap form{{"id", "c-3"}, {"firstName", "Maria"}, {"lastName", "Schmidt"}};
        // There is no receipt, and true marks an update, so c-3 goes out as the customer's Id and
        // the same id is then linked to the order.
        QVERIFY(peer.drive(store().createCustomer(form, QStringLiteral("individual"), std::nullopt, true)));
        QVERIFY(store().shouldRefresh());
        QCOMPARE(json::textAt(peer.bodiesOf("POST", "Customer/Save")[0], "Id"), std::optional<QString>(QStringLiteral("c-3")));
        const Json linked = peer.bodiesOf("POST", "Customer/AssignCustomerToOrder");
        QCOMPARE(linked.size(), size_t(1));
        QCOMPARE(json::textAt(linked[0], "CustomerId"), std::optional<QString>(QStringLiteral("c-3")));
        // Read without a settle() in between, so the table store must already hold the link when
        // the save reports success.
        QCOMPARE(tables().selectedTableData()->dineInOrder->customerId, std::optional<QString>(QStringLiteral("c-3")));
        // The flag stays up until whoever acted on it calls this.
        store().setShouldRefresh();
        QVERIFY(!store().shouldRefresh());
    }

    void aRefusedSaveSaysTheUserExists()
    {
        QVERIFY(peer.backend.force(Json{{"Path", "Customer/Save"}, {"Status", 409}, {"Body", {{"ErrorCode", "CustomerAlreadyExists"}}}}));
        // A receipt is passed on purpose: after a successful save it would be converted, so the
        // missing request below shows that the refusal ended the chain.
        const bool saved = peer.drive(store().createCustomer({{"lastName", "Papas"}}, QStringLiteral("individual"), QStringLiteral("r-1")));
        QVERIFY(!saved);
        expectNotice(Lang::current().alert_user_exists(), "error", 4000);
        expectIdle();
        QVERIFY(peer.bodiesOf("POST", "Payment/ChangeReceiptType").empty());
        QCOMPARE(store().actionMessage(), std::nullopt);
    }

    void takeawayLinkNamesTheOrderAndUnlinkKeepsTheName_data()
    {
        QTest::addColumn<bool>("isCompany");
        QTest::addColumn<QString>("callName");
        // A company is called by its last name alone, a person by last name and then first name:
        // Schmidt and Maria give "Schmidt Maria".
        QTest::newRow("company") << true << "Blue Sea Travel";
        QTest::newRow("person") << false << "Schmidt Maria";
    }

    void takeawayLinkNamesTheOrderAndUnlinkKeepsTheName()
    {
        QFETCH(bool, isCompany);
        QFETCH(QString, callName);
        fillCart();
        CustomerModel customer;
        customer.id = isCompany ? QStringLiteral("c-4") : QStringLiteral("c-3");
        customer.isCompany = isCompany;
        customer.firstName = isCompany ? QString() : QStringLiteral("Maria");
        customer.lastName = isCompany ? QStringLiteral("Blue Sea Travel") : QStringLiteral("Schmidt");

        peer.drive(store().assignCustomer(customer));
        QVERIFY(peer.settle());
        expectIdle();
        QVERIFY(!orders().loadingOrder());
        QCOMPARE(cartOrder().customerId, customer.id);
        QCOMPARE(cartOrder().takeAwayData->callName, std::optional<QString>(callName));
        // In takeaway the link exists in the cart itself, so no assignment is sent, neither here
        // nor when it is undone.
        QVERIFY(peer.bodiesOf("POST", "Customer/AssignCustomerToOrder").empty());

        // Unlinking must clear both the id and the customer held in the cart, but not the call
        // name, which stays with the order.
        peer.drive(store().unlinkCustomer());
        QVERIFY(peer.settle());
        QCOMPARE(cartOrder().customerId, std::nullopt);
        QCOMPARE(cartOrder().customer, std::nullopt);
        QCOMPARE(cartOrder().takeAwayData->callName, std::optional<QString>(callName));
        QVERIFY(peer.bodiesOf("POST", "Customer/AssignCustomerToOrder").empty());
    }

    void dineInLinkAndUnlink()
    {
        QVERIFY(peer.chooseTable(smallTable));
        CustomerModel customer;
        customer.id = QStringLiteral("c-1");
        // With a receipt id given, one call does two things: it links the customer to the table's
        // order and converts the receipt to the same customer.
        peer.drive(store().assignCustomer(customer, QStringLiteral("r-7")));
        QVERIFY(peer.settle());
        QCOMPARE(tables().selectedTableData()->dineInOrder->customerId, std::optional<QString>(QStringLiteral("c-1")));
        QCOMPARE(json::textAt(peer.bodiesOf("POST", "Payment/ChangeReceiptType")[0], "CustomerId"),
                 std::optional<QString>(QStringLiteral("c-1")));

        QVERIFY(peer.clearRequests());
        peer.drive(store().unlinkCustomer());
        QVERIFY(peer.settle());
        expectIdle();
        const Json unlinked = peer.bodiesOf("POST", "Customer/AssignCustomerToOrder");
        QCOMPARE(unlinked.size(), size_t(1));
        // Unlinking uses the same request as linking, with CustomerId as null. The key has to be
        // sent, as null is what removes the link.
        QVERIFY(unlinked[0]["CustomerId"].is_null());
        // No customer may come back as an absent id or an empty one; both are accepted.
        QCOMPARE(tables().selectedTableData()->dineInOrder->customerId.value_or(QString()), QString());
    }

    void toStringListsTheFieldsInOrder()
    {
        const QString text = store().toString();
        QStringList names;
        // Splits on a comma followed by a line break and takes the name before the first colon, so
        // commas or colons inside a value do no harm.
        for (const QString &entry : text.split(QStringLiteral(",\n")))
            names << entry.section(u':', 0, 0).trimmed();
        // The extra parentheses keep the commas of the list from being read as separate macro
        // arguments.
        QCOMPARE(names, (QStringList{"isServiceRequestLoading", "isLoading", "shouldRefresh", "persons", "type", "customers", "aadeInfo",
                                     "actionMessage", "benchPlateOrders", "discount"}));
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include below belongs to it: a
// Q_OBJECT class defined in a .cpp file needs its generated code included there.
QTEST_GUILESS_MAIN(TestOrderSettingsStore)
#include "tst_order_settings_store.moc"
