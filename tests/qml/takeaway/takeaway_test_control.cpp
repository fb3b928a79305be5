// Test-only: puts the stores into the states the takeaway screens are tested in (the cart, the
// on-hold list, the branch's order types, a small catalogue, busy flags), logs a user in at the
// sample back end for the whole-order flows, and saves the window for review.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "core/init/routes/dialog_host.h"
#include "core/helpers/clock.h"
#include "support/sample_backend.h"
#include "support/store_peer.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

Json toJson(QVariant value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const QJsonValue json = QJsonValue::fromVariant(value);
    const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray())
                                 : json.isObject() ? QJsonDocument(json.toObject()) : QJsonDocument();
    return document.isNull() ? Json() : Json::parse(document.toJson().toStdString());
}

template <class Record>
Record read(const Json &json)
{
    std::optional<Record> record = Record::fromJson(json);
    if (!record)
        qFatal("test control: not a record: %s", json.dump().c_str());
    return *record;
}

QVariant fromJson(const Json &json) { return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).toVariant(); }

Json texts(const std::string &en, const std::string &el)
{
    return Json::array({Json{{"Language", 1}, {"Text", en}}, Json{{"Language", 2}, {"Text", el}}});
}

Json languageTexts(const std::string &en, const std::string &el)
{
    return Json::array({Json{{"Language", 1}, {"Text", en}}, Json{{"Language", 2}, {"Text", el}}});
}

Json product(const std::string &id, const std::string &en, const std::string &el, Json sizes)
{
    return Json{{"Id", id}, {"Text", texts(en, el)}, {"HasModifiers", false}, {"HasWeight", false}, {"Sizes", std::move(sizes)}};
}

Json size(const std::string &id, double price, const std::string &en, const std::string &el)
{
    return Json{{"ProductSizeId", id}, {"Price", price}, {"SizeText", texts(en, el)}};
}

} // namespace

class TakeawayTestControl : public QObject {
    Q_OBJECT

public:
    // Takeaway on a phone, English, light, no back end (a request fails at once), the branch's
    // three order types, the small catalogue, an empty cart and on-hold list, nothing busy.
    Q_INVOKABLE void reset()
    {
        Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt});
        network_access::resetTransferTimeouts();
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(std::nullopt);
        app.write_isAuth(true);
        app.write_initializeStarted(true);
        app.write_isMobile(true);
        app.write_isDark(false);
        app.write_isLoading(false);
        app.write_mode(QStringLiteral("Takeaway"));
        app.write_selectedIndex(18);
        app.write_snackMessage(std::nullopt);
        app.write_defaultLanguage(LanguageListModel{QStringLiteral("1"), QStringLiteral("en"), {}, {}});
        app.write_preferences(AppViewModel::initialPreferences());
        setOrderTypes(true);
        loadCatalogue();
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_currentTakeawayOrders({});
        orders.write_onHoldOrders({});
        orders.write_totalTakeawayItems(0);
        orders.write_showOnHold(false);
        orders.write_isLoading(false);
        orders.write_loadingOrder(false);
        orders.write_isCalculating(false);
        orders.write_loadItemPrice(std::nullopt);
        auto &settings = Locator::get<OrderSettingsViewModel>();
        settings.write_isLoading(false);
        settings.write_isServiceRequestLoading(false);
        auto &payments = Locator::get<PaymentViewModel>();
        payments.write_cardPaymentStatus(std::nullopt);
        payments.write_paymentIsLoading(false);
        payments.write_isLoading(false);
        payments.write_paymentFinished(false);
        PaymentScreen::resetForTesting();
        while (AppRouter::instance().stack().size() > 1)
            AppRouter::instance().pop();
    }

    // The branch's order types (takeaway, dine in, delivery) and origins, or none.
    Q_INVOKABLE void setOrderTypes(bool present)
    {
        Json data{{"OrderOrigins", Json::array({Json{{"Value", 1}, {"DefaultOrderTypeId", "ot-takeaway"}},
                                                Json{{"Value", 2}, {"DefaultOrderTypeId", "ot-dinein"}}})}};
        if (present) {
            data["OrderTypes"] = Json::array({
                Json{{"Id", "ot-takeaway"}, {"DefaultPaymentTypeId", "pt-cash"}, {"Text", languageTexts("Takeaway", "Πακέτο")}},
                Json{{"Id", "ot-dinein"}, {"DefaultPaymentTypeId", "pt-cash"}, {"Text", languageTexts("Dine in", "Εστιατόριο")}},
                Json{{"Id", "ot-delivery"}, {"DefaultPaymentTypeId", "pt-card"}, {"Text", languageTexts("Delivery", "Διανομή")}},
            });
        }
        Locator::get<AppViewModel>().write_initialData(read<InitialDataModel>(data));
    }

    // Two categories of a few products, the cart lines' names.
    Q_INVOKABLE void loadCatalogue()
    {
        const Json catalogue = Json::array({
            Json{{"Id", "c-mains"}, {"Color", "#cc4125"}, {"Text", texts("Mains", "Κυρίως πιάτα")},
                 {"Products", Json::array({product("p-souvlaki", "Souvlaki", "Σουβλάκι", Json::array({size("ps-souvlaki", 3.0, "Regular", "Κανονικό")})),
                                           product("p-fries", "Fries", "Πατάτες τηγανητές",
                                                   Json::array({size("ps-fries-small", 3.0, "Small", "Μικρή"), size("ps-fries-large", 4.5, "Large", "Μεγάλη")})),
                                           product("p-gyros-plate", "Gyros plate with pita and tzatziki", "Μερίδα γύρος με πίτα και τζατζίκι",
                                                   Json::array({size("ps-gyros-plate", 10.5, "Portion", "Μερίδα")}))})}},
            Json{{"Id", "c-drinks"}, {"Color", "#3c78d8"}, {"Text", texts("Drinks", "Ποτά")},
                 {"Products", Json::array({product("p-cola", "Cola", "Κόλα", Json::array({size("ps-cola", 2.5, "Can", "Κουτί")})),
                                           product("p-water", "Water", "Νερό", Json::array({size("ps-water", 1.0, "Small", "Μικρό")}))})}},
        });
        std::vector<ProductCategoryModel> categories;
        std::vector<CatalogueProductModel> directory;
        for (const auto &entry : catalogue) {
            categories.push_back(read<ProductCategoryModel>(entry));
            directory.insert(directory.end(), categories.back().products->begin(), categories.back().products->end());
        }
        auto &store = Locator::get<ProductCategoryViewModel>();
        store.write_productCategories(categories);
        store.write_productList(ProductList(directory));
        store.write_isLoadingCatalogue(false);
        store.write_isSearching(false);
        store.write_searchResults(std::nullopt);
    }

    Q_INVOKABLE void emptyCatalogue()
    {
        auto &store = Locator::get<ProductCategoryViewModel>();
        store.write_productCategories({});
        store.write_productList(std::nullopt);
    }

    // The cart holding `order` as the back end writes it ({OrderProducts: [...], ...}).
    Q_INVOKABLE void fillCart(const QVariant &order)
    {
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({read<OrderModel>(toJson(order))});
    }

    // A cart of three priced lines (one with comments), as a priced order leaves it; the products
    // are the sample back end's too.
    Q_INVOKABLE void fillPricedCart(const QVariantMap &extra = {})
    {
        Json order{{"OrderOrigin", 1}, {"OrderStatus", 1}, {"Language", 2},
                   {"TotalPrice", 22.5}, {"CalculatedPrice", 22.5}, {"RemainingPrice", 22.5}, {"PaidAmount", 0.0},
                   {"OrderProducts", Json::array({
                        Json{{"CartId", "c-1"}, {"ProductId", "p-souvlaki"}, {"ProductSizeId", "ps-souvlaki"}, {"Quantity", 3},
                             {"OrderProductStatus", 0}, {"TotalProductsPrice", 9.0}},
                        Json{{"CartId", "c-2"}, {"ProductId", "p-gyros-plate"}, {"ProductSizeId", "ps-gyros-plate"}, {"Quantity", 1},
                             {"OrderProductStatus", 0}, {"TotalProductsPrice", 10.5}, {"Comments", "Extra tzatziki, no onion"}},
                        Json{{"CartId", "c-3"}, {"ProductId", "p-fries"}, {"ProductSizeId", "ps-fries-small"}, {"Quantity", 1},
                             {"OrderProductStatus", 0}, {"TotalProductsPrice", 3.0}}})}};
        order.update(toJson(extra));
        fillCart(fromJson(order));
        Locator::get<OrderViewModel>().write_totalTakeawayItems(5);
    }

    // The on-hold list as last loaded: [{...OrderModel JSON}].
    Q_INVOKABLE void setOnHoldOrders(const QVariant &orders)
    {
        std::vector<OrderModel> list;
        for (const auto &entry : toJson(orders))
            list.push_back(read<OrderModel>(entry));
        Locator::get<OrderViewModel>().write_onHoldOrders(list);
    }

    // Local date-time text of `minutes` before now.
    Q_INVOKABLE QString minutesAgo(int minutes) const
    {
        return app_clock::now().addSecs(-60 * qint64(minutes)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }

    Q_INVOKABLE void setLanguage(const QString &code)
    {
        Lang::load(LangLocale{code, std::nullopt, std::nullopt});
        Locator::get<AppViewModel>().write_defaultLanguage(
            LanguageListModel{code == u"el" ? QStringLiteral("2") : QStringLiteral("1"), code, {}, {}});
    }

    Q_INVOKABLE void setOrderBusy(bool busy) { Locator::get<OrderViewModel>().write_isLoading(busy); }
    Q_INVOKABLE void setServiceRequestLoading(bool loading) { Locator::get<OrderSettingsViewModel>().write_isServiceRequestLoading(loading); }
    Q_INVOKABLE void setCardPaymentRunning(bool running)
    {
        Locator::get<PaymentViewModel>().write_cardPaymentStatus(running ? std::optional(CardPaymentEnum::pending) : std::nullopt);
    }

    // ---- the sample back end ------------------------------------------------------------------

    // Logs the waiter of `pin` in at the sample back end (started on first use, then back to its
    // seed) with its branch data and catalogue; false when it fails.
    Q_INVOKABLE bool logInAtBackend(const QString &pin)
    {
        if (!::logInAtBackend(m_backend, pin))
            return false;
        auto &app = Locator::get<AppViewModel>();
        QCoro::waitFor(app.getInitialData());
        QCoro::waitFor(Locator::get<ProductCategoryViewModel>().getProductCategories());
        return app.initialData().has_value() && m_backend->clearRequests();
    }

    Q_INVOKABLE int requestCount(const QString &path)
    {
        int count = 0;
        for (const auto &request : m_backend ? m_backend->requests() : Json::array())
            count += json::textAt(request, "Path") == path ? 1 : 0;
        return count;
    }

    // The body of the last request to `path`, or undefined.
    Q_INVOKABLE QVariant lastBody(const QString &path)
    {
        Json last;
        for (const auto &request : m_backend ? m_backend->requests() : Json::array()) {
            if (json::textAt(request, "Path") == path)
                last = request["Body"];
        }
        return last.is_null() ? QVariant() : fromJson(last);
    }

    Q_INVOKABLE QVariant backendPayments() { return fromJson(m_backend ? m_backend->payments() : Json::array()); }

    // The back end's next answers of `path` as `rule` says ({DelayMs, Silence, Times, ...}); the
    // client gives up on a silent one after `timeoutMs` (until the next reset).
    Q_INVOKABLE bool force(const QString &path, const QVariantMap &rule, int timeoutMs)
    {
        network_access::setTransferTimeoutMs(timeoutMs);
        Json json = Json::parse(QJsonDocument::fromVariant(rule).toJson().toStdString());
        json["Path"] = path.toStdString();
        return m_backend && m_backend->force(json);
    }

    // How many open orders the back end holds under `callName`.
    Q_INVOKABLE int heldUnder(const QString &callName)
    {
        int count = 0;
        for (const auto &order : m_backend ? m_backend->state()["Orders"] : Json::array()) {
            const Json takeaway = order.value("TakeAwayData", Json());
            count += takeaway.is_object() && json::textAt(takeaway, "CallName") == callName && order.value("OrderStatus", 0) == 1;
        }
        return count;
    }

    // Whether nothing of the stores is on the wire and no payment runs.
    Q_INVOKABLE bool idle() const
    {
        return network_access::shared().findChildren<QNetworkReply *>().isEmpty() && !Locator::get<PaymentViewModel>().isPaymentRunning();
    }

    // Saves the whole window of `item`, popups included, as screenshots/<name>.
    Q_INVOKABLE bool saveWindow(QQuickItem *item, const QString &name)
    {
        if (!item || !item->window())
            return false;
        return item->window()->grabWindow().save(QStringLiteral("screenshots/") + name);
    }

private:
    std::unique_ptr<SampleBackend> m_backend;
};

static void registerTakeawayTestControl()
{
    qmlRegisterSingletonType<TakeawayTestControl>("PelloryTakeawayTest", 1, 0, "TakeawayTestControl",
                                                  [](QQmlEngine *, QJSEngine *) { return new TakeawayTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerTakeawayTestControl)

#include "takeaway_test_control.moc"
