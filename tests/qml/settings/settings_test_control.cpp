// Test-only: the stored settings and the store states the settings-drawer tests need.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/utils/local_preferences.h"
#include "core/init/utils/secure_storage.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QQmlEngine>

class SettingsTestControl : public QObject {
    Q_OBJECT

public:
    // A logged-out terminal on its first start: nothing stored, the store's initial settings.
    Q_INVOKABLE void freshTerminal()
    {
        local_preferences::open()->clear();
        auto &app = Locator::get<AppViewModel>();
        app.write_isAuth(false);
        app.write_isDark(false);
        app.write_mode(QStringLiteral("dineIn"));
        app.write_selectedIndex(0);
        app.write_initialData(std::nullopt);
        app.write_defaultLanguage(std::nullopt);
        app.write_activeNavItems(std::nullopt);
        app.write_appSettings(AppViewModel::initialAppSettings());
        app.write_preferences(AppViewModel::initialPreferences());
        app.write_isLoading(false);
        app.write_step(std::nullopt);
        Locator::get<TableCategoryViewModel>().resetSelectedTable();
        Locator::get<OrderViewModel>().write_currentOrders({});
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({});
        Lang::load(LangLocale{QStringLiteral("en")});
    }

    // The settings as the next start reads them from the store.
    Q_INVOKABLE void readStoredSettings()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_appSettings(SecureStorage().getAppSettings());
        app.write_preferences(SecureStorage().getPreferences());
        app.write_activeNavItems(SecureStorage().getNav());
    }

    Q_INVOKABLE QStringList storedKeys() const
    {
        QStringList keys = local_preferences::open()->allKeys();
        keys.sort();
        return keys;
    }
    Q_INVOKABLE QString stored(const QString &key) const { return local_preferences::open()->value(key).toString(); }
    Q_INVOKABLE void store(const QString &key, const QString &value) const { local_preferences::open()->setValue(key, value); }
    // A stored JSON text as a value (an object or array), null when none is stored.
    Q_INVOKABLE QVariant storedJson(const QString &key) const
    {
        return QJsonDocument::fromJson(stored(key).toUtf8()).toVariant();
    }

    // Branch data holding the given languages ([{"Key": "EL", "Value": 2}, ...]).
    Q_INVOKABLE void setLanguages(const QString &languagesJson)
    {
        const auto data = InitialDataModel::fromJson(Json{{"Languages", *json::parse(languagesJson.toUtf8())}});
        Locator::get<AppViewModel>().write_initialData(data);
    }

    // Preferences as a stored record would give them ({"itemSize": 120, ...}).
    Q_INVOKABLE void setPreferences(const QString &recordJson)
    {
        Locator::get<AppViewModel>().write_preferences(*PreferencesModel::fromJson(*json::parse(recordJson.toUtf8())));
    }

    // An app-settings record as a stored one would give it.
    Q_INVOKABLE void setAppSettings(const QString &recordJson)
    {
        Locator::get<AppViewModel>().write_appSettings(*AppSettingsModel::fromJson(*json::parse(recordJson.toUtf8())));
    }

    // A dine-in order of table `tableId` holding one line of each status given.
    Q_INVOKABLE void addTableOrder(const QString &tableId, const QVariantList &statuses)
    {
        Json lines = Json::array();
        for (const QVariant &status : statuses)
            lines.push_back(Json{{"CartId", "line" + std::to_string(lines.size())}, {"Quantity", 1}, {"OrderProductStatus", status.toInt()}});
        auto &orders = Locator::get<OrderViewModel>();
        std::vector<OrderModel> local = orders.currentOrders();
        local.push_back(*OrderModel::fromJson(Json{{"DineInData", {{"TableId", tableId.toStdString()}}}, {"OrderProducts", lines}}));
        orders.write_currentOrders(local);
    }

    Q_INVOKABLE int localOrderCount() const { return int(Locator::get<OrderViewModel>().currentOrders().size()); }
};

static void registerSettingsTestControl()
{
    qmlRegisterSingletonType<SettingsTestControl>("PelloryTest", 1, 0, "SettingsTestControl",
                                                  [](QQmlEngine *, QJSEngine *) { return new SettingsTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerSettingsTestControl)

#include "settings_test_control.moc"
