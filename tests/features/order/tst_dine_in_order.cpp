// A table's lines through the order and product stores against the sample back end: adding,
// editing, copying, removing and placing them, and the supervisor's permission round trip.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/dialog_host.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/backend_calls.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// An absent list and an empty one both give an empty result. A line without a cart id still adds
// an empty string, so the result has one entry for each line, in the order's own sequence.
QStringList cartIdsOf(const std::optional<std::vector<OrderProductModel>> &lines)
{
    QStringList ids;
    // value_or returns a new vector by value, and the range-for keeps that temporary alive until
    // the loop ends.
    for (const auto &line : lines.value_or(std::vector<OrderProductModel>{}))
        ids.append(line.cartId.value_or(QString()));
    return ids;
}

} // namespace

// The tests call the stores as the pages would and then check three places: the stores' state, the
// requests the back end recorded, and the lines the back end now holds. The server runs for the
// whole class, while its data and the stores are renewed before each test, so a test must build
// the state it needs itself.
class TestDineInOrder : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // Started once in initTestCase() and put back to its sample data in init(). Its log of
    // requests keeps growing within a test, so a test that counts requests clears the log just
    // before the action it measures.
    SampleBackend backend;

    // The four accessors look their store up at each call instead of keeping a reference in a
    // member, so nothing here holds on to a store across the registry reset in init().
    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }
    ProductViewModel &products() { return Locator::get<ProductViewModel>(); }

    // init() logs in with the default PIN, so a test that wants other rights calls this again and
    // replaces that login. By default a failed QVERIFY leaves just this helper, and the calling
    // test goes on to its next line.
    void logIn(const QString &pin = QStringLiteral("1111"))
    {
        QVERIFY(store_driving::logInWithCatalogue(backend.baseUrl(), pin));
        QVERIFY(Locator::get<ProductCategoryViewModel>().productList());
    }

    // The waiter taps a table: it is chosen, its record and its lines are loaded.
    void openTable(const QString &tableId)
    {
        // The selection has to come first, because the two loads take no table id and work on
        // whichever table is chosen. The record is checked here since the tests later dereference
        // selectedTableData() without asking.
        tables().write_selectedTable(tableId);
        QCoro::waitFor(tables().loadSelectedTableData());
        QVERIFY(tables().selectedTableData());
        QCoro::waitFor(orders().getOrder());
        settle();
    }

    // Lets the reloads an action started without waiting reach their end.
    void settle()
    {
        // QTRY_VERIFY runs the event loop until the flags are down, so network answers and
        // coroutines keep moving while the test waits.
        QTRY_VERIFY(!orders().loadingOrder() && !orders().isLoading() && !tables().isServiceRequestLoading());
        // One reload may start another, with the flags down for a moment in between. The 20 ms of
        // event loop let such a follow-up begin, and the second check then waits for it.
        QTest::qWait(20);
        QTRY_VERIFY(!orders().loadingOrder() && !tables().isServiceRequestLoading());
    }

    // Null means the table has no unsent order in the store, which the tests take as the sign that
    // a placement went through. The pointer leads into the store's own data, so it is fetched
    // again after an action and not kept across it.
    const OrderModel *local(const QString &tableId) { return orders().currentOrderOf(tableId); }

    // Requests of `method` to `path` recorded since the last clear.
    Json requestsTo(const QString &path, const char *method = "POST")
    {
        // Starts as an array and not as null JSON, so no match gives an empty list. Both the path
        // and the method must match exactly, and the found requests stay in the order the back end
        // recorded them.
        Json found = Json::array();
        for (const auto &request : backend.requests()) {
            if (json::textAt(request, "Path") == path && json::textAt(request, "Method") == QLatin1String(method))
                found.push_back(request);
        }
        return found;
    }

    // The back end's line of `tableId` with `cartId`, or null JSON.
    Json backEndLine(const QString &tableId, const QString &cartId)
    {
        // The table is fetched afresh through the service, past the stores, so the result shows
        // what the back end holds and not what a store still remembers.
        auto table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
        // Null JSON covers three cases: the table could not be fetched, it has no order, or its
        // order has no such line. A cancelled line is different: it is still found, with a
        // quantity of 0.
        if (!table || !table->dineInOrder)
            return nullptr;
        const OrderProductModel *line = order_lines::lineWithCartId(table->dineInOrder->orderProducts, cartId);
        return line ? line->toJson() : Json(nullptr);
    }

    // The first sent line of the chosen table's back-end order.
    OrderProductModel firstSentLine()
    {
        // The table must be open and have an order with lines, as nothing is checked on the way.
        // The line is returned as a copy, so it outlives the reload that replaces the record.
        for (const auto &line : *tables().selectedTableData()->dineInOrder->orderProducts) {
            if (line.orderProductStatus == order_product_status::sent)
                return line;
        }
        // Without a sent line the result is an empty model whose cart id is unset. The callers
        // dereference that id at once, so they rely on the sample tables t-1 and t-4 having a sent
        // line.
        return {};
    }

private slots:
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        // The order matters: the back end's data is reset before the stores, and the login comes
        // last, so the catalogue it loads belongs to the fresh data and lands in the fresh stores.
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        // A minute is far above the delays forced in these tests, 300 and 400 ms, so a delayed
        // answer arrives late instead of ending as a timeout.
        network_access::setTransferTimeoutMs(60'000);
        logIn();
    }

    // A reload still under way when a test ends would otherwise run into the resets of the next
    // init().
    void cleanup() { settle(); }

    // ---- Adding -------------------------------------------------------------------------------

    void aQuickAddMakesAPricedUnsentLine()
    {
        openTable(QStringLiteral("v-3"));  // a free table
        QVERIFY(backend.clearRequests());
        // With neither a size nor the other optional argument given, the store has to choose for
        // itself, which is why the size is checked below.
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-fries"), std::nullopt, std::nullopt));
        settle();
        const OrderModel *order = local(QStringLiteral("v-3"));
        QVERIFY(order && order->orderProducts && order->orderProducts->size() == 1);
        QCOMPARE(order->offline, false);
        QCOMPARE(order->orderOrigin, order_origin::dineIn);
        QCOMPARE(order->orderStatus, order_status::open);
        QCOMPARE(order->language, 2);
        QCOMPARE(order->dineInData->numberOfPersons, 0);
        const OrderProductModel &line = order->orderProducts->front();
        QCOMPARE(line.orderProductStatus, order_product_status::newLine);
        QCOMPARE(line.quantity, 1);
        // The cart id is a random UUID made on this side, so an unsent line can be addressed
        // before the back end has given it an id of its own.
        QCOMPARE(QUuid::fromString(*line.cartId).version(), QUuid::Random);
        QCOMPARE(line.orderTypeId, QStringLiteral("ot-dinein"));
        QCOMPARE(line.productSizeId, QStringLiteral("ps-fries-small"));  // the first size
        QCOMPARE(line.dineInOrderProductData->plateOrder, 0);
        QVERIFY(line.tmpPrice && *line.tmpPrice > 0);
        // One add costs exactly one pricing request. The line's price comes from that answer.
        QCOMPARE(requestsTo(QStringLiteral("Takeaway/PricingOrderProduct")).size(), 1u);
        QCOMPARE(cartIdsOf(orders().orderProducts()), QStringList{*line.cartId});
        // With a single line of quantity 1, the item count is 1 and the order's total is that
        // line's price.
        QCOMPARE(orders().totalTableItems(), 1);
        QCOMPARE(orders().calculateDineInOrder(), *line.tmpPrice);
    }

    // One more goes only into the same unsent line.
    void oneMoreGoesIntoTheSameLineOnly_data()
    {
        // Names the one field in which the held line is made to differ before the second add. The
        // other column is the number of lines expected afterwards: 1 if the add was merged, 2 if
        // it made a line of its own.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("lines");
        QTest::newRow("the same line") << "" << 1;
        QTest::newRow("another size") << "size" << 2;
        QTest::newRow("a line with comments") << "comments" << 2;
        QTest::newRow("a line with a tag") << "tag" << 2;
        QTest::newRow("a line of another course") << "course" << 2;
        QTest::newRow("a line with extras") << "extras" << 2;
        QTest::newRow("a line of another order type") << "orderType" << 2;
        QTest::newRow("a weighed line") << "weight" << 2;
        QTest::newRow("a sent line") << "sent" << 2;
    }

    void oneMoreGoesIntoTheSameLineOnly()
    {
        QFETCH(QString, change);
        QFETCH(int, lines);
        openTable(QStringLiteral("v-3"));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-fries"), std::nullopt, std::nullopt));
        settle();
        // Copied out as a string, because the edit and the second add below change the list the
        // line lives in.
        const QString first = *local(QStringLiteral("v-3"))->orderProducts->front().cartId;
        // At most one of these conditions holds in a row. The first row's empty change matches
        // none of them, so that line stays as it was added and remains open to merging.
        orders().updateTableLine(first, [&](OrderProductModel &line) {
            if (change == "size") line.productSizeId = QStringLiteral("ps-fries-large");
            if (change == "comments") line.comments = QStringLiteral("crispy");
            if (change == "tag") line.tagText = QStringLiteral("seat 2");
            if (change == "course") line.dineInOrderProductData->plateOrder = 2;
            // A single default-made extra is enough, since having an extra at all must keep the
            // lines apart.
            if (change == "extras") line.orderProductModifiers = std::vector<OrderProductModifiersModel>(1);
            if (change == "orderType") line.orderTypeId = QStringLiteral("ot-takeaway");
            if (change == "weight") line.weight = 0.25;
            if (change == "sent") line.orderProductStatus = order_product_status::sent;
        });
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-fries"), std::nullopt, std::nullopt));
        settle();
        const auto &held = *local(QStringLiteral("v-3"))->orderProducts;
        QCOMPARE(int(held.size()), lines);
        // When merged, the held line goes from 1 to 2. Otherwise it stays in front at 1 and the
        // new line follows it.
        QCOMPARE(held.front().quantity, lines == 1 ? 2 : 1);
    }

    // Normally the order type comes from the initial data's order origins. With those taken away
    // the first entry of the table's own list decides, so putting ot-takeaway before ot-dinein
    // gives a takeaway line even at a table.
    void aQuickAddWithoutOrderOriginsTakesTheTablesOrderType()
    {
        InitialDataModel data = *app().initialData();
        data.orderOrigins.reset();
        app().write_initialData(data);
        openTable(QStringLiteral("t-1"));
        TableModel record = *tables().selectedTableData();
        record.orderTypeIds = QStringList{QStringLiteral("ot-takeaway"), QStringLiteral("ot-dinein")};
        tables().write_selectedTableData(record);
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        QCOMPARE(local(QStringLiteral("t-1"))->orderProducts->front().orderTypeId, QStringLiteral("ot-takeaway"));
    }

    void aFailedPriceKeepsTheLineAndItsLastPrice()
    {
        openTable(QStringLiteral("v-3"));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        settle();
        // The price while the quantity is 1, kept by value to compare with after the failures.
        const double priced = *local(QStringLiteral("v-3"))->orderProducts->front().tmpPrice;
        // Two forced failures cover exactly the two adds below: the second bread, whose line
        // already has a price, and the cola, which has none yet.
        QVERIFY(backend.force(Json{{"Path", "Takeaway/PricingOrderProduct"}, {"Status", 500}, {"Times", 2}}));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-cola"), std::nullopt, std::nullopt));
        settle();
        const auto &held = *local(QStringLiteral("v-3"))->orderProducts;
        QCOMPARE(held.size(), 2u);
        QCOMPARE(held[0].quantity, 2);
        // The quantity went up to 2 although pricing failed, and the line still carries the amount
        // it got for one piece.
        QCOMPARE(held[0].tmpPrice, priced);
        QVERIFY(!held[1].tmpPrice);
        // A line without a price adds nothing to the total, so bread at its old price plus the
        // unpriced cola gives just the bread's price.
        QCOMPARE(orders().calculateDineInOrder(), priced);
    }

    // ---- Editing and copying sent lines ---------------------------------------------------------

    void copyingASentLineLeavesTheRecordAsItWas()
    {
        openTable(QStringLiteral("t-1"));
        // A full copy of the record, so that a change made to the sent line through the store
        // would show up in the comparison at the end.
        const TableModel before = *tables().selectedTableData();
        const OrderProductModel sent = firstSentLine();
        QCoro::waitFor(orders().copyExistingProduct(*sent.cartId));
        settle();
        const auto &held = *local(QStringLiteral("t-1"))->orderProducts;
        // The table had no unsent order, so the copy starts one and is alone in it. The sent lines
        // are not brought along, unlike when a sent line is edited.
        QCOMPARE(held.size(), 1u);
        QCOMPARE(held[0].productId, sent.productId);
        QCOMPARE(held[0].quantity, 1);
        QCOMPARE(held[0].orderProductStatus, order_product_status::newLine);
        // Without an id and with a new cart id the copy is a line of its own. Keeping either would
        // tie it to the line already sent.
        QVERIFY(!held[0].id && held[0].cartId != sent.cartId);
        QCOMPARE(held[0].orderProductModifiers, sent.orderProductModifiers);
        const OrderProductModel *still = order_lines::lineWithCartId(tables().selectedTableData()->dineInOrder->orderProducts, *sent.cartId);
        QCOMPARE(*still, *order_lines::lineWithCartId(before.dineInOrder->orderProducts, *sent.cartId));
    }

    // An edited sent line travels zeroed in the table's order taken from the back end, beside
    // its edited copy; placing it cancels the one and sends the other.
    void anEditedSentLineIsReplacedWhenPlaced()
    {
        openTable(QStringLiteral("t-1"));
        const OrderProductModel sent = firstSentLine();
        // In edit mode the cart id names the line to work on. The product store takes a copy of
        // it, and the setters that follow change that copy.
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("edit"), *sent.productId, sent.cartId)));
        QCOMPARE(products().cartProduct()->cartId, sent.cartId);
        products().setComments(QStringLiteral("no onions"));
        // The copy is the product store's own: the table's record is untouched.
        QVERIFY(order_lines::lineWithCartId(tables().selectedTableData()->dineInOrder->orderProducts, *sent.cartId)->comments
                != QStringLiteral("no onions"));
        // Hands the edited copy from the product store to the order store, which leaves the
        // product store without a line.
        QCoro::waitFor(orders().updateEditedProductDineIn());
        settle();
        QVERIFY(!products().cartProduct());
        const OrderModel *order = local(QStringLiteral("t-1"));
        // The same id shows that the local order was built from the table's existing order, so
        // placing it updates that order and does not open a second one.
        QCOMPARE(order->id, tables().selectedTableData()->dineInOrder->id);
        QCOMPARE(order_lines::lineWithCartId(order->orderProducts, *sent.cartId)->quantity, 0);
        // Taken by value because the placement below removes the local order that holds it.
        const OrderProductModel copy = order->orderProducts->back();
        QCOMPARE(copy.comments, QStringLiteral("no onions"));
        QCOMPARE(copy.orderProductStatus, order_product_status::newLine);
        QVERIFY(!copy.id && copy.cartId != sent.cartId);

        QCoro::waitFor(orders().placeOrder());
        settle();
        QVERIFY(!local(QStringLiteral("t-1")));
        QCOMPARE(json::textAt(backEndLine(QStringLiteral("t-1"), *copy.cartId), "Comments"), QStringLiteral("no onions"));
        // The cancelled original remains in the back end's order with quantity 0, beside the new
        // line that carries the comment.
        QVERIFY(backEndLine(QStringLiteral("t-1"), *sent.cartId)["Quantity"] == 0);
    }

    // ---- Removing -------------------------------------------------------------------------------

    void removingUnsentLinesAsksNothingOfTheBackEnd()
    {
        openTable(QStringLiteral("t-1"));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        settle();
        const QString unsent = *local(QStringLiteral("t-1"))->orderProducts->front().cartId;
        // Cleared after the add, so that the check below sees the removal's requests alone.
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(orders().removeSelectedFromCart({unsent}));
        settle();
        QVERIFY(requestsTo(QStringLiteral("DineIn/Order")).empty());
        // Taking out the last unsent line leaves the local order in place with an empty list,
        // whereas a placement removes the order altogether.
        QVERIFY(local(QStringLiteral("t-1"))->orderProducts->empty());
        QVERIFY(!cartIdsOf(orders().orderProducts()).contains(unsent));
    }

    void removingSentLines_data()
    {
        // The status the cancel meets. 400 is forced in the test, while 200 and 403 are the sample
        // back end's own answers and depend on the PIN used.
        QTest::addColumn<QString>("answer");
        QTest::newRow("taken") << "200";
        QTest::newRow("refused as malformed") << "400";
        QTest::newRow("refused for want of the right") << "403";
    }

    void removingSentLines()
    {
        QFETCH(QString, answer);
        if (answer == "403")
            logIn(QStringLiteral("2222"));  // a waiter without the right
        openTable(QStringLiteral("t-1"));
        const OrderProductModel sent = firstSentLine();
        // The item counter follows what the back end holds once the cancel is through: it stayed
        // at the old count after a supervisor's delete until the page changed.
        const int items = orders().totalTableItems();
        // The item counter counts pieces and not lines, so the whole quantity must go: with 5
        // items on the table and a cancelled line of 2, it has to show 3.
        const int cancelled = sent.quantity.value_or(0);
        QVERIFY(cancelled > 0);
        // Selected beforehand so that the test can see the selection emptied, which must happen
        // whichever way the back end answers.
        orders().write_selectedCartItems({*sent.cartId});
        if (answer == "400")
            QVERIFY(backend.force(Json{{"Path", "DineIn/Order"}, {"Status", 400}, {"Body", {{"ErrorCode", "Invalid"}}}}));
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(orders().removeSelectedFromCart({*sent.cartId}));
        settle();
        const Json sentRequests = requestsTo(QStringLiteral("DineIn/Order"));
        QCOMPARE(sentRequests.size(), 1u);
        // The cancel carries just the line concerned, with quantity 0, and not the rest of the
        // table's order.
        QCOMPARE(sentRequests.at(0)["Body"]["OrderProducts"].size(), 1u);
        QVERIFY(sentRequests.at(0)["Body"]["OrderProducts"].at(0)["Quantity"] == 0);
        QVERIFY(orders().selectedCartItems().isEmpty());
        if (answer == "200") {
            QVERIFY(!orders().needAccess() && !orders().pendingOrder());
            QVERIFY(backEndLine(QStringLiteral("t-1"), *sent.cartId)["Quantity"] == 0);
            QCOMPARE(orders().totalTableItems(), items - cancelled);
        } else if (answer == "400") {
            // A malformed request is not a question of rights, so no PIN is asked for and nothing
            // is kept to send again. The waiter gets the general error message for four seconds
            // and the count stays as it was.
            QVERIFY(!orders().needAccess() && !orders().pendingOrder());
            QCOMPARE(orders().totalTableItems(), items);
            QCOMPARE(app().snackMessage()->message, Lang::current().error_action());
            QCOMPARE(app().snackMessage()->duration, 4000);
        } else {
            QVERIFY(orders().needAccess());
            QCOMPARE(orders().accessType(), QStringLiteral("removeItem"));
            // The refused request is held here so that it can be repeated once a supervisor has
            // agreed.
            QVERIFY(orders().pendingOrder());
            // A supervisor's PIN sends it again, once, under the supervisor's token.
            QVERIFY(backend.clearRequests());
            // Logging in for this purpose grants the one request and leaves the waiter logged in,
            // as the placement at the end of this branch shows.
            QVERIFY(QCoro::waitFor(app().login(QStringLiteral("requestAccess"), QStringLiteral("9999"))));
            settle();
            const Json resent = requestsTo(QStringLiteral("DineIn/Order"));
            QCOMPARE(resent.size(), 1u);
            QCOMPARE(json::textAt(resent.at(0), "UserId"), QStringLiteral("u-eleni"));  // the supervisor
            // The supervisor's token is kept in both stores and must be gone from both, or later
            // requests would go out under the supervisor's name.
            QVERIFY(!orders().tempToken() && !app().permissionToken());
            QVERIFY(!orders().needAccess() && !orders().pendingOrder());
            QVERIFY(backEndLine(QStringLiteral("t-1"), *sent.cartId)["Quantity"] == 0);
            QCOMPARE(orders().totalTableItems(), items - cancelled);
            // The next placement goes out under the waiter's own token.
            QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
            QVERIFY(backend.clearRequests());
            QCoro::waitFor(orders().placeOrder());
            settle();
            QCOMPARE(json::textAt(requestsTo(QStringLiteral("DineIn/Order")).at(0), "UserId"), QStringLiteral("u-nikos"));
        }
    }

    // A DELETE of sent lines without the right asks for a supervisor's PIN, and the PIN entry
    // opens without the login error left from before.
    void aDeleteWithoutTheRightOpensThePinEntryClean()
    {
        logIn(QStringLiteral("2222"));  // a waiter without the right
        openTable(QStringLiteral("t-1"));
        const OrderProductModel sent = firstSentLine();
        // Planted as a leftover of an earlier failed login, which the opening of the PIN entry has
        // to clear.
        app().write_authError(QStringLiteral("Wrong PIN"));
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(orders().deleteSelectedLines({*sent.cartId}));
        settle();
        QVERIFY(orders().needAccess());
        QCOMPARE(orders().accessType(), QStringLiteral("removeItem"));
        QVERIFY(!app().authError());
        // This way of deleting asks for the right before it sends anything, so the order path sees
        // no request. removeSelectedFromCart() by contrast sends the cancel and reacts to the
        // refusal.
        QCOMPARE(requestsTo(QStringLiteral("DineIn/Order")).size(), 0u);
    }

    // The last line of the order cancelled ("Id" ""): back to the table plan, selection kept.
    void removingTheLastLineLeavesTheTable()
    {
        openTable(QStringLiteral("t-4"));
        const OrderProductModel sent = firstSentLine();
        orders().write_selectedCartItems({*sent.cartId});
        // Starts away from the table plan, so the move to index 0 is a real change.
        app().write_selectedIndex(2);
        QVERIFY(backend.force(Json{{"Path", "DineIn/Order"}, {"Body", {{"Id", ""}}}}));
        QCoro::waitFor(orders().removeSelectedFromCart({*sent.cartId}));
        // Retried because the page change may come after the awaited removal has already returned.
        QTRY_COMPARE(app().selectedIndex(), 0);
        QCOMPARE(orders().selectedCartItems(), QStringList{*sent.cartId});
    }

    // A held takeaway order with one line: its cancel fails, the cart keeps the line as it was.
    void aFailedCancelOfAHeldCartKeepsItsLine()
    {
        // The mode decides what a removal works on: here it is the held takeaway orders and not a
        // table's lines.
        app().write_mode(QStringLiteral("Takeaway"));
        OrderModel cart = *OrderModel::fromJson(Json{{"Id", "o-held"}, {"OrderOrigin", 1}, {"OrderStatus", 1},
                                                     {"OrderProducts", Json::array({Json{{"CartId", "c-1"}, {"ProductId", "p-cola"}, {"Quantity", 3}}})}});
        orders().write_currentTakeawayOrders({cart});
        QVERIFY(backend.force(Json{{"Path", "Takeaway/CreateOnHoldTakeAwayOrder"}, {"Status", 500}}));
        QCoro::waitFor(orders().removeSelectedFromCart({QStringLiteral("c-1")}));
        // The whole order is compared with the one written before, so the line must be back at
        // quantity 3 and not left at the 0 a cancel asks for.
        QCOMPARE(orders().currentTakeawayOrders(), std::vector<OrderModel>{cart});
        QVERIFY(!orders().isLoading() && !orders().loadingOrder());
    }

    // ---- Placing --------------------------------------------------------------------------------

    void placingSendsTheTablesNameAndGuests()
    {
        AppSettingsModel settings = app().appSettings();
        // With the redirect on, the table would be deselected after placing and its reloaded lines
        // could not be checked below.
        settings.placeOrderRedirectToCategories = false;
        app().write_appSettings(settings);
        openTable(QStringLiteral("v-3"));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        settle();
        // Name and guests are written to the table's record after the line was added, so they
        // reach the request only if placing reads the record at that moment and not what the local
        // order took over earlier.
        TableModel record = *tables().selectedTableData();
        record.tempText = QStringLiteral("Άννα");
        record.numberOfPersons = 3;
        tables().write_selectedTableData(record);
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(orders().placeOrder());
        settle();
        const Json sent = requestsTo(QStringLiteral("DineIn/Order"));
        QCOMPARE(sent.size(), 1u);
        const Json &body = sent.at(0)["Body"];
        QVERIFY(body["Offline"] == false);
        QVERIFY(body["OrderOrigin"] == 2);
        QVERIFY(body["OrderStatus"] == 1);
        QVERIFY(body["Language"] == 2);
        QCOMPARE(json::textAt(body["DineInData"], "TableId"), QStringLiteral("v-3"));
        QCOMPARE(json::textAt(body["DineInData"], "TableTempText"), QStringLiteral("Άννα"));
        QVERIFY(body["DineInData"]["NumberOfPersons"] == 3);
        QCOMPARE(body["OrderProducts"].size(), 1u);
        QVERIFY(!local(QStringLiteral("v-3")));
        // No line may stay hidden after a placement, or the reloaded order would be shown
        // incomplete.
        QVERIFY(orders().cartIdsToHide().isEmpty());
        QCOMPARE(orders().orderProducts().size(), 1u);  // reloaded from the back end
        QCOMPARE(orders().orderProducts().front().orderProductStatus, order_product_status::sent);
    }

    void placingWithTheRedirectSettingEndsOnTheTablePlan_data()
    {
        // With the redirect the app ends on index 0 with no table chosen. Without it, index 2 and
        // the table both stay. The phone row expects the same as the wide screen.
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<bool>("phone");
        QTest::newRow("stay") << false << false;
        QTest::newRow("back to the plan") << true << false;
        QTest::newRow("back to the plan on a phone") << true << true;
    }

    void placingWithTheRedirectSettingEndsOnTheTablePlan()
    {
        QFETCH(bool, redirect);
        QFETCH(bool, phone);
        AppSettingsModel settings = app().appSettings();
        settings.placeOrderRedirectToCategories = redirect;
        app().write_appSettings(settings);
        app().write_isMobile(phone);
        app().write_selectedIndex(2);
        openTable(QStringLiteral("v-3"));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        settle();
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(orders().placeOrder());
        settle();
        QTRY_COMPARE(app().selectedIndex(), redirect ? 0 : 2);
        QCOMPARE(bool(tables().selectedTable()), !redirect);
        // Lines are checked just for the row that stays, because after the redirect no table is
        // chosen whose lines could be shown.
        if (!redirect)
            QCOMPARE(orders().orderProducts().size(), 1u);
    }

    void aLineAddedWhilePlacingStays()
    {
        openTable(QStringLiteral("v-3"));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        settle();
        const QString sentLine = *local(QStringLiteral("v-3"))->orderProducts->front().cartId;
        // The 400 ms hold the placement open long enough for the second add, pricing included, to
        // finish while the first line is still on its way.
        QVERIFY(backend.force(Json{{"Path", "DineIn/Order"}, {"DelayMs", 400}}));
        // Kept as a running task and awaited further down, which is what lets the add below
        // overlap with it.
        auto placing = orders().placeOrder();
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-cola"), std::nullopt, std::nullopt));
        const QString addedLine = *local(QStringLiteral("v-3"))->orderProducts->back().cartId;
        QCoro::waitFor(std::move(placing));
        settle();
        // Placing must take away just the lines it sent. Clearing the table's whole local order
        // would lose the cola, which the back end has not received either.
        QCOMPARE(cartIdsOf(local(QStringLiteral("v-3"))->orderProducts), QStringList{addedLine});
        QVERIFY(!backEndLine(QStringLiteral("v-3"), sentLine).is_null());
        QVERIFY(backEndLine(QStringLiteral("v-3"), addedLine).is_null());
    }

    // The one-call token of a granted copy goes with the next placement of its table, once.
    void aOneCallTokenServesOneRequestOfItsTable()
    {
        openTable(QStringLiteral("t-1"));
        const OrderProductModel sent = firstSentLine();
        QCoro::waitFor(orders().requestAccessForCopy(*sent.cartId, *sent.productId));
        const QString token = orders().tempToken().value_or(QString());
        QVERIFY(!token.isEmpty());
        QCoro::waitFor(orders().copyExistingProduct(*sent.cartId));  // ends the copy flow: token gone
        QVERIFY(!orders().tempToken());

        // A new grant is needed because ending the first copy used up its token. This one is
        // carried on through the editor to a placement.
        QCoro::waitFor(orders().requestAccessForCopy(*sent.cartId, *sent.productId));
        const QString second = *orders().tempToken();
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("edit"), *sent.productId, sent.cartId)));
        QCoro::waitFor(orders().updateEditedProductDineIn());
        settle();
        // Saving the edited copy sends no order yet, so the token must still be there for the
        // placement that follows.
        QCOMPARE(orders().tempToken(), second);
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(orders().placeOrder());
        settle();
        QCOMPARE(requestsTo(QStringLiteral("DineIn/Order")).size(), 1u);
        QVERIFY(!orders().tempToken() && !app().permissionToken());
        QVERIFY(!local(QStringLiteral("t-1")));
        // The token went with that request: the back end takes it no more.
        const Json nothing = {{"OrderOrigin", 2}, {"DineInData", {{"TableId", "v-4"}}}, {"OrderProducts", Json::array()}};
        // Called directly with the spent token, past the stores, which have already dropped it. A
        // 401 shows that the back end refuses the token itself, whatever the order contains.
        QCOMPARE(backend_calls::call(QStringLiteral("POST"), QStringLiteral("DineIn/Order"), nothing, std::nullopt, second).statusCode, 401);
    }

    // The editor sheet of a granted copy closed without saving ends the copy flow: its token goes.
    void closingTheCopysEditorUnsavedDropsItsToken()
    {
        openTable(QStringLiteral("t-1"));
        const OrderProductModel sent = firstSentLine();
        QCoro::waitFor(orders().requestAccessForCopy(*sent.cartId, *sent.productId));
        QVERIFY(orders().tempToken());
        // No window is there to show the sheet, so the spy catches the request for it. The
        // signal's first argument identifies the sheet, and the test uses it to report the closing
        // itself.
        QSignalSpy sheets(&DialogHost::instance(), &DialogHost::bottomSheetRequested);
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("edit"), *sent.productId, sent.cartId, true)));
        QCOMPARE(sheets.size(), 1);
        // Opening the editor does not end the copy flow. The token has to last until the sheet is
        // saved or closed.
        QVERIFY(orders().tempToken());
        DialogHost::instance().reportClosed(sheets[0][0].toInt());
        QTRY_VERIFY(!orders().tempToken());
    }

    void aTokenOfAnotherTableIsNeverSent()
    {
        openTable(QStringLiteral("t-1"));
        // Set while t-1 is chosen, which ties the token to that table. The table is changed before
        // anything is placed.
        orders().setTmpToken(QStringLiteral("supervisor-token"));
        app().write_permissionToken(QStringLiteral("supervisor-token"));
        tables().write_selectedTable(QStringLiteral("v-3"));
        QCoro::waitFor(tables().loadSelectedTableData());
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        settle();
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(orders().placeOrder());
        settle();
        // Sent under the waiter's own token: the made-up one would have been refused.
        QCOMPARE(requestsTo(QStringLiteral("DineIn/Order")).size(), 1u);
        QVERIFY(!local(QStringLiteral("v-3")));
        // The token is not kept for a later return to t-1 either: both stores have let go of it
        // once another table's order is placed.
        QVERIFY(!orders().tempToken() && !app().permissionToken());
    }

    void copyPermission_data()
    {
        // A request that gets no proper answer is treated like a refusal: the third row uses a PIN
        // that is granted the copy, and the forced 500 still leads to the PIN entry without a
        // token.
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("needAccess");
        QTest::addColumn<bool>("token");
        QTest::newRow("granted") << "1111" << false << false << true;
        QTest::newRow("refused") << "2222" << false << true << false;
        QTest::newRow("not answered") << "1111" << true << true << false;
    }

    void copyPermission()
    {
        QFETCH(QString, pin);
        QFETCH(bool, fails);
        QFETCH(bool, needAccess);
        QFETCH(bool, token);
        // Replaces the login made in init(), so the row's PIN decides whether the copy is granted.
        logIn(pin);
        openTable(QStringLiteral("t-1"));
        const OrderProductModel sent = firstSentLine();
        if (fails)
            QVERIFY(backend.force(Json{{"Path", "User/RequestPermission"}, {"Status", 500}}));
        QCoro::waitFor(orders().requestAccessForCopy(*sent.cartId, *sent.productId));
        QCOMPARE(orders().accessType(), QStringLiteral("copyItem"));
        QCOMPARE(orders().needAccess(), needAccess);
        QCOMPARE(bool(orders().tempToken()), token);
        QCOMPARE(orders().productToCopy(), sent.productId);
        QCOMPARE(orders().cartIdToCopy(), sent.cartId);
        // The line being copied is hidden from the moment of asking, whether the right is granted,
        // refused or not answered.
        QVERIFY(orders().cartIdsToHide().contains(*sent.cartId));
        // Closing the PIN panel sends nothing and ends the request.
        orders().resetNeedAccess();
        // The pending order goes together with the flag and the access type, so a later PIN entry
        // has nothing left over to send.
        QVERIFY(!orders().needAccess() && !orders().accessType() && !orders().pendingOrder());
    }

    // ---- The product store ----------------------------------------------------------------------

    void theProductStoreAsksForTheOrderTypeOfTheMode_data()
    {
        // Just the dine-in mode asks for the dine-in type. The other modes get the takeaway type,
        // even a mode that is a page title and no way of ordering.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("orderType");
        QTest::newRow("dine in") << "dineIn" << "ot-dinein";
        QTest::newRow("takeaway") << "Takeaway" << "ot-takeaway";
        QTest::newRow("delivery") << "Delivery" << "ot-takeaway";
        QTest::newRow("a page title") << "Receipts" << "ot-takeaway";
    }

    void theProductStoreAsksForTheOrderTypeOfTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, orderType);
        app().write_mode(mode);
        QVERIFY(backend.clearRequests());
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("view"), QStringLiteral("p-greek-salad"))));
        const Json asked = requestsTo(QStringLiteral("Product/GetById"));
        QCOMPARE(asked.size(), 1u);
        QCOMPARE(json::textAt(asked.at(0)["Body"], "orderTypeId"), orderType);
        QCOMPARE(json::textAt(asked.at(0)["Body"], "id"), QStringLiteral("p-greek-salad"));
        const OrderProductModel first = *products().cartProduct();
        // A newly viewed product starts a line with status 0, quantity 1 and no size, which
        // differs from a quick add, where the first size is filled in.
        QCOMPARE(first.orderProductStatus, 0);
        QCOMPARE(first.quantity, 1);
        QVERIFY(!first.productSizeId);
        // Opening the same product again starts a different line, so two visits to one product
        // cannot be mistaken for the same entry.
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("view"), QStringLiteral("p-greek-salad"))));
        QVERIFY(products().cartProduct()->cartId != first.cartId);
    }

    void extrasAndQualifiers()
    {
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("view"), QStringLiteral("p-greek-salad"))));
        const auto &offered = *products().product()->modifiers;
        // Copied, so the extras passed to the calls below do not depend on the product the store
        // holds.
        const ModifiersModel feta = offered[0];
        const ModifiersModel olives = offered[1];
        // Reads the line anew at each use and treats a missing list as empty, so the checks also
        // work before the first extra and after the last one is gone.
        const auto extras = [&] { return products().cartProduct()->orderProductModifiers.value_or(std::vector<OrderProductModifiersModel>{}); };
        // A qualified first extra takes the qualifier's factor; an unqualified one 1.0.
        QCoro::waitFor(products().updateModifiers(feta, QStringLiteral("q-little")));
        QCOMPARE(extras().size(), 1u);
        QCOMPARE(extras()[0].qualifierPriceFactor, 0.5);
        // Choosing the same extra with the same qualifier again does not count up: there is still
        // one entry with quantity 1.
        QCoro::waitFor(products().updateModifiers(feta, QStringLiteral("q-little")));
        QCOMPARE(extras().size(), 1u);
        QCOMPARE(extras()[0].quantity, 1);
        for (int i = 0; i < 3; ++i)
            QCoro::waitFor(products().updateModifiers(olives, std::nullopt));
        // An extra without a qualifier does count up, so three calls give a second entry with
        // quantity 3. Its final price stays that of a single piece.
        QCOMPARE(extras().size(), 2u);
        QCOMPARE(extras()[1].quantity, 3);
        QCOMPARE(extras()[1].qualifierPriceFactor, 1.0);
        QCOMPARE(extras()[1].finalPrice, olives.price);
        QVERIFY(!products().isLoading());
        // Taking away: the qualified entry at once, the counted one by one.
        QCoro::waitFor(products().removeModifier(extras()[0]));
        // With the qualified entry gone, the counted one moves up to index 0, which is where the
        // calls below look for it.
        QCOMPARE(extras().size(), 1u);
        // Two calls bring the quantity from 3 to 1. The one after the loop takes the entry itself
        // away, so no entry with quantity 0 is left behind.
        for (int i = 0; i < 2; ++i)
            QCoro::waitFor(products().removeModifier(extras()[0]));
        QCOMPARE(extras()[0].quantity, 1);
        QCoro::waitFor(products().removeModifier(extras()[0]));
        QVERIFY(extras().empty());
    }

    void theLineOptionsChangeOnlyTheCopy()
    {
        openTable(QStringLiteral("t-1"));
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-bread"), std::nullopt, std::nullopt));
        settle();
        // A copy of the unsent line as it was before the editor opened, for the comparison at the
        // end.
        const OrderProductModel source = local(QStringLiteral("t-1"))->orderProducts->front();
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("edit"), *source.productId, source.cartId)));
        products().updateQuantity(3);
        products().updatePlateOrder(2);
        products().setComments(QStringLiteral("warm"));
        products().setTagText(QStringLiteral("seat 4"));
        QCoro::waitFor(products().updateSize(QStringLiteral("ps-bread")));
        const OrderProductModel copy = *products().cartProduct();
        QCOMPARE(copy.quantity, 3);
        QCOMPARE(copy.dineInOrderProductData->plateOrder, 2);
        QCOMPARE(copy.comments, QStringLiteral("warm"));
        QCOMPARE(copy.tagText, QStringLiteral("seat 4"));
        // The tag text is the one option that reaches beyond the copy: the table's list of tags
        // takes it at once, before the line is saved.
        QVERIFY(tables().tableTags() && tables().tableTags()->contains(QStringLiteral("seat 4")));
        QCOMPARE(local(QStringLiteral("t-1"))->orderProducts->front(), source);
    }

    // A late order-type answer for a line that was saved meanwhile changes nothing.
    void aLateOrderTypeAnswerIsIgnored()
    {
        QVERIFY(QCoro::waitFor(products().getProductById(QStringLiteral("view"), QStringLiteral("p-greek-salad"))));
        // Forced after the product has loaded, so the delay hits the request that the change of
        // order type makes.
        QVERIFY(backend.force(Json{{"Path", "Product/GetById"}, {"DelayMs", 300}}));
        OrderTypesModel takeaway;
        takeaway.id = QStringLiteral("ot-takeaway");
        // Left running so that the line can be cleared while the answer is still out. The new type
        // is on the line at once, before the back end has replied.
        auto change = products().updateOrderType(takeaway);
        QCOMPARE(products().cartProduct()->orderTypeId, QStringLiteral("ot-takeaway"));
        QVERIFY(products().isUpdatingProduct());
        products().clearProduct();  // SAVE handed the line over
        QCoro::waitFor(std::move(change));
        // The late answer must not bring back a product or a line that was cleared, or the editor
        // would hold an entry already handed over.
        QVERIFY(!products().product() && !products().cartProduct());
        // The updating flag has to fall although the answer was ignored, otherwise the store would
        // look busy for good.
        QVERIFY(!products().isUpdatingProduct());
    }
};

// Runs the class under a QCoreApplication, which provides the event loop the waits need without a
// display. The moc include after it is required because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestDineInOrder)
#include "tst_dine_in_order.moc"
