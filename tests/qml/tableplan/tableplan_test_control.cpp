// Test-only: the sample back end as the table plan's peer (one for the executable, back to its
// seed and logged in again for every case) and the store writes that set a scene.
#include "core/helpers/clock.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/service/order_settings_service.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/table_categories/viewmodel/table_plan_models.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QQmlEngine>

class TablePlanTestControl : public QObject {
    Q_OBJECT

public:
    // Back to the seed, logged in as the waiter 1111 in dine-in mode on the table plan, in
    // English, nothing chosen or held by the table store; false when the back end is not there.
    Q_INVOKABLE bool reset()
    {
        if (!m_backend.startOnce())
            return false;
        if (!m_backend.reset())
            return false;
        loadLanguage(QStringLiteral("en"));
        if (!store_driving::logIn(m_backend.baseUrl()))
            return false;
        auto &app = Locator::get<AppViewModel>();
        app.write_initializeStarted(true);
        app.write_initialData(QCoro::waitFor(AppService().getInitialData()));
        app.write_mode(QStringLiteral("dineIn"));
        app.write_selectedIndex(0);
        app.write_isLoading(false);
        app.write_isDark(false);
        app.write_snackMessage(std::nullopt);
        app.write_preferences(AppViewModel::initialPreferences());
        app.write_activeNavItems(QList<int>{0, 1, 6, 7, 8, 9});
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.resetTableCategory();
        tables.write_tableCategories({});
        tables.write_isSearching(false);
        tables.write_searchResults(std::nullopt);
        tables.write_isServiceRequestLoading(false);
        tables.write_loadingTables(false);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_currentOrders({});
        orders.write_loadingOrder(false);
        orders.write_isLoading(false);
        AppRouter::resetForTesting();
        AppRouter::instance().pushPath(QStringLiteral("/app"));
        return m_backend.clearRequests();
    }

    // The language of the texts and of the back end's lists ("en", "el" or "es").
    Q_INVOKABLE void loadLanguage(const QString &code)
    {
        Lang::load(LangLocale{code, std::nullopt, std::nullopt});
        const QString id = code == QLatin1String("el") ? QStringLiteral("2") : code == QLatin1String("es") ? QStringLiteral("3") : QStringLiteral("1");
        LanguageListModel language;
        language.id = id;
        language.code = code;
        Locator::get<AppViewModel>().write_defaultLanguage(language);
    }

    // Gives `tableId` the temporary name `name` at the back end, as the table-name dialog does.
    Q_INVOKABLE bool nameTable(const QString &tableId, const QString &name)
    {
        TableNameModel body;
        body.tableId = tableId;
        body.tempText = name;
        return QCoro::waitFor(OrderSettingsService().updateTableName(body));
    }

    // The table store busy with a category fetch, as a tap on a category leaves it.
    Q_INVOKABLE void showBusy()
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_isServiceRequestLoading(true);
        tables.write_loadingTables(true);
    }

    Q_INVOKABLE void clearBusy()
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_isServiceRequestLoading(false);
        tables.write_loadingTables(false);
    }

    // Local date-time text of `minutes` before now on the stores' clock.
    Q_INVOKABLE QString minutesAgo(int minutes) const
    {
        return app_clock::now().addSecs(-60 * qint64(minutes)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }

    // A table list model holding `tables` (records as the back end writes them), for cards made
    // apart from the plan.
    Q_INVOKABLE TableListModel *tableRows(const QVariantList &tables)
    {
        std::vector<TableModel> records;
        for (const QVariant &table : tables) {
            const Json json = Json::parse(QJsonDocument::fromVariant(table).toJson().toStdString());
            records.push_back(*TableModel::fromJson(json));
        }
        auto *model = new TableListModel(this);
        model->setTables(records);
        return model;
    }

    // Forgets the requests recorded so far.
    Q_INVOKABLE bool clearRequests() { return m_backend.clearRequests(); }

    // Whether no request of the stores is on the wire.
    Q_INVOKABLE bool idle() const { return network_access::shared().findChildren<QNetworkReply *>().isEmpty(); }

    // The back end's next answers of `path` as `rule` says ({DelayMs, Times, ...}).
    Q_INVOKABLE bool force(const QString &path, const QVariantMap &rule)
    {
        Json json = Json::parse(QJsonDocument::fromVariant(rule).toJson().toStdString());
        json["Path"] = path.toStdString();
        return m_backend.force(json);
    }

    // The paths asked of the back end since the last reset (or clear), in order.
    Q_INVOKABLE QStringList requestPaths()
    {
        QStringList paths;
        for (const auto &request : m_backend.requests())
            paths.append(json::textAt(request, "Path").value_or(QString()));
        return paths;
    }

private:
    SampleBackend m_backend;
};

static void registerTablePlanTestControl()
{
    qmlRegisterSingletonType<TablePlanTestControl>("PelloryTablePlanTest", 1, 0, "TablePlanTestControl",
                                                   [](QQmlEngine *, QJSEngine *) { return new TablePlanTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerTablePlanTestControl)

#include "tableplan_test_control.moc"
