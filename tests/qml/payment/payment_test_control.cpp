// Test-only: puts the stores into the states the payment screen is tested in (the branch's
// payment types, terminals, a chosen table with its order, the takeaway cart, the payment store's
// state), logs a user in at the sample back end for the flows, and saves the window for review.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "core/init/routes/dialog_host.h"
#include "support/json_variant.h"
#include "support/sample_backend.h"
#include "support/store_peer.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

// The record `json` reads as; a test control given a malformed one stops the test run.
template <class Record>
Record read(const Json &json)
{
    std::optional<Record> record = Record::fromJson(json);
    if (!record)
        qFatal("test control: not a record: %s", json.dump().c_str());
    return *record;
}


// The branch's three payment types, as the sample back end names them.
Json seedPaymentTypes()
{
    const auto type = [](const char *id, const char *en, const char *el, bool card, bool change) {
        return Json{{"Id", id}, {"Key", en}, {"Text", Json::array({Json{{"Language", 1}, {"Text", en}}, Json{{"Language", 2}, {"Text", el}}})},
                    {"IsCreditCard", card}, {"AllowChange", change}};
    };
    return Json::array({type("pt-card", "Card", "Κάρτα", true, false), type("pt-cash", "Cash", "Μετρητά", false, true),
                        type("pt-credit", "On account", "Επί πιστώσει", false, false)});
}

} // namespace

class PaymentTestControl : public QObject {
    Q_OBJECT

public:
    // Dine-in, no table, an empty cart, the payment store idle with nothing paid yet, the
    // branch's three payment types and no terminals, a wide screen in the light theme, English,
    // and no back end (a request fails at once).
    Q_INVOKABLE void reset()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(std::nullopt);
        app.write_isAuth(true);
        app.write_isMobile(false);
        app.write_isDark(false);
        app.write_mode(QStringLiteral("dineIn"));
        app.write_selectedIndex(2);
        app.write_isLoading(false);
        app.write_snackMessage(std::nullopt);
        app.write_cardPaymentTimeLimit(std::nullopt);
        // No language chosen: records show their first (English) names.
        app.write_defaultLanguage(std::nullopt);
        app.write_initialData(InitialDataModel());
        setPaymentTypes(json_variant::toVariant(seedPaymentTypes()));
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedTable(std::nullopt);
        tables.write_selectedTableData(std::nullopt);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_currentTakeawayOrders({});
        orders.write_partialPaymentProducts({});
        orders.write_isCalculating(false);
        orders.write_isLoading(false);
        orders.write_loadingOrder(false);
        auto &payments = Locator::get<PaymentViewModel>();
        payments.write_cardPaymentStatus(std::nullopt);
        payments.write_paymentIsLoading(false);
        payments.write_isLoading(false);
        payments.write_showCardPaymentButton(false);
        payments.write_paymentFinished(false);
        payments.write_shouldRefresh(false);
        payments.write_posDevices(std::nullopt);
        payments.write_cardPaymentData(std::nullopt);
        Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt});
        PaymentScreen::resetForTesting();
        while (AppRouter::instance().stack().size() > 1)
            AppRouter::instance().pop();
    }

    // The branch's payment types: [{Id, Text: [{Language, Text}], IsCreditCard, AllowChange}].
    Q_INVOKABLE void setPaymentTypes(const QVariant &types)
    {
        auto &app = Locator::get<AppViewModel>();
        InitialDataModel data = app.initialData().value_or(InitialDataModel());
        data.paymentType = std::vector<PaymentTypeModel>{};
        for (const auto &entry : json_variant::fromVariant(types))
            data.paymentType->push_back(read<PaymentTypeModel>(entry));
        app.write_initialData(data);
    }

    // The terminals the store offers: [{Id, FriendlyText, TerminalId, IsAvailable, IsSoftPos}],
    // "Select terminal" first; an empty list gives none.
    Q_INVOKABLE void setTerminals(const QVariant &terminals)
    {
        const Json list = json_variant::fromVariant(terminals);
        if (list.empty()) {
            Locator::get<PaymentViewModel>().write_posDevices(std::nullopt);
            return;
        }
        PosModel placeholder;
        placeholder.id = QString(QStringLiteral(""));
        placeholder.friendlyText = Lang::current().payment_select_terminal();
        std::vector<PosModel> devices{placeholder};
        for (const auto &entry : list)
            devices.push_back(read<PosModel>(entry));
        Locator::get<PaymentViewModel>().write_posDevices(devices);
    }

    // Table {id, name} chosen with its order {TotalPrice, RemainingPrice, OrderProducts,
    // PaymentTypeHistories, ...} as the back end writes it (none: no order).
    Q_INVOKABLE void chooseTable(const QString &id, const QString &name, const QVariant &order)
    {
        Json record{{"Id", id}, {"Text", Json::array({Json{{"Text", name}}})}};
        if (order.isValid() && !order.isNull())
            record["DineInOrder"] = json_variant::fromVariant(order);
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedTable(id);
        tables.write_selectedTableData(read<TableModel>(record));
    }

    // The takeaway cart holding `order` as the back end writes it.
    Q_INVOKABLE void fillCart(const QVariant &order)
    {
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({read<OrderModel>(json_variant::fromVariant(order))});
    }

    // The catalogue: [{Id, Text: [{Text}]}].
    Q_INVOKABLE void setProducts(const QVariant &products)
    {
        std::vector<CatalogueProductModel> list;
        for (const auto &entry : json_variant::fromVariant(products))
            list.push_back(read<CatalogueProductModel>(entry));
        Locator::get<ProductCategoryViewModel>().write_productList(ProductList(list));
    }

    // Units of the chosen table's order, one line id per unit.
    Q_INVOKABLE void chooseUnits(const QStringList &lineIds)
    {
        std::vector<PartialOrderProductModel> units;
        for (const auto &id : lineIds)
            units.push_back(PartialOrderProductModel{id, 1});
        Locator::get<OrderViewModel>().write_partialPaymentProducts(units);
    }

    // {status ("pending", "payManually", "success", "failed", "" for none), paymentIsLoading,
    // isLoading, paymentFinished, showCardPaymentButton}; keys left out stay.
    Q_INVOKABLE void setPaymentState(const QVariantMap &state)
    {
        auto &payments = Locator::get<PaymentViewModel>();
        if (state.contains("status")) {
            const QString status = state.value("status").toString();
            std::optional<CardPaymentEnum> value;
            if (status == u"pending") value = CardPaymentEnum::pending;
            else if (status == u"payManually") value = CardPaymentEnum::payManually;
            else if (status == u"success") value = CardPaymentEnum::success;
            else if (status == u"failed") value = CardPaymentEnum::failed;
            payments.write_cardPaymentStatus(value);
        }
        if (state.contains("paymentIsLoading")) payments.write_paymentIsLoading(state.value("paymentIsLoading").toBool());
        if (state.contains("isLoading")) payments.write_isLoading(state.value("isLoading").toBool());
        if (state.contains("paymentFinished")) payments.write_paymentFinished(state.value("paymentFinished").toBool());
        if (state.contains("showCardPaymentButton")) payments.write_showCardPaymentButton(state.value("showCardPaymentButton").toBool());
        if (state.contains("paymentUnconfirmed")) payments.write_paymentUnconfirmed(state.value("paymentUnconfirmed").toBool());
    }

    // After how many seconds a running card payment may be confirmed by hand; negative: never.
    Q_INVOKABLE void setCardTimeLimit(int seconds)
    {
        Locator::get<AppViewModel>().write_cardPaymentTimeLimit(seconds < 0 ? std::nullopt : std::optional(seconds));
    }

    // The screen's language, and the back end's names in it (the seed's ids: 1 English, 2 Greek).
    Q_INVOKABLE void loadLanguage(const QString &code)
    {
        Lang::load(LangLocale{code, std::nullopt, std::nullopt});
        LanguageListModel language;
        language.code = code;
        language.id = code == u"el" ? QStringLiteral("2") : QStringLiteral("1");
        Locator::get<AppViewModel>().write_defaultLanguage(language);
    }

    // ---- the sample back end ------------------------------------------------------------------

    // Logs the user of `pin` in at the sample back end (started on first use, then back to its
    // seed) and loads the branch data and the catalogue, as the login does; false when it fails.
    Q_INVOKABLE bool logInAtBackend(const QString &pin)
    {
        if (!::logInAtBackend(m_backend, pin))
            return false;
        auto &app = Locator::get<AppViewModel>();
        QCoro::waitFor(app.getInitialData());
        QCoro::waitFor(Locator::get<ProductCategoryViewModel>().getProductCategories());
        return app.initialData().has_value() && m_backend->clearRequests();
    }

    // Chooses the back end's table `tableId` as the table plan does; false without its order.
    Q_INVOKABLE bool chooseBackendTable(const QString &tableId)
    {
        const auto table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
        if (!table || !table->dineInOrder)
            return false;
        Locator::get<TableCategoryViewModel>().write_selectedTable(tableId);
        Locator::get<TableCategoryViewModel>().write_selectedTableData(table);
        return true;
    }

    // The back end's first on-hold takeaway order as the cart, as resuming it leaves it.
    Q_INVOKABLE bool fillCartFromBackend()
    {
        auto &orders = Locator::get<OrderViewModel>();
        QCoro::waitFor(orders.getOnHoldTakeAwayOrders());
        if (orders.onHoldOrders().empty())
            return false;
        OrderModel order = orders.onHoldOrders().front();
        order.orderStatus = 1;
        orders.write_currentTakeawayOrders({order});
        return true;
    }

    // The next answers of an endpoint as the sample back end's test control forces them:
    // {Path, Method, Status, Body, DelayMs, Times, ...}; false when the back end refuses the rule.
    Q_INVOKABLE bool force(const QVariantMap &rule) { return m_backend && m_backend->force(json_variant::fromVariant(rule)); }
    // The charges the back end took: [{Kind, Amount, TipAmount, PaymentTypeId, TransactionId, ...}].
    Q_INVOKABLE QVariant backendPayments() { return json_variant::toVariant(m_backend ? m_backend->payments() : Json::array()); }
    // What the back end holds of table `tableId`: {Tables, Orders, ...}.
    Q_INVOKABLE QVariant backendState(const QString &tableId) { return json_variant::toVariant(m_backend ? m_backend->state(tableId) : Json()); }
    // The requests sent to `path` since the login.
    Q_INVOKABLE int requestCount(const QString &path)
    {
        int count = 0;
        for (const auto &request : m_backend ? m_backend->requests() : Json::array())
            count += json::textAt(request, "Path").value_or(QString()).compare(path, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return count;
    }
    // Whether nothing of the stores is on the wire and no payment runs.
    Q_INVOKABLE bool idle() const
    {
        return network_access::shared().findChildren<QNetworkReply *>().isEmpty() && !Locator::get<PaymentViewModel>().isPaymentRunning();
    }

    // ---- screenshots --------------------------------------------------------------------------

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

static void registerPaymentTestControl()
{
    qmlRegisterSingletonType<PaymentTestControl>("PelloryPaymentTest", 1, 0, "PaymentTestControl",
                                                 [](QQmlEngine *, QJSEngine *) { return new PaymentTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerPaymentTestControl)

#include "payment_test_control.moc"
