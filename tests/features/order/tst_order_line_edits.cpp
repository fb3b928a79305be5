// Several lines of a table at once, against the sample back end: the selection, the bulk course,
// order-type and tag edits up to PLACE ITEMS, the order type of the whole table, and the swipes
// that add one more or remove a line.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QTest>

namespace {

QStringList cartIdsOf(const std::vector<OrderProductModel> &lines)
{
    QStringList ids;
    for (const auto &line : lines)
        ids.append(line.cartId.value_or(QString()));
    return ids;
}

const OrderProductModel *lineOf(const std::vector<OrderProductModel> &lines, const QString &cartId)
{
    for (const auto &line : lines) {
        if (line.cartId == cartId)
            return &line;
    }
    return nullptr;
}

} // namespace

class TestOrderLineEdits : public QObject {
    Q_OBJECT

    TestEnvironment env;
    SampleBackend backend;

    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

    void openTable(const QString &tableId)
    {
        tables().write_selectedTable(tableId);
        QCoro::waitFor(tables().loadSelectedTableData());
        QVERIFY(tables().selectedTableData());
        QCoro::waitFor(orders().getOrder());
        settle();
    }

    void settle()
    {
        QTRY_VERIFY(!orders().loadingOrder() && !orders().isLoading() && !tables().isServiceRequestLoading());
        QVERIFY(store_driving::quiesceNetwork());
        QTRY_VERIFY(!orders().loadingOrder() && !tables().isServiceRequestLoading());
    }

    const OrderModel *local(const QString &tableId) { return orders().currentOrderOf(tableId); }
    const std::vector<OrderProductModel> &shown() { return orders().orderProducts(); }
    std::vector<OrderProductModel> serverLines() { return *tables().selectedTableData()->dineInOrder->orderProducts; }
    std::vector<OrderProductModel> sentLines()
    {
        std::vector<OrderProductModel> sent;
        for (const auto &line : serverLines()) {
            if (line.orderProductStatus == order_product_status::sent)
                sent.push_back(line);
        }
        return sent;
    }

    // The back end's lines of `tableId`.
    std::vector<OrderProductModel> backEndLines(const QString &tableId)
    {
        const auto table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
        return table && table->dineInOrder ? table->dineInOrder->orderProducts.value_or(std::vector<OrderProductModel>{})
                                           : std::vector<OrderProductModel>{};
    }

    // Bodies of the requests to `path` since the last clear, in order.
    std::vector<Json> bodiesTo(const QString &path)
    {
        std::vector<Json> found;
        for (const auto &request : backend.requests()) {
            if (json::textAt(request, "Path") == path)
                found.push_back(request["Body"]);
        }
        return found;
    }

    void select(const QStringList &cartIds)
    {
        orders().toggleSelectMode();
        for (const auto &id : cartIds)
            orders().setSelectedCartItems(id);
    }

    void quickAdd(const QString &productId)
    {
        QCoro::waitFor(orders().quickAddToCart(productId, std::nullopt, std::nullopt));
        settle();
    }

private slots:
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        network_access::setTransferTimeoutMs(60'000);
        QVERIFY(store_driving::logInWithCatalogue(backend.baseUrl()));
    }

    void cleanup() { settle(); }

    // ---- Selection ------------------------------------------------------------------------------

    void theNewestSelectionStandsFirstAndASecondTapUnselects()
    {
        orders().setSelectedCartItems(QStringLiteral("A"));
        orders().setSelectedCartItems(QStringLiteral("B"));
        QCOMPARE(orders().selectedCartItems(), (QStringList{"B", "A"}));
        QVERIFY(orders().checkIfSelected(QStringLiteral("A")));
        orders().setSelectedCartItems(QStringLiteral("A"));
        QCOMPARE(orders().selectedCartItems(), QStringList{"B"});
        QVERIFY(!orders().checkIfSelected(QStringLiteral("A")));

        orders().toggleSelectMode();
        QVERIFY(orders().isSelectMode());
        orders().toggleSelectMode();
        QVERIFY(!orders().isSelectMode());
        QCOMPARE(orders().selectedCartItems(), QStringList{"B"});  // the mode alone changes nothing else
        orders().emptySelectedCartItems();
        QVERIFY(orders().selectedCartItems().isEmpty());
    }

    // ---- Bulk edits -----------------------------------------------------------------------------

    // A table with only sent lines gets one local order, placed into its open order, holding
    // exactly the edited lines; PLACE ITEMS gives the back end's lines the course, once each.
    void aCourseEditOnATableWithoutALocalOrderCarriesOnlyTheEditedLines()
    {
        openTable(QStringLiteral("t-1"));
        const std::vector<OrderProductModel> sent = serverLines();
        QCOMPARE(sent.size(), 5u);
        const QString first = *sent[1].cartId;
        const QString second = *sent[3].cartId;
        select({first, second});
        orders().setNewPlateOrder(3);
        QCoro::waitFor(orders().updatePartialPlateOrder());

        QCOMPARE(orders().currentOrders().size(), 1u);
        const OrderModel *order = local(QStringLiteral("t-1"));
        QVERIFY(order);
        QCOMPARE(order->id, tables().selectedTableData()->dineInOrder->id);
        QCOMPARE(order->offline, false);
        QCOMPARE(order->orderOrigin, 2);
        QCOMPARE(order->orderStatus, 1);
        QCOMPARE(order->language, 2);
        QCOMPARE(order->dineInData->numberOfPersons, tables().selectedTableData()->numberOfPersons.value_or(0));
        QCOMPARE(cartIdsOf(*order->orderProducts), (QStringList{first, second}));
        for (const auto &line : *order->orderProducts) {
            QCOMPARE(line.orderProductStatus, order_product_status::newLine);
            QCOMPARE(line.dineInOrderProductData->plateOrder, 3);
            QVERIFY(line.id);  // the back end knows which line it is
            QCOMPARE(line.tmpPrice, line.totalProductsPrice);  // its price shows until it is placed
        }
        // The shown lines: the same five, two of them now unsent; the table store's record as sent.
        QCOMPARE(cartIdsOf(shown()), cartIdsOf(sent));
        QCOMPARE(lineOf(shown(), first)->orderProductStatus, order_product_status::newLine);
        QCOMPARE(lineOf(shown(), *sent[0].cartId)->orderProductStatus, order_product_status::sent);
        QCOMPARE(serverLines(), sent);
        QVERIFY(orders().selectedCartItems().isEmpty());
        QVERIFY(!orders().isSelectMode());
        QVERIFY(!orders().newPlateOrder());
        QCOMPARE(orders().totalTableItems(), 2 + 4 + 1 + 3 + 1);
        QCOMPARE(orders().calculateDineInOrder(), 0.0);  // nothing new to pay for

        // A reload shows every line once.
        QCoro::waitFor(orders().getOrder());
        settle();
        QCOMPARE(shown().size(), 5u);

        QCoro::waitFor(orders().placeOrder());
        settle();
        QVERIFY(!local(QStringLiteral("t-1")));
        const auto placed = backEndLines(QStringLiteral("t-1"));
        QCOMPARE(cartIdsOf(placed), cartIdsOf(sent));
        QCOMPARE(lineOf(placed, first)->dineInOrderProductData->plateOrder, 3);
        QCOMPARE(lineOf(placed, second)->dineInOrderProductData->plateOrder, 3);
        QCOMPARE(lineOf(placed, *sent[0].cartId)->dineInOrderProductData->plateOrder, sent[0].dineInOrderProductData->plateOrder);
        QCOMPARE(lineOf(placed, first)->quantity, sent[1].quantity);
    }

    // The local order's own lines are edited where they are and none is dropped: a sent line an
    // earlier edit set to quantity 0 still cancels when the order is placed.
    void aBulkEditKeepsEveryLineOfTheLocalOrder()
    {
        openTable(QStringLiteral("t-2"));  // three sent lines, two paid
        const std::vector<OrderProductModel> sent = sentLines();
        const std::size_t backEndCount = serverLines().size();
        quickAdd(QStringLiteral("p-fries"));
        // An edited sent line: its original waits at quantity 0 and is hidden.
        std::vector<OrderModel> held = orders().currentOrders();
        OrderProductModel zeroed = sent[0];
        zeroed.quantity = 0;
        held.front().orderProducts->push_back(zeroed);
        orders().write_currentOrders(held);
        orders().write_cartIdsToHide({*sent[0].cartId});
        QCoro::waitFor(orders().getOrder());
        settle();
        const QString unsent = *local(QStringLiteral("t-2"))->orderProducts->front().cartId;
        QCOMPARE(shown().size(), backEndCount);  // the new line, and the back end's but the hidden one

        select({unsent, *sent[1].cartId});
        orders().setNewTag(QStringLiteral("VIP"));
        QCoro::waitFor(orders().updatePartialOrderTag());

        const auto &lines = *local(QStringLiteral("t-2"))->orderProducts;
        QCOMPARE(cartIdsOf(lines), (QStringList{unsent, *sent[0].cartId, *sent[1].cartId}));
        QCOMPARE(lines[0].tagText, QStringLiteral("VIP"));
        QCOMPARE(lines[1].quantity, 0);
        QCOMPARE(lines[1].orderProductStatus, order_product_status::sent);
        QCOMPARE(lines[2].tagText, QStringLiteral("VIP"));
        QCOMPARE(lines[2].orderProductStatus, order_product_status::newLine);

        QCoro::waitFor(orders().placeOrder());
        settle();
        const auto placed = backEndLines(QStringLiteral("t-2"));
        QCOMPARE(lineOf(placed, *sent[0].cartId)->quantity, 0);  // cancelled
        QCOMPARE(lineOf(placed, *sent[1].cartId)->tagText, QStringLiteral("VIP"));
        QCOMPARE(lineOf(placed, unsent)->tagText, QStringLiteral("VIP"));
        QCOMPARE(placed.size(), backEndCount + 1);
    }

    void theCourseAndOrderTypeEditsRestampTheLinesTheTagEditDoesNot_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("restamped");
        QTest::newRow("course") << "course" << true;
        QTest::newRow("order type") << "orderType" << true;
        QTest::newRow("tag") << "tag" << false;
    }

    void theCourseAndOrderTypeEditsRestampTheLinesTheTagEditDoesNot()
    {
        QFETCH(QString, edit);
        QFETCH(bool, restamped);
        TestClock clock(QDateTime(QDate(2025, 3, 13), QTime(21, 45, 10, 250)));
        openTable(QStringLiteral("t-4"));
        const OrderProductModel before = serverLines().front();
        select({*before.cartId});
        if (edit == "course") {
            orders().setNewPlateOrder(2);
            QCoro::waitFor(orders().updatePartialPlateOrder());
        } else if (edit == "orderType") {
            orders().setNewOrderType(QStringLiteral("ot-takeaway"));
            QCoro::waitFor(orders().updateOrderType());
            QCOMPARE(lineOf(shown(), *before.cartId)->orderTypeId, QStringLiteral("ot-takeaway"));
        } else {
            orders().setNewTag(QString());
            QCoro::waitFor(orders().updatePartialOrderTag());
            QCOMPARE(lineOf(shown(), *before.cartId)->tagText, QString());
            QCOMPARE(orders().newTag(), QString());  // kept for the next tag edit
        }
        const OrderProductModel &after = local(QStringLiteral("t-4"))->orderProducts->front();
        QCOMPARE(after.dtInitial, restamped ? QStringLiteral("2025-03-13T21:45:10.250") : before.dtInitial);
        QCOMPARE(lineOf(shown(), *before.cartId)->dtInitial, after.dtInitial);
    }

    // An edit that cannot be applied to every selected line changes nothing and says so.
    void aBulkEditThatCannotApplyChangesNothing_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("no course chosen") << "noCourse";
        QTest::newRow("no order type chosen") << "noOrderType";
    }

    void aBulkEditThatCannotApplyChangesNothing()
    {
        QFETCH(QString, edit);
        openTable(QStringLiteral("t-2"));
        quickAdd(QStringLiteral("p-fries"));
        std::vector<OrderProductModel> lines = shown();
        const std::vector<OrderModel> ordersBefore = orders().currentOrders();
        select(cartIdsOf(lines));
        const QStringList selection = orders().selectedCartItems();
        app().write_snackMessage(std::nullopt);

        if (edit == "noOrderType") {
            QCoro::waitFor(orders().updateOrderType());
        } else {
            orders().setNewPlateOrder(edit == "noCourse" ? QVariant() : QVariant(2));
            QCoro::waitFor(orders().updatePartialPlateOrder());
        }
        QCOMPARE(orders().currentOrders(), ordersBefore);
        QCOMPARE(shown(), lines);
        QCOMPARE(orders().selectedCartItems(), selection);
        QVERIFY(orders().isSelectMode());
        QVERIFY(!orders().isLoading());
        QVERIFY(app().snackMessage());
        QCOMPARE(app().snackMessage()->message, Lang::current().error_action());
        QCOMPARE(app().snackMessage()->type, QStringLiteral("error"));
        QCOMPARE(app().snackMessage()->duration, 2000);
    }

    // A line that came without its dine-in data (a new line from a screen that offered no
    // course, a sent line the back end sent bare) takes the chosen course like the others.
    void aCourseEditGivesABareLineItsCourse()
    {
        openTable(QStringLiteral("t-2"));
        quickAdd(QStringLiteral("p-fries"));
        std::vector<OrderProductModel> lines = shown();
        lines.back().dineInOrderProductData.reset();
        const QString bare = *lines.back().cartId;
        orders().write_orderProducts(lines);
        select({bare, *lines.front().cartId});
        app().write_snackMessage(std::nullopt);

        orders().setNewPlateOrder(2);
        QCoro::waitFor(orders().updatePartialPlateOrder());
        QVERIFY(!app().snackMessage());
        for (const QString &cartId : {bare, *lines.front().cartId}) {
            const OrderProductModel *line = lineOf(shown(), cartId);
            QVERIFY(line && line->dineInOrderProductData);
            QCOMPARE(line->dineInOrderProductData->plateOrder, std::optional<int>(2));
            QCOMPARE(line->orderProductStatus, order_product_status::newLine);
        }
        QVERIFY(!orders().isSelectMode());
    }

    // A paid line never changes and never joins an order, selected or not.
    void paidLinesStayAsTheBackEndHoldsThem()
    {
        openTable(QStringLiteral("t-4"));
        std::vector<OrderProductModel> lines = shown();
        lines.front().orderProductStatus = order_product_status::paid;
        orders().write_orderProducts(lines);
        select(cartIdsOf(lines));
        orders().setNewTag(QStringLiteral("VIP"));
        QCoro::waitFor(orders().updatePartialOrderTag());
        QCOMPARE(cartIdsOf(*local(QStringLiteral("t-4"))->orderProducts), QStringList{*lines[1].cartId});
        QCOMPARE(shown().front(), lines.front());
    }

    // ---- The order type of the whole table ------------------------------------------------------

    void theTablesOrderTypePricesEveryLineInTurnAndPlacesTheSentOnes()
    {
        openTable(QStringLiteral("t-2"));
        const std::vector<OrderProductModel> sent = sentLines();
        QCOMPARE(sent.size(), 3u);  // and two paid lines, which keep their order type
        quickAdd(QStringLiteral("p-fries"));
        quickAdd(QStringLiteral("p-cola"));
        const QStringList localIds = cartIdsOf(*local(QStringLiteral("t-2"))->orderProducts);
        QCOMPARE(localIds.size(), 2);
        // The second price request fails: that line keeps its price and takes the order type.
        // (A rule with only a delay lets the first request through to the back end.)
        QVERIFY(backend.force(Json{{"Path", "Takeaway/PricingOrderProduct"}, {"Method", "POST"}, {"DelayMs", 1}, {"Times", 1}}));
        QVERIFY(backend.force(Json{{"Path", "Takeaway/PricingOrderProduct"}, {"Method", "POST"}, {"Status", 500}, {"Times", 1}}));
        QVERIFY(backend.clearRequests());

        QCoro::waitFor(orders().updateDineInOrderType(QStringLiteral("ot-takeaway")));

        const std::vector<Json> asked = bodiesTo(QStringLiteral("Takeaway/PricingOrderProduct"));
        QStringList order;
        for (const auto &body : asked) {
            order.append(json::textAt(body, "CartId").value_or(QString()));
            QCOMPARE(json::textAt(body, "OrderTypeId"), QStringLiteral("ot-takeaway"));
        }
        QCOMPARE(order, cartIdsOf(sent) + localIds);
        const auto &lines = *local(QStringLiteral("t-2"))->orderProducts;
        QCOMPARE(cartIdsOf(lines), localIds + cartIdsOf({sent[0], sent[1], sent[2]}));
        for (const auto &line : lines) {
            QCOMPARE(line.orderTypeId, QStringLiteral("ot-takeaway"));
            QCOMPARE(line.orderProductStatus, order_product_status::newLine);
        }
        QCOMPARE(lineOf(lines, *sent[1].cartId)->tmpPrice, sent[1].totalProductsPrice);  // its price failed
        const std::optional<double> quoted = lineOf(lines, *sent[0].cartId)->tmpPrice;
        QVERIFY(!orders().isLoading() && !orders().loadingOrder() && !orders().isSelectMode());
        // What the tiles show is what is placed.
        for (const auto &line : shown())
            QCOMPARE(line.orderTypeId == QStringLiteral("ot-takeaway"), line.orderProductStatus != order_product_status::paid);

        QCoro::waitFor(orders().placeOrder());
        settle();
        const auto placed = backEndLines(QStringLiteral("t-2"));
        QCOMPARE(placed.size(), 7u);
        for (const auto &line : placed)
            QCOMPARE(line.orderTypeId == QStringLiteral("ot-takeaway"), line.orderProductStatus != order_product_status::paid);
        // The back end prices the sent lines by their new order type.
        QCOMPARE(lineOf(placed, *sent[0].cartId)->totalProductsPrice, quoted);
    }

    // ---- Swipes ---------------------------------------------------------------------------------

    // One more of the swiped line itself, even when another unsent line of the product is plainer.
    void aRepeatSwipeAddsOneMoreOfThatLine()
    {
        openTable(QStringLiteral("v-3"));
        quickAdd(QStringLiteral("p-fries"));
        const QString plain = *local(QStringLiteral("v-3"))->orderProducts->front().cartId;
        orders().updateTableLine(plain, [](OrderProductModel &line) { line.comments = QStringLiteral("crispy"); });
        quickAdd(QStringLiteral("p-fries"));
        QCOMPARE(local(QStringLiteral("v-3"))->orderProducts->size(), 2u);
        const OrderProductModel swiped = *lineOf(shown(), plain);

        QVERIFY(!orders().swipeLine(QVariant::fromValue(swiped), false, true));  // springs back
        settle();
        const auto &lines = *local(QStringLiteral("v-3"))->orderProducts;
        QCOMPARE(lines.size(), 2u);
        QCOMPARE(lineOf(lines, plain)->quantity, 2);
        QCOMPARE(lineOf(lines, plain)->comments, QStringLiteral("crispy"));
        QVERIFY(lineOf(lines, plain)->tmpPrice > lineOf(lines, *lines[1].cartId)->tmpPrice);
    }

    // In the takeaway cart the repeat swipe also goes by cart id, for a new line and for one the
    // back end holds, and never touches the table's lines.
    void aRepeatSwipeInTheCartAddsOneMoreOfThatLine_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("new line") << int(order_product_status::newLine);
        QTest::newRow("stored line") << int(order_product_status::sent);
    }

    void aRepeatSwipeInTheCartAddsOneMoreOfThatLine()
    {
        QFETCH(int, status);
        app().write_mode(QStringLiteral("Takeaway"));
        const auto cartLine = [&](const char *cartId, bool commented) {
            Json line{{"CartId", cartId}, {"ProductId", "p-fries"}, {"ProductSizeId", "ps-fries-small"}, {"Quantity", 1},
                      {"OrderProductStatus", status}, {"OrderTypeId", "ot-takeaway"}};
            if (commented)
                line["Comments"] = "crispy";
            return line;
        };
        auto cart = OrderModel::fromJson(Json{{"OrderOrigin", 1}, {"OrderStatus", 1},
                                              {"OrderProducts", Json::array({cartLine("plain", false), cartLine("crispy", true)})}});
        QVERIFY(cart);
        orders().write_currentTakeawayOrders({*cart});
        const OrderProductModel swiped = cart->orderProducts->at(1);

        QVERIFY(!orders().swipeLine(QVariant::fromValue(swiped), true, true));
        settle();
        const auto &lines = *orders().currentTakeawayOrders().front().orderProducts;
        QCOMPARE(cartIdsOf(lines), (QStringList{"plain", "crispy"}));
        QCOMPARE(lines[0].quantity, 1);
        QCOMPARE(lines[1].quantity, 2);
        QVERIFY(orders().currentOrders().empty());
    }

    void aDeleteSwipeOnASentLineNeedsTheRight()
    {
        QVERIFY(store_driving::logIn(backend.baseUrl(), QStringLiteral("2222")));
        openTable(QStringLiteral("t-4"));
        const OrderProductModel sent = serverLines().front();
        QVERIFY(backend.clearRequests());
        app().write_userRights({});
        app().setSnackMessage(std::nullopt);
        QVERIFY(!orders().swipeLine(QVariant::fromValue(sent), false, false));
        settle();
        QVERIFY(bodiesTo(QStringLiteral("DineIn/Order")).empty());
        // The row springs back with the reason and the way a supervisor deletes it, not in silence.
        QVERIFY(app().snackMessage());
        QCOMPARE(app().snackMessage()->message, Lang::current().delete_sent_needs_supervisor());
        QCOMPARE(app().snackMessage()->type, QStringLiteral("error"));

        app().write_userRights({QStringLiteral("AllowToDeleteSentProducts")});
        QVERIFY(orders().swipeLine(QVariant::fromValue(sent), false, false));
        settle();
        QCOMPARE(bodiesTo(QStringLiteral("DineIn/Order")).size(), 1u);
    }
};

QTEST_GUILESS_MAIN(TestOrderLineEdits)
#include "tst_order_line_edits.moc"
