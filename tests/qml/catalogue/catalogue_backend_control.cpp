// Test-only: the sample back end as the peer of the catalogue's order flows (one for the
// executable, started on first use, back to its seed and logged in again for every case), and
// what it and the order store hold of a table's order.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"

#include <QCoreApplication>
#include <QQmlEngine>

class CatalogueBackendControl : public QObject {
    Q_OBJECT

public:
    // Back to the seed; the waiter 1111 logged in, in the dine-in service on the table plan, in
    // English, with automatic adding on and nothing chosen; false when the back end is not there.
    Q_INVOKABLE bool reset()
    {
        if (!m_backend.startOnce())
            return false;
        if (!store_driving::quiesceNetwork() || !m_backend.reset())
            return false;
        Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt});
        LanguageListModel language;
        language.id = QStringLiteral("1");
        language.code = QStringLiteral("en");
        auto &app = Locator::get<AppViewModel>();
        app.write_defaultLanguage(language);
        if (!store_driving::logIn(m_backend.baseUrl()))
            return false;
        app.write_initializeStarted(true);
        app.write_initialData(QCoro::waitFor(AppService().getInitialData()));
        app.write_mode(QStringLiteral("dineIn"));
        app.write_selectedIndex(0);
        app.write_isLoading(false);
        app.write_isDark(false);
        app.write_snackMessage(std::nullopt);
        app.write_preferences(AppViewModel::initialPreferences());
        app.write_activeNavItems(QList<int>{0, 1, 6, 7, 8, 9});
        AppSettingsModel settings;
        settings.autoAdd = true;
        app.write_appSettings(settings);
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.resetTableCategory();
        tables.write_tableCategories({});
        tables.write_selectedTable(std::nullopt);
        tables.write_selectedTableData(std::nullopt);
        tables.write_selectedCategoryColor(std::nullopt);
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        catalogue.write_productCategories({});
        catalogue.write_selectedProductCategory(std::nullopt);
        catalogue.write_isSearching(false);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_currentOrders({});
        orders.write_currentTakeawayOrders({});
        orders.write_orderProducts({});
        orders.write_loadingOrder(false);
        orders.write_isLoading(false);
        orders.write_isAddingProduct(false);
        Locator::get<ProductViewModel>().clearProduct();
        // Back to the main screen on the router that QML holds (a new router would leave QML
        // with the old one).
        auto &router = AppRouter::instance();
        while (router.stack().size() > 1)
            router.pop();
        if (router.stack().constLast().path != u"/app")
            router.pushPath(QStringLiteral("/app"));
        return m_backend.clearRequests();
    }

    // The lines of `tableId`'s local order (unsent): [{productId, quantity, modifiers: [ids]}].
    Q_INVOKABLE QVariantList localLines(const QString &tableId) const
    {
        QVariantList lines;
        if (const OrderModel *local = Locator::get<OrderViewModel>().currentOrderOf(tableId); local && local->orderProducts) {
            for (const auto &line : *local->orderProducts)
                lines.append(describe(line));
        }
        return lines;
    }

    // The lines of `tableId`'s open order as the back end holds it, in the same form.
    Q_INVOKABLE QVariantList backEndLines(const QString &tableId)
    {
        QVariantList lines;
        const Json state = m_backend.state(tableId);
        if (!state.contains("Orders") || !state["Orders"].is_array())
            return lines;
        for (const auto &order : state["Orders"]) {
            const auto dineIn = order.find("DineInData");
            // The table's open order (status 1); its paid orders of earlier stay out.
            const bool open = order.contains("OrderStatus") && order["OrderStatus"] == 1;
            if (!open || dineIn == order.end() || json::textAt(*dineIn, "TableId") != tableId || !order.contains("OrderProducts"))
                continue;
            for (const auto &entry : order["OrderProducts"]) {
                if (const auto line = OrderProductModel::fromJson(entry))
                    lines.append(describe(*line));
            }
        }
        return lines;
    }

    // The paths asked of the back end since the last reset, in order.
    Q_INVOKABLE QStringList requestPaths()
    {
        QStringList paths;
        for (const auto &request : m_backend.requests())
            paths.append(json::textAt(request, "Path").value_or(QString()));
        return paths;
    }

    // Waits until no request of the client is in flight.
    Q_INVOKABLE bool quiesce() { return store_driving::quiesceNetwork(); }

private:
    static QVariantMap describe(const OrderProductModel &line)
    {
        QStringList modifiers;
        for (const auto &modifier : line.orderProductModifiers.value_or(std::vector<OrderProductModifiersModel>{}))
            modifiers.append(modifier.modifierId.value_or(QString()));
        return {{QStringLiteral("productId"), line.productId.value_or(QString())},
                {QStringLiteral("quantity"), line.quantity.value_or(0)},
                {QStringLiteral("modifiers"), modifiers}};
    }

    SampleBackend m_backend;
};

static void registerCatalogueBackendControl()
{
    qmlRegisterSingletonType<CatalogueBackendControl>("PelloryCatalogueTest", 1, 0, "CatalogueBackendControl",
                                                      [](QQmlEngine *, QJSEngine *) { return new CatalogueBackendControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerCatalogueBackendControl)

#include "catalogue_backend_control.moc"
