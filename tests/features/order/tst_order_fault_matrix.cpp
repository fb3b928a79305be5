// PLACE ITEMS and the removal of sent lines under every kind of back-end answer, tapped once and
// twice: no unsent line may be lost, and each tap sends at most one request (a second tap while
// the first is on the way sends nothing). Among the answers: one that comes after the client has
// given up (the back end placed the round), a back end that hangs past the time-out (it placed the
// round, and cannot be asked about it for a while) and a restarted back end that no longer knows
// the login (401). Where lines are left unsent, the waiter taps PLACE ITEMS once more (after the
// PIN, where the session ended): every line then reaches the kitchen, and none twice. The figures
// are printed at the end of the run.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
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
#include "support/test_environment.h"

#include "core/localization/lang.h"

#include <QTest>

namespace {

// The client's time-out here, and how late a late answer comes.
constexpr int timeoutMs = 500;
constexpr int lateMs = 4 * timeoutMs;

// Whether the back end handles the request (and so holds the round) whatever the client hears.
bool handled(const QString &answer) { return answer == "200" || answer == "late" || answer == "hang"; }

// The back end's answer to "DineIn/Order", forced through its test control.
std::optional<Json> forcedAnswer(const QString &answer)
{
    if (answer == "200" || answer == "401")
        return std::nullopt;  // the back end's own answer (to a login it no longer knows for 401)
    if (answer == "late" || answer == "hang")
        return Json{{"DelayMs", lateMs}};  // handled at once, answered after the client gave up
    if (answer == "400")
        return Json{{"Status", 400}, {"Body", {{"ErrorCode", "InvalidRequest"}}}};
    if (answer == "403")
        return Json{{"Status", 403}, {"Body", {{"ErrorCode", "PermissionRequired"}}}};
    if (answer == "500")
        return Json{{"Status", 500}, {"Body", {{"ErrorCode", "ServerError"}}}};
    if (answer == "time-out")
        return Json{{"Silence", true}};
    if (answer == "closed")
        return Json{{"Drop", true}};
    return Json{{"Status", 200}, {"RawBody", "{\"Id\": \"o-1\", \"OrderProducts\": [{\"Car"}};  // malformed
}

struct Figures {
    int cases = 0;
    int unsentLines = 0;
    int lost = 0;
    int doubled = 0;   // placed on the back end, and unsent here with nothing to stop a resend
    int placedTwice = 0;  // sent again after the back end had placed it
    int retried = 0;      // cases where the waiter tapped PLACE ITEMS once more
    int taps = 0;
    int requests = 0;  // "DineIn/Order" requests sent
    int mostPerCase = 0;
};
Figures figures;

} // namespace

class TestOrderFaultMatrix : public QObject {
    Q_OBJECT

    TestEnvironment env;
    SampleBackend backend;

    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

    void settle()
    {
        QTRY_VERIFY(!orders().loadingOrder() && !orders().isLoading() && !tables().isServiceRequestLoading());
        QTest::qWait(20);
        QTRY_VERIFY(!orders().loadingOrder() && !tables().isServiceRequestLoading());
    }

    // The waiter taps PLACE ITEMS once more, after the PIN where the session ended: every line is
    // then placed, each sent once more only where the back end never handled the first request.
    void tapAgain(const QString &tableId, const QStringList &unsent, const QString &answer)
    {
        ++figures.retried;
        if (app().sessionEnded())
            QVERIFY(QCoro::waitFor(app().login(QStringLiteral("login"), QStringLiteral("1111"))));
        QVERIFY(!app().sessionEnded());
        QCoro::waitFor(orders().placeOrder());
        settle();
        QVERIFY(!orders().currentOrderOf(tableId));
        QVERIFY(orders().unconfirmedCartIds().isEmpty());
        const std::optional<TableModel> table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
        QVERIFY(table && table->dineInOrder);
        for (const QString &cartId : unsent) {
            QVERIFY(order_lines::lineWithCartId(table->dineInOrder->orderProducts, cartId));
            const int sends = sendsOf(cartId);
            figures.placedTwice += handled(answer) && sends > 1;
            QCOMPARE(sends, handled(answer) ? 1 : 2);
        }
    }

    // The "DineIn/Order" requests that carried `cartId` as a new line.
    int sendsOf(const QString &cartId)
    {
        int count = 0;
        for (const auto &request : backend.requests()) {
            if (json::textAt(request, "Path") != QLatin1String("DineIn/Order") || !request.contains("Body"))
                continue;
            const Json &body = request["Body"];
            if (!body.is_object() || !body.contains("OrderProducts") || !body["OrderProducts"].is_array())
                continue;
            for (const auto &line : body["OrderProducts"])
                count += json::textAt(line, "CartId") == cartId && line.value("OrderProductStatus", -1) == 0;
        }
        return count;
    }

    int placementRequests()
    {
        int count = 0;
        for (const auto &request : backend.requests()) {
            if (json::textAt(request, "Path") == QLatin1String("DineIn/Order"))
                ++count;
        }
        return count;
    }

private slots:
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        // A silent back end gives up quickly here.
        network_access::setTransferTimeoutMs(timeoutMs);
        QVERIFY(store_driving::logIn(backend.baseUrl()));
        app().write_initialData(QCoro::waitFor(AppService().getInitialData()));
        AppSettingsModel settings = app().appSettings();
        settings.placeOrderRedirectToCategories = false;
        app().write_appSettings(settings);
        QCoro::waitFor(Locator::get<ProductCategoryViewModel>().getProductCategories());
    }

    void cleanup() { network_access::resetTransferTimeouts(); }

    void cleanupTestCase()
    {
        qInfo("fault matrix: %d cases, %d unsent lines, %d lost, %d both unsent and placed, %d placed twice; %d taps sent "
              "%d requests, at most %d request per case; %d cases tapped again",
              figures.cases, figures.unsentLines, figures.lost, figures.doubled, figures.placedTwice, figures.taps,
              figures.requests, figures.mostPerCase, figures.retried);
    }

    void matrix_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("taps");
        for (const char *flow : {"place", "remove"}) {
            for (const char *answer : {"200", "400", "403", "500", "time-out", "closed", "malformed", "late", "hang", "401"}) {
                for (int taps : {1, 2})
                    QTest::addRow("%s, %s, %d tap%s", flow, answer, taps, taps == 1 ? "" : "s") << flow << answer << taps;
            }
        }
    }

    void matrix()
    {
        QFETCH(QString, flow);
        QFETCH(QString, answer);
        QFETCH(int, taps);
        const bool placing = flow == "place";
        // A free table to place two new lines on; or a table with sent lines, one new line beside
        // them, and one sent line to remove.
        const QString tableId = placing ? QStringLiteral("v-3") : QStringLiteral("t-1");
        tables().write_selectedTable(tableId);
        QCoro::waitFor(tables().loadSelectedTableData());
        QCoro::waitFor(orders().getOrder());
        for (const char *product : placing ? std::vector<const char *>{"p-bread", "p-cola"} : std::vector<const char *>{"p-bread"})
            QCoro::waitFor(orders().quickAddToCart(QString::fromLatin1(product), std::nullopt, std::nullopt));
        settle();
        QStringList unsent;
        for (const auto &line : *orders().currentOrderOf(tableId)->orderProducts)
            unsent.append(*line.cartId);
        QString removed;
        if (!placing) {
            for (const auto &line : *tables().selectedTableData()->dineInOrder->orderProducts) {
                if (line.orderProductStatus == order_product_status::sent) {
                    removed = *line.cartId;
                    break;
                }
            }
        }

        QVERIFY(backend.clearRequests());
        if (const std::optional<Json> forced = forcedAnswer(answer)) {
            Json rule = *forced;
            rule["Path"] = "DineIn/Order";
            QVERIFY(backend.force(rule));
        }
        // Hung: after the late round nothing of the table can be read for a while.
        if (answer == "hang")
            QVERIFY(backend.force(Json{{"Path", "Table"}, {"Silence", true}, {"Times", 100}}));
        // Restarted: every login is forgotten, the restaurant kept.
        if (answer == "401")
            QVERIFY(backend.dropSessions());
        std::vector<QCoro::Task<>> running;
        for (int tap = 0; tap < taps; ++tap)
            running.push_back(placing ? orders().placeOrder() : orders().removeSelectedFromCart({removed}));
        for (auto &task : running)
            QCoro::waitFor(std::move(task));
        settle();
        // The back end answers again (the hung one has come back).
        QVERIFY(backend.clearForced());

        // Every unsent line is still here or on the back end, never neither; never both unless
        // it is marked unconfirmed, which makes the next PLACE ITEMS look it up first.
        const std::optional<TableModel> table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
        const auto onBackEnd = [&](const QString &cartId) {
            return table && table->dineInOrder && order_lines::lineWithCartId(table->dineInOrder->orderProducts, cartId);
        };
        const OrderModel *local = orders().currentOrderOf(tableId);
        int lost = 0;
        int doubled = 0;
        for (const QString &cartId : unsent) {
            const bool here = local && order_lines::lineWithCartId(local->orderProducts, cartId);
            lost += !here && !onBackEnd(cartId);
            doubled += here && onBackEnd(cartId) && !orders().unconfirmedCartIds().contains(cartId);
        }
        const int requests = placementRequests();
        figures.cases += 1;
        figures.unsentLines += int(unsent.size());
        figures.lost += lost;
        figures.doubled += doubled;
        figures.taps += taps;
        figures.requests += requests;
        figures.mostPerCase = std::max(figures.mostPerCase, requests);
        QCOMPARE(lost, 0);
        QCOMPARE(doubled, 0);
        QCOMPARE(requests, 1);

        // What the waiter is left with.
        if (placing && answer == "200") {
            QVERIFY(!local);
        } else if (placing && answer == "late") {
            // Told it was placed, not that it failed: the lines are the back end's, sent.
            QVERIFY(!local);
            QCOMPARE(app().snackMessage()->message, Lang::current().order_products_placed());
            QCOMPARE(app().snackMessage()->type, QStringLiteral("success"));
        } else if (placing && answer == "hang") {
            QVERIFY(local && local->orderProducts->size() == 2u);
            QCOMPARE(orders().unconfirmedCartIds().size(), 2);
            QCOMPARE(app().snackMessage()->message, Lang::current().order_products_unconfirmed());
        } else if (answer == "401") {
            // The PIN is asked again; nothing else is, and the lines wait as they were.
            QVERIFY(app().sessionEnded());
            QVERIFY(!orders().needAccess());
            QVERIFY(local && local->orderProducts->size() == (placing ? 2u : 1u));
            QVERIFY(!app().snackMessage());
        } else if (placing && answer == "403") {
            QVERIFY(orders().needAccess());
            QCOMPARE(orders().accessType(), QStringLiteral("removeItem"));
        } else if (placing) {
            QVERIFY(local && local->orderProducts->size() == 2u);
            QCOMPARE(app().snackMessage()->type, QStringLiteral("error"));
        } else if (answer == "200") {
            QVERIFY(!orders().needAccess());
            QVERIFY(order_lines::lineWithCartId(table->dineInOrder->orderProducts, removed)->quantity == 0);
        } else if (answer == "400") {
            QVERIFY(!orders().needAccess());
            QCOMPARE(app().snackMessage()->type, QStringLiteral("error"));
        } else if (answer != "malformed") {
            // Refused or not answered: the supervisor's PIN may send it again.
            QVERIFY(orders().needAccess() && orders().pendingOrder());
        }

        if (placing && local && answer != "403")
            tapAgain(tableId, unsent, answer);
    }
};

QTEST_GUILESS_MAIN(TestOrderFaultMatrix)
#include "tst_order_fault_matrix.moc"
