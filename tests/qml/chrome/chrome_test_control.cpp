// Test-only: puts the stores into the states the wide chrome (top navigation, breadcrumbs, footer,
// shift tools) is tested in, and logs a user in at the sample back end for the shift tools.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/platform/connectivity.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/json_variant.h"
#include "support/sample_backend.h"
#include "support/store_peer.h"
#include "support/test_clock.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <memory>

class ChromeTestControl : public QObject {
    Q_OBJECT

public:
    // A logged-in dine-in user on the table plan, nothing chosen, nothing loading, online, every
    // item pinned, no shift rights, no back end.
    Q_INVOKABLE void reset()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(std::nullopt);
        app.write_token(std::nullopt);
        app.write_isAuth(true);
        app.write_mode(QStringLiteral("dineIn"));
        app.write_selectedIndex(0);
        app.write_isLoading(false);
        app.write_isDark(false);
        app.write_snackMessage(std::nullopt);
        app.write_initializeStarted(true);
        app.write_activeNavItems(QList<int>{0, 1, 6, 7, 8, 9});
        app.write_userRights({});
        app.write_showEndOfShift(false);
        app.write_showCashierDeposit(false);
        app.write_preferences(AppViewModel::initialPreferences());
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.resetTableCategory();
        tables.write_tableCategories({});
        tables.write_isSearching(false);
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        catalogue.write_selectedProductCategory(std::nullopt);
        catalogue.write_selectedProductCategoryName(std::nullopt);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_currentOrders({});
        orders.write_currentTakeawayOrders({});
        orders.write_loadingOrder(false);
        orders.write_isLoading(false);
        Locator::get<OrderSettingsViewModel>().write_isServiceRequestLoading(false);
        Connectivity::instance().overrideForTesting(false);
        AppRouter::resetForTesting();
    }

    // Category "c1" named `categoryName` with table "t7" named `tableName`, both chosen, as a tap
    // on the table plan leaves them.
    Q_INVOKABLE void chooseTable(const QString &categoryName, const QString &tableName)
    {
        const Json category{{"Id", "c1"},
                            {"Text", Json::array({Json{{"Text", categoryName.toStdString()}}})},
                            {"Tables", Json::array({Json{{"Id", "t7"}, {"TableCategoryId", "c1"}, {"TableStatus", 2},
                                                         {"Text", Json::array({Json{{"Text", tableName.toStdString()}}})}}})}};
        const auto model = TableCategoryModel::fromJson(category);
        Q_ASSERT(model);
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_tableCategories({*model});
        tables.write_selectedTableCategory(QStringLiteral("c1"));
        tables.write_selectedTableCategoryName(categoryName);
        tables.write_selectedTableCategoryTables(model->tables);
        tables.setSelectedTable(QStringLiteral("t7"));
    }

    // The chosen table's local order holds an unsent line and a sent one.
    Q_INVOKABLE void addUnsentLine()
    {
        const Json order{{"DineInData", {{"TableId", "t7"}}},
                         {"OrderProducts", Json::array({Json{{"CartId", "new1"}, {"Quantity", 1}, {"OrderProductStatus", 0}},
                                                        Json{{"CartId", "sent"}, {"Quantity", 1}, {"OrderProductStatus", 3}}})}};
        Locator::get<OrderViewModel>().write_currentOrders({*OrderModel::fromJson(order)});
    }

    Q_INVOKABLE void chooseProductCategory(const QString &name)
    {
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        catalogue.write_selectedProductCategory(QStringLiteral("pc1"));
        catalogue.write_selectedProductCategoryName(name);
    }

    Q_INVOKABLE int takeawayCartSize() const { return int(Locator::get<OrderViewModel>().currentTakeawayOrders().size()); }

    Q_INVOKABLE void setLoading(bool loadingOrder, bool serviceRequestLoading)
    {
        Locator::get<OrderViewModel>().write_loadingOrder(loadingOrder);
        Locator::get<OrderSettingsViewModel>().write_isServiceRequestLoading(serviceRequestLoading);
    }

    Q_INVOKABLE void setTopNavFontSize(double size)
    {
        PreferencesModel preferences = Locator::get<AppViewModel>().preferences();
        preferences.topNavFontSize = size;
        Locator::get<AppViewModel>().write_preferences(preferences);
    }


    // Logs the user of `pin` in at the sample back end (started on first use) and opens the main
    // screen's route, as the PIN entry does; false when either fails.
    Q_INVOKABLE bool logInAtBackend(const QString &pin)
    {
        if (!::logInAtBackend(m_backend, pin))
            return false;
        return AppRouter::instance().pushPath(QStringLiteral("/app"));
    }

    Q_INVOKABLE QStringList routeStack() const { return AppRouter::instance().stackPaths(); }

    // The next answers of an endpoint of the sample back end: {Path, Status, Body, DelayMs, Times}.
    Q_INVOKABLE bool force(const QVariantMap &rule)
    {
        return m_backend && m_backend->force(json_variant::fromVariant(rule));
    }

    // The body of the last request the sample back end saw for `path`, as JSON text ("" for none).
    Q_INVOKABLE QString lastRequestBody(const QString &path)
    {
        QString body;
        if (m_backend) {
            for (const auto &request : m_backend->requests())
                if (json::textAt(request, "Path").value_or(QString()) == path && request.contains("Body"))
                    body = QString::fromStdString(request["Body"].dump());
        }
        return body;
    }

    // The stores' (and the screens') "now" stands at `now` until systemClock().
    Q_INVOKABLE void useClock(const QDateTime &now)
    {
        m_clock = std::make_unique<TestClock>(now);
    }
    Q_INVOKABLE void systemClock() { m_clock.reset(); }

    // The texts of `code` ("el"), as the settings drawer's language switch loads them.
    Q_INVOKABLE void setLanguage(const QString &code) { Lang::load(LangLocale{code}); }

private:
    std::unique_ptr<SampleBackend> m_backend;
    std::unique_ptr<TestClock> m_clock;
};

static void registerChromeTestControl()
{
    qmlRegisterSingletonType<ChromeTestControl>("PelloryTest", 1, 0, "ChromeTestControl",
                                                [](QQmlEngine *, QJSEngine *) { return new ChromeTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerChromeTestControl)

#include "chrome_test_control.moc"
