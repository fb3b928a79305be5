// Test-only: a user logged in at the sample back end with a table chosen, the customer store's
// state, the requests the back end recorded, forced answers and customers read back from the back
// end, for the customer dialogs' tests. Store waits run on a test clock that the tests move.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/path_segment.h"
#include "core/platform/connectivity.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/backend_calls.h"
#include "support/json_variant.h"
#include "support/sample_backend.h"
#include "support/store_peer.h"
#include "support/test_clock.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <chrono>
#include <memory>

class CustomerTestControl : public QObject {
    Q_OBJECT

public:
    // Logs the user of `pin` in at the sample back end (started on first use, put back to its
    // seed), in dine-in mode on the table plan with nothing chosen, the customer state empty and
    // no requests recorded; false when any of it fails.
    Q_INVOKABLE bool logInAtBackend(const QString &pin)
    {
        Connectivity::instance().overrideForTesting(false);
        AppRouter::resetForTesting();
        if (!::logInAtBackend(m_backend, pin, BranchData::inDineInMode))
            return false;
        auto &app = Locator::get<AppViewModel>();
        app.write_initializeStarted(true);
        app.write_selectedIndex(2);
        app.write_snackMessage(std::nullopt);
        auto &store = Locator::get<OrderSettingsViewModel>();
        store.write_customers(std::nullopt);
        store.write_aadeInfo(std::nullopt);
        store.write_shouldRefresh(false);
        store.write_isServiceRequestLoading(false);
        store.write_isLoading(false);
        Locator::get<TableCategoryViewModel>().resetTableCategory();
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_loadingOrder(false);
        orders.write_currentTakeawayOrders({});
        return AppRouter::instance().pushPath(QStringLiteral("/app")) && m_backend->clearRequests();
    }

    // Chooses `tableId` as a tap on the plan does, with the table as the back end holds it.
    Q_INVOKABLE bool chooseTable(const QString &tableId)
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        QCoro::waitFor(tables.getTableCategories());
        for (const auto &category : tables.tableCategories()) {
            for (const auto &table : category.tables.value_or(std::vector<TableModel>{})) {
                if (table.id != tableId)
                    continue;
                QCoro::waitFor(tables.setSelectedTableCategory(category.id));
                tables.setSelectedTable(tableId);
                QCoro::waitFor(tables.loadSelectedTableData());
                return m_backend->clearRequests();
            }
        }
        return false;
    }

    // The stores' waits stand still until advance() moves them (the search pause among them).
    Q_INVOKABLE void useTestClock() { m_clock = std::make_unique<TestClock>(); }
    Q_INVOKABLE void useSystemClock() { m_clock.reset(); }
    Q_INVOKABLE void advance(int milliseconds)
    {
        if (m_clock)
            m_clock->advance(std::chrono::milliseconds(milliseconds));
    }
    Q_INVOKABLE int pendingWaits() const { return m_clock ? m_clock->pendingWaits() : 0; }

    // The bodies of the recorded requests of `method` to `path` ("Customer/Save").
    Q_INVOKABLE QVariantList bodies(const QString &method, const QString &path)
    {
        QVariantList found;
        for (const auto &request : recorded()) {
            if (json::textAt(request, "Method") == method && json::textAt(request, "Path") == path)
                found.append(json_variant::toVariant(request.contains("Body") ? request["Body"] : Json(nullptr)));
        }
        return found;
    }
    Q_INVOKABLE int count(const QString &method, const QString &path) { return int(bodies(method, path).size()); }
    // "METHOD Path" of every recorded request, in order (text arguments as sent, percent-encoded).
    Q_INVOKABLE QStringList requestLines()
    {
        QStringList lines;
        for (const auto &request : recorded())
            lines << json::textAt(request, "Method").value_or(QString()) + u' ' + json::textAt(request, "Path").value_or(QString());
        return lines;
    }
    Q_INVOKABLE bool clearRequests() { return m_backend->clearRequests(); }

    // {"Path", "Status", "Body", "DelayMs", "Times", ...} for the next answers of an endpoint.
    Q_INVOKABLE bool force(const QString &ruleJson)
    {
        const auto rule = json::parse(ruleJson.toUtf8());
        return rule && m_backend->force(*rule);
    }

    // The customer `id` as the back end holds it (its JSON keys), or null; the read is not
    // recorded among the requests a test looks at.
    Q_INVOKABLE QVariant storedCustomer(const QString &id)
    {
        const Json info = backend_calls::body(
            backend_calls::call(QStringLiteral("GET"), QStringLiteral("customer/GetCustomerInfo/") + encodePathSegment(id)));
        m_backend->clearRequests();
        return json_variant::toVariant(info.is_object() && info.contains("Customer") ? info["Customer"] : Json(nullptr));
    }

    // The customer of the selected table's order as the table store holds it (a customerModel),
    // after reloading the table.
    Q_INVOKABLE QVariant tableCustomer()
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        QCoro::waitFor(tables.loadSelectedTableData());
        const auto &table = tables.selectedTableData();
        if (!table || !table->dineInOrder || !table->dineInOrder->customer)
            return {};
        return QVariant::fromValue(*table->dineInOrder->customer);
    }

    // The back end's customer `id` as a customerModel value, as an order would carry it.
    Q_INVOKABLE QVariant customerRecord(const QString &id)
    {
        const Json info = backend_calls::body(
            backend_calls::call(QStringLiteral("GET"), QStringLiteral("customer/GetCustomerInfo/") + encodePathSegment(id)));
        m_backend->clearRequests();
        if (!info.is_object() || !info.contains("Customer"))
            return {};
        const auto customer = CustomerModel::fromJson(info["Customer"]);
        return customer ? QVariant::fromValue(*customer) : QVariant();
    }

    // Mode "Takeaway" with a cart of two tzatzikis, as quick adds leave it.
    Q_INVOKABLE void fillCart()
    {
        const Json order{{"Offline", false}, {"OrderOrigin", 1}, {"OrderStatus", 1}, {"Language", 2},
                         {"OrderProducts", Json::array({backend_calls::newLine(QStringLiteral("p-tzatziki"), 2)})}};
        Locator::get<AppViewModel>().write_mode(QStringLiteral("Takeaway"));
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({*OrderModel::fromJson(order)});
    }

    // The takeaway cart's first order's customer id and call name ({} when the cart is empty).
    Q_INVOKABLE QVariantMap cartCustomer() const
    {
        const auto &cart = Locator::get<OrderViewModel>().currentTakeawayOrders();
        if (cart.empty())
            return {};
        const OrderModel &order = cart.front();
        return {{QStringLiteral("customerId"), order.customerId ? QVariant(*order.customerId) : QVariant()},
                {QStringLiteral("callName"), order.takeAwayData && order.takeAwayData->callName ? QVariant(*order.takeAwayData->callName) : QVariant()}};
    }

    Q_INVOKABLE void loadLanguage(const QString &code) { Lang::load(LangLocale{code, std::nullopt, std::nullopt}); }

private:
    Json recorded() { return m_backend ? m_backend->requests() : Json::array(); }

    std::unique_ptr<SampleBackend> m_backend;
    std::unique_ptr<TestClock> m_clock;
};

static void registerCustomerTestControl()
{
    qmlRegisterSingletonType<CustomerTestControl>("PelloryTest", 1, 0, "CustomerTestControl",
                                                  [](QQmlEngine *, QJSEngine *) { return new CustomerTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerCustomerTestControl)

#include "customer_test_control.moc"
