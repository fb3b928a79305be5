// Test-only: a user logged in at the sample back end with a table chosen, the requests the back
// end recorded, and forced answers, for the order dialogs' tests.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/platform/connectivity.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/service/order_service.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/json_variant.h"
#include "support/order_drafts.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/store_peer.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <memory>

class OrderSettingsTestControl : public QObject {
    Q_OBJECT

public:
    // Logs the user of `pin` in at the sample back end (started on first use, put back to its
    // seed), in dine-in mode on the table plan with nothing chosen, the store idle and no
    // requests recorded; false when any of it fails.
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
        store.write_discount(std::nullopt);
        store.write_isServiceRequestLoading(false);
        store.write_isLoading(false);
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.resetTableCategory();
        Locator::get<OrderViewModel>().write_loadingOrder(false);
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

    // The bodies of the recorded requests of `method` to `path` ("DineIn/UpdateCommentsInOrder").
    Q_INVOKABLE QVariantList bodies(const QString &method, const QString &path)
    {
        QVariantList found;
        for (const auto &request : m_backend->requests()) {
            if (json::textAt(request, "Method") == method && json::textAt(request, "Path") == path)
                found.append(json_variant::toVariant(request.contains("Body") ? request["Body"] : Json(nullptr)));
        }
        return found;
    }

    // How many requests of `method` to `path` the back end recorded.
    Q_INVOKABLE int count(const QString &method, const QString &path) { return int(bodies(method, path).size()); }
    Q_INVOKABLE int requestCount() { return int(m_backend->requests().size()); }
    Q_INVOKABLE bool clearRequests() { return m_backend->clearRequests(); }
    // The loads the screens start of their own (the order page behind the dialogs loads the
    // table's order and the discount choices) are over, and forgotten: the dialogs load the
    // discount choices again.
    Q_INVOKABLE bool settleScreens()
    {
        if (!store_driving::quiesceNetwork())
            return false;
        Locator::get<OrderSettingsViewModel>().write_discount(std::nullopt);
        return m_backend->clearRequests();
    }

    // The screens' texts in `code` ("en", "el" or "es").
    Q_INVOKABLE void loadLanguage(const QString &code) { Lang::load(LangLocale{code, std::nullopt, std::nullopt}); }

    // The catalogue as the login loads it; false when it did not load.
    Q_INVOKABLE bool loadCatalogue()
    {
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        QCoro::waitFor(catalogue.getProductCategories());
        return catalogue.productList().has_value();
    }

    // A first round of one bread placed at the free table `tableId`, as a waiter places it, so that
    // the table is in use; false when the back end refuses it. Call before choosing a table.
    Q_INVOKABLE bool occupy(const QString &tableId)
    {
        if (!loadCatalogue())
            return false;
        const CatalogueProductModel *bread = Locator::get<ProductCategoryViewModel>().productById(QStringLiteral("p-bread"));
        const std::optional<InitialDataModel> &data = Locator::get<AppViewModel>().initialData();
        if (!bread || !data)
            return false;
        const OrderProductModel line = order_drafts::dineInLine(*bread, order_drafts::originOrderType(*data, 2).value_or(QString()));
        const auto placed = QCoro::waitFor(OrderService().placeOrder(order_drafts::newDineInOrder(tableId, {line}), std::nullopt));
        return isLeft(placed) && m_backend->clearRequests();
    }

    // The partial-payment setting, as the app settings panel stores it.
    Q_INVOKABLE void setPartialPayment(bool enabled)
    {
        auto &app = Locator::get<AppViewModel>();
        AppSettingsModel settings = app.appSettings();
        settings.enablePartialPayment = enabled;
        app.write_appSettings(settings);
    }

    // Branch data without order types or languages (an empty list, or none with `absent`).
    Q_INVOKABLE void dropInitialDataLists(bool absent)
    {
        auto &app = Locator::get<AppViewModel>();
        InitialDataModel data = app.initialData().value_or(InitialDataModel{});
        data.orderTypes = absent ? std::nullopt : std::optional(std::vector<OrderTypesModel>{});
        data.languages = absent ? std::nullopt : std::optional(std::vector<LanguagesModel>{});
        app.write_initialData(data);
    }

    // The table as the back end holds it: {Status (1 free), OrderId ("" without an order), Units
    // (of its order's lines)}.
    Q_INVOKABLE QVariantMap tableState(const QString &tableId)
    {
        const Json state = m_backend->state(tableId);
        QString orderId;
        int status = 0;
        for (const auto &table : state.value("Tables", Json::array())) {
            if (json::textAt(table, "Id") == tableId) {
                status = table.value("Status", 0);
                orderId = json::textAt(table, "OrderId").value_or(QString());
            }
        }
        int units = 0;
        for (const auto &order : state.value("Orders", Json::array())) {
            if (!orderId.isEmpty() && json::textAt(order, "Id") == orderId) {
                for (const auto &line : order.value("OrderProducts", Json::array()))
                    units += line.value("Quantity", 0);
            }
        }
        return {{QStringLiteral("Status"), status}, {QStringLiteral("OrderId"), orderId}, {QStringLiteral("Units"), units}};
    }

    // The units the order store holds for a partial payment: [{orderProductId, quantity}].
    Q_INVOKABLE QVariantList partialPaymentUnits()
    {
        QVariantList units;
        for (const auto &unit : Locator::get<OrderViewModel>().partialPaymentProducts())
            units.append(QVariantMap{{QStringLiteral("orderProductId"), unit.orderProductId.value_or(QString())},
                                     {QStringLiteral("quantity"), unit.quantity.value_or(0)}});
        return units;
    }

    // {"Path", "Status", "Body", "Times", ...} for the next answers of an endpoint.
    Q_INVOKABLE bool force(const QString &ruleJson)
    {
        const auto rule = json::parse(ruleJson.toUtf8());
        return rule && m_backend->force(*rule);
    }

private:
    std::unique_ptr<SampleBackend> m_backend;
};

static void registerOrderSettingsTestControl()
{
    qmlRegisterSingletonType<OrderSettingsTestControl>("PelloryTest", 1, 0, "OrderSettingsTestControl",
                                                       [](QQmlEngine *, QJSEngine *) { return new OrderSettingsTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerOrderSettingsTestControl)

#include "order_settings_test_control.moc"
