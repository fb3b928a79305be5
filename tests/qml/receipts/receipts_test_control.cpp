// Test-only: the sample back end as the receipts page's peer (one for the executable, back to its
// seed and logged in again for every case), what it recorded, forced answers, and the table
// choice that the table plan makes before a payment.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

class ReceiptsTestControl : public QObject {
    Q_OBJECT

public:
    // Back to the seed, logged in as the waiter 1111 with the branch data, on the table plan in
    // English and the light theme, the receipts store without a day or filters; false when the
    // back end is not there.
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
        auto &receipts = Locator::get<ReceiptsViewModel>();
        receipts.resetFilters();
        receipts.write_receipts(std::nullopt);
        receipts.write_shouldRefesh(false);
        receipts.write_searchFailed(false);
        Locator::get<TableCategoryViewModel>().resetTableCategory();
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

    // Chooses the back end's table `tableId` as the table plan does; false without its order.
    Q_INVOKABLE bool chooseTable(const QString &tableId)
    {
        const auto table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
        if (!table || !table->dineInOrder)
            return false;
        Locator::get<TableCategoryViewModel>().write_selectedTable(tableId);
        Locator::get<TableCategoryViewModel>().write_selectedTableData(table);
        return true;
    }

    // The requests of `method` to `path` (a prefix: "Payment/RePrintReceiptById") since the last
    // reset or clear.
    Q_INVOKABLE int count(const QString &method, const QString &path)
    {
        int n = 0;
        for (const auto &request : m_backend.requests())
            if (json::textAt(request, "Method") == method && json::textAt(request, "Path").value_or(QString()).startsWith(path))
                ++n;
        return n;
    }
    Q_INVOKABLE bool clearRequests() { return m_backend.clearRequests(); }

    // {"Path", "Status", "Body", "DelayMs", "Times", ...} for the next answers of an endpoint.
    Q_INVOKABLE bool force(const QString &ruleJson)
    {
        const auto rule = json::parse(ruleJson.toUtf8());
        return rule && m_backend.force(*rule);
    }

    // Whether nothing of the stores is on the wire.
    Q_INVOKABLE bool idle() const { return network_access::shared().findChildren<QNetworkReply *>().isEmpty(); }

    // Saves the whole window of `item`, popups included, as screenshots/<name>.
    Q_INVOKABLE bool saveWindow(QQuickItem *item, const QString &name)
    {
        if (!item || !item->window())
            return false;
        return item->window()->grabWindow().save(QStringLiteral("screenshots/") + name);
    }

private:
    SampleBackend m_backend;
};

static void registerReceiptsTestControl()
{
    qmlRegisterSingletonType<ReceiptsTestControl>("PelloryReceiptsTest", 1, 0, "ReceiptsTestControl",
                                                  [](QQmlEngine *, QJSEngine *) { return new ReceiptsTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerReceiptsTestControl)

#include "receipts_test_control.moc"
