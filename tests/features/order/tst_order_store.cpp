// The order store's state and rules: its text form, the write rule, the delayed replacement of
// the local orders, the reset, and which table's answer the shown lines come from.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/models/order/order_lines.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/scripted_server.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QUuid>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Goes through JSON and fromJson(), so the order has the form one read from a back end would have.
// Each pair gives one line with quantity 1, a number tableItemCount() relies on.
OrderModel localOrder(const QString &tableId, std::initializer_list<std::pair<const char *, int>> lines)
{
    // Starts as an array so that an order without lines still has an empty list and not null;
    // shownLines() appends to that list through the optional.
    Json products = Json::array();
    for (const auto &[cartId, status] : lines)
        products.push_back(Json{{"CartId", cartId}, {"ProductId", "p-bread"}, {"Quantity", 1}, {"OrderProductStatus", status}});
    auto order = OrderModel::fromJson(Json{{"DineInData", {{"TableId", tableId.toStdString()}}}, {"OrderProducts", products}});
    Q_ASSERT(order);
    return *order;
}

// (cart id, state) of a table's local lines; a state below 0 stands for a local order without lines.
using LocalLines = QList<QPair<QString, int>>;

// A line without a cart id adds an empty text instead of being skipped, so the result has one
// entry per line and a missing id shows up in the comparison.
QStringList cartIdsOf(const std::vector<OrderProductModel> &lines)
{
    QStringList ids;
    for (const auto &line : lines)
        ids.append(line.cartId.value_or(QString()));
    return ids;
}

} // namespace

// Each test works on the stores found through the locator, after init() has reset both the sample
// back end and the store registry. Tests that need answers log in to the sample back end or point
// the API address at a scripted server of their own; the others only write to the stores and read
// them back.
class TestOrderStore : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // Declared after the environment, so it is constructed later and destroyed earlier.
    SampleBackend backend;

    // Looked up at every use and not kept as a member, because the registry is reset between
    // tests.
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

    // The address has to be written before login() is called, and the token afterwards, for the
    // requests that follow. A failed check in here marks the test as failed but returns only from
    // this helper, not from the test that called it.
    void logIn()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(backend.baseUrl());
        const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), QStringLiteral("1111")));
        QVERIFY(auth);
        app.write_token(auth->accessToken);
    }

    // Lets the reloads an action started without waiting reach their end.
    void settle()
    {
        // Keeps the event loop running while it polls, for five seconds by default, and fails if
        // either store is still loading by then.
        QTRY_VERIFY(!orders().loadingOrder() && !tables().isServiceRequestLoading());
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, and the message tells why
    // the back end did not start.
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    // Runs before every test function and before every data row, so a row never sees orders or
    // hidden ids written by the row before it.
    void init()
    {
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
    }

    void textFormOfANewStore()
    {
        const QString text = orders().toString();
        QVERIFY(text.startsWith(QStringLiteral("isLoading: false,\nisAddingProduct: false,\n")));
        QVERIFY(text.contains(QStringLiteral(",\ncurrentOrders: [],\n")));
        QVERIFY(text.contains(QStringLiteral(",\ngroupType: -,\npendingOrder: null,\n")));
        QVERIFY(text.endsWith(QStringLiteral(",\nshowOnHold: false,\nloadItemPrice: null\n    ")));
        // The separator stands between fields, so 30 fields give 29. A field added to the text
        // form raises this number.
        QCOMPARE(text.count(QStringLiteral(",\n")), 29);  // 30 fields

        // The token must appear in the text only as asterisks. The second check makes sure that
        // its value is not printed under another field either.
        orders().setTmpToken(QStringLiteral("one-call-token"));
        QVERIFY(orders().toString().contains(QStringLiteral(",\ntempToken: ***,\n")));
        QVERIFY(!orders().toString().contains(QStringLiteral("one-call-token")));
    }

    void equalWritesNotifyNobody()
    {
        auto &store = orders();
        QSignalSpy access(&store, &OrderViewModel::needAccessChanged);
        QSignalSpy lines(&store, &OrderViewModel::orderProductsChanged);
        store.write_needAccess(true);
        store.write_needAccess(true);
        QCOMPARE(access.count(), 1);
        // Lists are values: an equal list changes nothing, another list notifies once.
        store.write_orderProducts({});
        QCOMPARE(lines.count(), 0);
        // The two lists are built separately, so they are equal in content but not the same
        // object. One signal for two writes shows that the comparison is by value.
        store.write_orderProducts(*localOrder(QStringLiteral("t-1"), {{"a", 0}}).orderProducts);
        store.write_orderProducts(*localOrder(QStringLiteral("t-1"), {{"a", 0}}).orderProducts);
        QCOMPARE(lines.count(), 1);

        // The store's own flag setter changes nothing.
        QSignalSpy loading(&store, &OrderViewModel::isLoadingChanged);
        store.setIsLoading(true);
        QVERIFY(!store.isLoading());
        QCOMPARE(loading.count(), 0);
    }

    void localOrdersAreReplacedAfterAPause()
    {
        // With the test clock in place before the call, the pause ends when the test advances the
        // time and the boundary can be checked to the millisecond.
        TestClock clock;
        auto &store = orders();
        store.write_currentOrders({localOrder(QStringLiteral("t-1"), {{"a", 0}})});
        const std::vector<OrderModel> replacement{localOrder(QStringLiteral("t-2"), {{"b", 0}})};
        // The coroutine starts at once and runs up to its pause without being awaited. The task is
        // kept so that its end can be checked below.
        auto task = store.setCurrentOrders(replacement);

        // One millisecond short of the 100 ms pause: the old orders are still there, while both
        // loading flags are already set.
        clock.advance(99ms);
        QCOMPARE(store.currentOrders().front().dineInData->tableId, QStringLiteral("t-1"));
        QVERIFY(store.isLoading() && store.loadingOrder());
        clock.advance(1ms);
        QCOMPARE(store.currentOrders(), replacement);
        QVERIFY(!store.isLoading() && !store.loadingOrder());
        QVERIFY(task.isReady());
    }

    void resetKeepsTheLocalOrdersOnly()
    {
        auto &store = orders();
        const std::vector<OrderModel> local{localOrder(QStringLiteral("t-1"), {{"a", 0}}), localOrder(QStringLiteral("t-2"), {{"b", 0}})};
        store.write_currentOrders(local);
        // The values written from here on differ from those expected after the reset, so a field
        // the reset forgets makes a check fail. The two busy flags are the exception: they are set
        // to true and must still be true.
        store.write_orderProducts(*local.front().orderProducts);
        store.write_selectedCartItems({QStringLiteral("a")});
        store.write_cartIdsToHide({QStringLiteral("x")});
        store.write_groupType(QStringLiteral("plate"));
        store.write_pendingOrder(local.front());
        store.write_needAccess(true);
        store.write_tempToken(QStringLiteral("token"));
        store.write_accessType(QStringLiteral("removeItem"));
        store.write_totalTableItems(4);
        store.write_isCalculating(true);
        store.write_isAddingProduct(true);

        QCoro::waitFor(store.resetOrders());
        QCOMPARE(store.currentOrders(), local);
        QVERIFY(store.orderProducts().empty() && store.selectedCartItems().isEmpty() && store.cartIdsToHide().isEmpty());
        // The dash is the text for no group, the same one the text form of a new store shows.
        QCOMPARE(store.groupType(), QStringLiteral("-"));
        QVERIFY(!store.pendingOrder() && !store.needAccess() && !store.tempToken() && !store.accessType());
        QCOMPARE(store.totalTableItems(), 0);
        // The busy flags of running actions are theirs to clear.
        QVERIFY(store.isCalculating() && store.isAddingProduct());
    }

    // The rule the shell's leave-table and log-out checks share.
    void unsentLineRule_data()
    {
        // One number per order line. Only the new-line state counts as unsent, and one such line
        // is enough: sent plus new gives true, sent plus paid gives false.
        QTest::addColumn<QList<int>>("states");  // -1: no state
        QTest::addColumn<bool>("holdsUnsent");
        QTest::newRow("no lines") << QList<int>{} << false;
        QTest::newRow("a new line") << QList<int>{order_product_status::newLine} << true;
        QTest::newRow("sent and paid") << QList<int>{order_product_status::sent, order_product_status::paid} << false;
        QTest::newRow("sent and new") << QList<int>{order_product_status::sent, order_product_status::newLine} << true;
        QTest::newRow("to be sent (from the back end)") << QList<int>{order_product_status::toBeSent} << false;
        QTest::newRow("no state") << QList<int>{-1} << false;
    }

    void unsentLineRule()
    {
        QFETCH(QList<int>, states);
        QFETCH(bool, holdsUnsent);
        OrderModel order;
        // Creates the empty list first, so the row without lines tests an order that has a list
        // with nothing in it, and the loop has something to append to.
        order.orderProducts.emplace();
        for (const int state : states) {
            OrderProductModel line;
            // A negative number leaves the state unset, which is not the same as a new line: such
            // a line must not count as unsent.
            if (state >= 0)
                line.orderProductStatus = state;
            order.orderProducts->push_back(line);
        }
        QCOMPARE(order_lines::holdsUnsentLine(order), holdsUnsent);
    }

    void cartIdsAreFreshVersion4Uuids()
    {
        const QString first = order_lines::newCartId();
        // QUuid::Random is Qt's name for version 4. The checks after it require the form without
        // braces and a different id at the next call.
        QCOMPARE(QUuid::fromString(first).version(), QUuid::Random);
        QVERIFY(!first.startsWith(u'{'));
        QVERIFY(first != order_lines::newCartId());
    }

    // Which lines the order page shows, in which order: the table's local unsent lines first,
    // then the back end's, those hidden for a copy left out except paid ones.
    void shownLines_data()
    {
        QTest::addColumn<LocalLines>("localLines");  // (cart id, state); none: no local order
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        using Lines = LocalLines;
        // The back end's lines in the order it sends them, before any are hidden or local lines
        // are put in front.
        const QStringList all{"s1", "s2", "p1"};
        QTest::newRow("no local order") << Lines{} << QStringList{} << all;
        QTest::newRow("unsent lines first") << Lines{{"u1", 0}, {"u2", 0}} << QStringList{} << QStringList{"u1", "u2", "s1", "s2", "p1"};
        // Traced: u1 is local and comes first, s1 is sent and hidden and drops out, and s2 and p1
        // follow in the back end's order.
        QTest::newRow("a hidden sent line left out") << Lines{{"u1", 0}} << QStringList{"s1"} << QStringList{"u1", "s2", "p1"};
        QTest::newRow("a hidden paid line still shown") << Lines{{"u1", 0}} << QStringList{"p1"} << QStringList{"u1", "s1", "s2", "p1"};
        // The entry with state -1 creates a local order but adds no line to it. Hiding s1 then has
        // no effect, unlike in the row above where the local order holds u1.
        QTest::newRow("an emptied local order shows every line") << Lines{{"", -1}} << QStringList{"s1"} << all;
        // A local order taken from the back end shows its sent lines once, from the back end.
        QTest::newRow("sent lines of the local order") << Lines{{"u1", 0}, {"s1", 3}} << QStringList{} << QStringList{"u1", "s1", "s2", "p1"};
    }

    void shownLines()
    {
        QFETCH(LocalLines, localLines);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        ScriptedServer server;
        QVERIFY(server.listen());
        const Json line = [] {
            Json lines = Json::array();
            for (const auto &[cartId, state, quantity] : {std::tuple{"s1", 3, 2}, {"s2", 3, 1}, {"p1", 5, 1}})
                lines.push_back(Json{{"Id", std::string("ol-") + cartId}, {"CartId", cartId}, {"OrderProductStatus", state}, {"Quantity", quantity}});
            return lines;
        }();
        const Json table{{"Id", "t-9"}, {"TableStatus", 2}, {"DineInOrder", {{"Id", "o-9"}, {"OrderProducts", line}}}};
        // Every request gets the same table, whatever its path. The handler refers to the local
        // table object, which therefore has to outlive the last request.
        server.setHandler([&](const RecordedRequest &) { return ScriptedResponse::json(200, table); });
        Locator::get<AppViewModel>().write_apiUrl(server.baseUrl());

        // An empty list writes no local order at all, which is a different case from a local order
        // whose list is empty.
        if (!localLines.isEmpty()) {
            OrderModel local = localOrder(QStringLiteral("t-9"), {});
            for (const auto &[cartId, state] : localLines) {
                if (state < 0)
                    continue;
                OrderProductModel held;
                held.cartId = cartId;
                held.orderProductStatus = state;
                held.quantity = 1;
                local.orderProducts->push_back(held);
            }
            orders().write_currentOrders({local});
        }
        // The hidden ids and the selected table are written before getOrder(), because the lines
        // it puts into the store depend on both.
        orders().write_cartIdsToHide(hidden);
        tables().write_selectedTable(QStringLiteral("t-9"));
        QCoro::waitFor(orders().getOrder());
        QCOMPARE(cartIdsOf(orders().orderProducts()), shown);
        // Reloads may still be running, and the server and its answer are locals of this test, so
        // they must end before the function returns.
        settle();
    }

    // The count of the selected table: its back-end lines not hidden (every state), and the
    // local lines the back end does not hold (a line without quantity counts one).
    void tableItemCount()
    {
        tables().write_selectedTable(QStringLiteral("t-9"));
        TableModel table = *TableModel::fromJson(Json{{"Id", "t-9"}, {"DineInOrder", {{"OrderProducts", Json::array({
            Json{{"CartId", "s1"}, {"OrderProductStatus", 3}, {"Quantity", 2}},
            Json{{"CartId", "c1"}, {"OrderProductStatus", 4}, {"Quantity", 0}},
            Json{{"CartId", "p1"}, {"OrderProductStatus", 5}, {"Quantity", 3}},
            Json{{"CartId", "h1"}, {"OrderProductStatus", 3}, {"Quantity", 5}}})}}}});
        tables().write_selectedTableData(table);
        // s1 is held both here and by the back end, so it must be counted once, with the back
        // end's quantity of 2 and not with the local 1 on top.
        OrderModel local = localOrder(QStringLiteral("t-9"), {{"u1", 0}, {"s1", 3}});
        OrderProductModel noQuantity;
        noQuantity.cartId = QStringLiteral("u2");
        local.orderProducts->push_back(noQuantity);
        orders().write_currentOrders({local, localOrder(QStringLiteral("t-8"), {{"x", 0}})});
        orders().write_cartIdsToHide({QStringLiteral("h1")});
        orders().calculateTableItems();
        // In order: s1 gives 2, c1 gives 0, p1 gives 3, the local u1 gives 1 and u2, which has no
        // quantity, gives 1, together 7. The hidden h1 with its 5 and line x of table t-8 are left
        // out.
        QCOMPARE(orders().totalTableItems(), 2 + 0 + 3 + 1 + 1);
        QVERIFY(!orders().isCalculating() && !orders().isLoading());
    }

    // Two table taps whose answers come back in the reverse order: the lines shown are those
    // of the table chosen last.
    void aLateAnswerOfAnotherTableIsDropped()
    {
        logIn();
        // Holds back the answer for t-1 by 600 ms, so the request for t-2, although started later,
        // is answered first.
        QVERIFY(backend.force(Json{{"Path", "Table/GetById/t-1"}, {"Method", "GET"}, {"DelayMs", 600}}));
        auto &store = orders();
        tables().setSelectedTable(QStringLiteral("t-1"));
        // Starts the request without waiting for it, so that the other table is chosen while this
        // answer is still on its way.
        auto first = store.getOrder();
        tables().setSelectedTable(QStringLiteral("t-2"));
        auto second = store.getOrder();
        QCoro::waitFor(std::move(second));
        const std::vector<OrderProductModel> ofSecond = store.orderProducts();
        // Without lines here, the comparison after the late answer could pass on two empty lists
        // and prove nothing.
        QVERIFY(!ofSecond.empty());
        // Makes sure that the first answer is really still outstanding; otherwise the reverse
        // order would not have been tested.
        QVERIFY(!first.isReady());
        QCoro::waitFor(std::move(first));
        QCOMPARE(cartIdsOf(store.orderProducts()), cartIdsOf(ofSecond));
        // The dropped answer must still end its loading state, or the page would stay busy.
        QVERIFY(!store.loadingOrder() && !store.isLoading());
        settle();
        // The rule covers the table data too: after all reloads it must belong to t-2, not to the
        // table whose answer came last.
        QCOMPARE(tables().selectedTableData()->id, QStringLiteral("t-2"));
    }
};

QTEST_GUILESS_MAIN(TestOrderStore)
#include "tst_order_store.moc"
