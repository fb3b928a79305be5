// Test-only: the dine-in order page's peers. The sample back end (one for the executable, back to
// its seed for every case) with a user logged in through the app store, a table chosen as a tap
// on it does, and the store writes that set a scene the back end cannot (a pending card payment,
// a language), and the window saved for review.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/service/order_settings_service.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "core/init/routes/dialog_host.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QVariant fromJson(const Json &json) { return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).toVariant(); }

} // namespace

class OrderPageTestControl : public QObject {
    Q_OBJECT

public:
    // Back to the seed, `pin` logged in (its rights as the login gives them) in dine-in mode with
    // the branch data and the catalogue, English, light, on a wide screen, no table chosen and
    // nothing pending; false when the back end is not there or the login fails.
    Q_INVOKABLE bool reset(const QString &pin = QStringLiteral("1111"))
    {
        if (!m_backend.startOnce())
            return false;
        if (!store_driving::quiesceNetwork() || !m_backend.reset())
            return false;
        network_access::setTransferTimeoutMs(60'000);
        PaymentScreen::resetForTesting();
        loadLanguage(QStringLiteral("en"));
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(m_backend.baseUrl());
        const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), pin));
        if (!auth)
            return false;
        app.write_token(auth->accessToken);
        app.write_userRights(auth->userRights);
        app.write_isAuth(true);
        app.write_initializeStarted(true);
        app.write_initialData(QCoro::waitFor(AppService().getInitialData()));
        app.write_mode(QStringLiteral("dineIn"));
        app.write_isMobile(false);
        app.write_isDark(false);
        app.write_isLoading(false);
        app.write_snackMessage(std::nullopt);
        app.write_sessionEnded(false);
        app.write_authError(std::nullopt);
        app.write_permissionToken(std::nullopt);
        app.write_preferences(AppViewModel::initialPreferences());
        // The page stays after PLACE ITEMS, so that the placed lines can be seen.
        AppSettingsModel settings = app.appSettings();
        settings.placeOrderRedirectToCategories = false;
        settings.autoAdd = true;
        app.write_appSettings(settings);
        app.write_selectedIndex(2);
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        QCoro::waitFor(catalogue.getProductCategories());
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.resetTableCategory();
        tables.write_isServiceRequestLoading(false);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_currentOrders({});
        orders.write_orderProducts({});
        orders.write_selectedCartItems({});
        orders.write_partialPaymentProducts({});
        orders.write_isSelectMode(false);
        orders.write_groupType(QStringLiteral("-"));
        orders.completeEdit();
        orders.resetNeedAccess();
        orders.write_cartIdsToHide({});
        orders.write_loadingOrder(false);
        orders.write_isLoading(false);
        auto &orderSettings = Locator::get<OrderSettingsViewModel>();
        orderSettings.write_shouldRefresh(false);
        orderSettings.write_isServiceRequestLoading(false);
        Locator::get<PaymentViewModel>().write_cardPaymentStatus(std::nullopt);
        Locator::get<ProductViewModel>().write_cartProduct(std::nullopt);
        AppRouter::resetForTesting();
        AppRouter::instance().pushPath(QStringLiteral("/app"));
        return m_backend.clearRequests();
    }

    // Chooses the back end's table `tableId` as a tap on it does (its record and lines loaded).
    Q_INVOKABLE bool openTable(const QString &tableId)
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedTable(tableId);
        QCoro::waitFor(tables.loadSelectedTableData());
        if (!tables.selectedTableData())
            return false;
        QCoro::waitFor(Locator::get<OrderViewModel>().getOrder());
        return store_driving::quiesceNetwork();
    }

    // Links the back end's customer `customerId` to the order of table `tableId`, then opens the
    // table again; false when the back end refuses.
    Q_INVOKABLE bool linkCustomer(const QString &tableId, const QString &customerId)
    {
        if (!openTable(tableId))
            return false;
        const auto &order = Locator::get<TableCategoryViewModel>().selectedTableData()->dineInOrder;
        if (!order || !QCoro::waitFor(OrderSettingsService().assignCustomer(order->id, tableId, customerId)))
            return false;
        return openTable(tableId);
    }

    // The screen's language, and the back end's names in it (the seed's ids: 1 English, 2 Greek).
    Q_INVOKABLE void loadLanguage(const QString &code)
    {
        Lang::load(LangLocale{code, std::nullopt, std::nullopt});
        LanguageListModel language;
        language.code = code;
        language.id = code == u"el" ? QStringLiteral("2") : code == u"es" ? QStringLiteral("3") : QStringLiteral("1");
        Locator::get<AppViewModel>().write_defaultLanguage(language);
    }

    // "pending", "success", "failed" or "" for none.
    Q_INVOKABLE void setCardPayment(const QString &status)
    {
        std::optional<CardPaymentEnum> value;
        if (status == u"pending") value = CardPaymentEnum::pending;
        else if (status == u"success") value = CardPaymentEnum::success;
        else if (status == u"failed") value = CardPaymentEnum::failed;
        Locator::get<PaymentViewModel>().write_cardPaymentStatus(value);
    }

    Q_INVOKABLE void setUserRights(const QStringList &rights) { Locator::get<AppViewModel>().write_userRights(rights); }
    Q_INVOKABLE void setShouldRefresh(bool refresh) { Locator::get<OrderSettingsViewModel>().write_shouldRefresh(refresh); }
    // Units chosen for a partial payment, one line id per unit.
    Q_INVOKABLE void chooseUnits(const QStringList &lineIds)
    {
        std::vector<PartialOrderProductModel> units;
        for (const auto &id : lineIds)
            units.push_back(PartialOrderProductModel{id, 1});
        Locator::get<OrderViewModel>().write_partialPaymentProducts(units);
    }

    // The back end's next answers of `path` as `rule` says ({Status, Body, DelayMs, Times, ...}).
    Q_INVOKABLE bool force(const QString &path, const QVariantMap &rule)
    {
        Json json = Json::parse(QJsonDocument::fromVariant(rule).toJson().toStdString());
        json["Path"] = path.toStdString();
        return m_backend.force(json);
    }

    // The client gives up on a silent back end after `milliseconds` (until the next reset).
    Q_INVOKABLE void setTransferTimeout(int milliseconds) { network_access::setTransferTimeoutMs(milliseconds); }
    // The back end answers as itself again: the forced answers not yet given are dropped.
    Q_INVOKABLE bool clearForced() { return m_backend.clearForced(); }
    // The back end forgets every login, as a restart would (its restaurant kept).
    Q_INVOKABLE bool dropSessions() { return m_backend.dropSessions(); }
    // Whether PLACE ITEMS goes back to the table plan (the app setting).
    Q_INVOKABLE void setRedirectAfterPlacing(bool redirect)
    {
        auto &app = Locator::get<AppViewModel>();
        AppSettingsModel settings = app.appSettings();
        settings.placeOrderRedirectToCategories = redirect;
        app.write_appSettings(settings);
    }
    // A takeaway order in the cart, as one started and left for the table leaves it.
    Q_INVOKABLE void fillTakeawayCart(const QString &productId)
    {
        OrderProductModel line;
        line.productId = productId;
        line.cartId = QStringLiteral("cart-line-1");
        line.quantity = 1;
        line.orderProductStatus = 0;
        OrderModel cart;
        cart.orderOrigin = 1;
        cart.orderStatus = 1;
        cart.orderProducts = std::vector<OrderProductModel>{line};
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({cart});
    }

    // The requests to `path` since the reset (or the last clear).
    Q_INVOKABLE int requestCount(const QString &path)
    {
        int count = 0;
        for (const auto &request : m_backend.requests())
            count += json::textAt(request, "Path").value_or(QString()).compare(path, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return count;
    }
    Q_INVOKABLE bool clearRequests() { return m_backend.clearRequests(); }
    // The user whose token the last request to `path` carried.
    Q_INVOKABLE QString lastUserOf(const QString &path)
    {
        QString user;
        for (const auto &request : m_backend.requests()) {
            if (json::textAt(request, "Path").value_or(QString()).compare(path, Qt::CaseInsensitive) == 0)
                user = json::textAt(request, "UserId").value_or(QString());
        }
        return user;
    }
    // What the back end holds of table `tableId`: {Tables, Orders, ...}.
    Q_INVOKABLE QVariant backendState(const QString &tableId) { return fromJson(m_backend.state(tableId)); }

    // Whether nothing of the stores is on the wire.
    Q_INVOKABLE bool idle() const { return network_access::shared().findChildren<QNetworkReply *>().isEmpty(); }

    // The routes on the app router's stack, bottom first.
    Q_INVOKABLE QStringList routes() const { return AppRouter::instance().stackPaths(); }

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

static void registerOrderPageTestControl()
{
    qmlRegisterSingletonType<OrderPageTestControl>("PelloryOrderPageTest", 1, 0, "OrderPageTestControl",
                                                   [](QQmlEngine *, QJSEngine *) { return new OrderPageTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerOrderPageTestControl)

#include "order_page_test_control.moc"
