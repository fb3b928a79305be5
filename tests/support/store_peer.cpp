/*
 * Logs the stores in at a sample back end, runs their actions to rest and reads back the requests
 * the back end recorded. The free functions handle login alone; StorePeer adds its own back end, a
 * reset between cases and an optional test clock. After resetAndLogIn() a test starts store
 * actions and calls settle(), which repeats step() until the stores are idle, before it looks at
 * the results.
 */
#include "support/store_peer.h"

#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/auth/viewmodel/auth_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include <chrono>

bool logInWithPin(const QString &baseUrl, const QString &pin)
{
    auto &app = Locator::get<AppViewModel>();
    app.write_apiUrl(baseUrl);
    const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), pin));
    if (!auth || auth->accessToken.isEmpty())
        return false;
    app.write_token(auth->accessToken);
    // A fresh login: no session is left ended.
    app.write_sessionEnded(false);
    app.write_isAuth(true);
    return true;
}

// Adds the branch data and the dine-in mode to the plain login, both written only after it
// succeeded.
bool logInThroughAppStore(const QString &baseUrl, const QString &pin)
{
    if (!logInWithPin(baseUrl, pin))
        return false;
    auto &app = Locator::get<AppViewModel>();
    app.write_initialData(QCoro::waitFor(AppService().getInitialData()));
    app.write_mode(QStringLiteral("dineIn"));
    return true;
}

// The caller keeps the back end between calls: it is started once and only reset afterwards. A
// failed start empties the pointer, so the next call tries again; a failed login leaves the back
// end running.
bool logInAtBackend(std::unique_ptr<SampleBackend> &backend, const QString &pin, BranchData branchData)
{
    if (!backend) {
        backend = std::make_unique<SampleBackend>();
        if (!backend->start()) {
            qWarning("sample back end: %s", qPrintable(backend->startError()));
            backend.reset();
            return false;
        }
    }
    if (!backend->reset())
        return false;
    return branchData == BranchData::inDineInMode ? logInThroughAppStore(backend->baseUrl(), pin)
                                                  : logInWithPin(backend->baseUrl(), pin);
}

bool StorePeer::start() { return backend.start(); }

bool StorePeer::resetAndLogIn(const QString &pin)
{
    if (!backend.reset())
        return false;
    // The stores are replaced and the settings cleared before the login, because the login writes
    // into the stores that the test will use.
    StoreRegistry::resetForTesting();
    AppRouter::resetForTesting();
    env.clearSettings();
    // The record is cleared last, so that a test does not find the login's own requests in it.
    return logInThroughAppStore(backend.baseUrl(), pin) && backend.clearRequests();
}

bool StorePeer::chooseTable(const QString &tableId)
{
    auto &tables = Locator::get<TableCategoryViewModel>();
    drive(tables.getTableCategories());
    // The categories must have arrived before the search below can find the table.
    if (!settle())
        return false;
    for (const auto &category : tables.tableCategories()) {
        for (const auto &table : category.tables.value_or(std::vector<TableModel>{})) {
            if (table.id != tableId)
                continue;
            drive(tables.setSelectedTableCategory(category.id));
            tables.setSelectedTable(tableId);
            drive(tables.loadSelectedTableData());
            // Returns from inside the loop, so the list is not walked any further once the actions
            // have run.
            return settle() && tables.selectedTable() == tableId;
        }
    }
    return false;
}

TestClock &StorePeer::useTestClock(const QDateTime &start)
{
    // The old clock is destroyed before the new one is made; assigning alone would have both alive
    // for a moment. References from an earlier call end here.
    m_clock.reset();
    m_clock = std::make_unique<TestClock>(start);
    return *m_clock;
}

// Gives the event loop 2 ms of real time, then moves the test clock exactly to its next wait: one
// due in 300 ms passes without 300 ms going by. Without a test clock only the real pause happens.
void StorePeer::step()
{
    QTest::qWait(2);
    if (m_clock && m_clock->pendingWaits() > 0)
        m_clock->advance(std::chrono::milliseconds(m_clock->nextWaitIn()));
}

bool StorePeer::settle()
{
    const auto idle = [] {
        return Locator::get<AppViewModel>().runningActions().isEmpty() && Locator::get<TableCategoryViewModel>().runningActions().isEmpty()
            && Locator::get<ProductCategoryViewModel>().runningActions().isEmpty()
            && Locator::get<ProductViewModel>().runningActions().isEmpty() && Locator::get<PaymentViewModel>().runningActions().isEmpty()
            && Locator::get<OrderViewModel>().runningActions().isEmpty() && Locator::get<TakeawayCart>().runningActions().isEmpty()
            && Locator::get<OrderSettingsViewModel>().runningActions().isEmpty()
            && Locator::get<AuthViewModel>().runningActions().isEmpty() && Locator::get<ReceiptsViewModel>().runningActions().isEmpty();
    };
    QDeadlineTimer deadline(20000);
    // Twice idle in a row: a finished action may start its reloads on the way out.
    int quiet = 0;
    while (quiet < 2 && !deadline.hasExpired()) {
        step();
        // A busy look starts the count again: idle, busy, idle, idle counts 1, 0, 1, 2 and ends
        // the loop. A pending wait on the test clock counts as busy.
        quiet = idle() && (!m_clock || m_clock->pendingWaits() == 0) ? quiet + 1 : 0;
    }
    return quiet >= 2;
}

Json StorePeer::bodiesOf(const char *method, const QString &path)
{
    Json bodies = Json::array();
    const QString &wanted = path;
    for (const auto &request : backend.requests()) {
        // A matching request without a body adds a null, so the array keeps one entry per request,
        // in the recorded order.
        if (json::textAt(request, "Method") == QLatin1String(method) && json::textAt(request, "Path") == wanted)
            bodies.push_back(request.contains("Body") ? request["Body"] : Json(nullptr));
    }
    return bodies;
}

QStringList StorePeer::requestLines()
{
    QStringList lines;
    for (const auto &request : backend.requests())
        lines << json::textAt(request, "Method").value_or(QString()) + u' ' + json::textAt(request, "Path").value_or(QString());
    return lines;
}
