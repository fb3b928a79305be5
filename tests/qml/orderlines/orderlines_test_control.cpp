// Test-only: puts the stores into the states the order line tiles and sheets are tested in (the
// branch's order types and courses, the catalogue, a chosen table with its lines, the table's
// local order, quick tags, rights) without a back end, and saves the window for review.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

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

template <class Record>
std::vector<Record> readList(const QVariant &list)
{
    std::vector<Record> records;
    for (const auto &entry : toJson(list))
        records.push_back(read<Record>(entry));
    return records;
}

QVariant fromJson(const Json &json) { return QJsonDocument::fromJson(QByteArray::fromStdString("[" + json.dump() + "]")).toVariant().toList().value(0); }

// The branch's order types and courses, in English and Greek.
Json branchData()
{
    const auto texts = [](const char *en, const char *el) {
        return Json::array({Json{{"Language", 1}, {"Text", en}}, Json{{"Language", 2}, {"Text", el}}});
    };
    return Json{{"OrderTypes", Json::array({Json{{"Id", "ot-dinein"}, {"Value", 1}, {"Text", texts("Dine in", "Εστιατόριο")}},
                                            Json{{"Id", "ot-takeaway"}, {"Value", 2}, {"Text", texts("Takeaway", "Πακέτο")}},
                                            Json{{"Id", "ot-delivery"}, {"Value", 3}, {"Text", texts("Delivery", "Διανομή")}}})},
                {"PlateOrders", Json::array({Json{{"Value", 1}, {"Text", texts("Starters", "Ορεκτικά")}},
                                             Json{{"Value", 2}, {"Text", texts("Main", "Κυρίως")}},
                                             Json{{"Value", 3}, {"Text", texts("Dessert", "Επιδόρπιο")}}})}};
}

} // namespace

class OrderLinesTestControl : public QObject {
    Q_OBJECT

public:
    // Dine-in, no table, no lines, no local orders, no selection, no rights, the branch's order
    // types and courses, an empty catalogue, a wide screen in the light theme, English, and no
    // back end (a request fails at once).
    Q_INVOKABLE void reset()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(std::nullopt);
        app.write_isAuth(true);
        app.write_isMobile(false);
        app.write_isDark(false);
        app.write_mode(QStringLiteral("dineIn"));
        app.write_snackMessage(std::nullopt);
        app.write_userRights({});
        app.write_defaultLanguage(std::nullopt);
        app.write_initialData(read<InitialDataModel>(branchData()));
        Locator::get<ProductCategoryViewModel>().write_productList(ProductList(std::vector<CatalogueProductModel>{}));
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedTable(std::nullopt);
        tables.write_selectedTableData(std::nullopt);
        tables.write_tableTags(std::nullopt);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_currentOrders({});
        orders.write_currentTakeawayOrders({});
        orders.write_orderProducts({});
        orders.write_selectedCartItems({});
        orders.write_isSelectMode(false);
        orders.write_partialPaymentProducts({});
        orders.write_newPlateOrder(std::nullopt);
        orders.write_newOrderType(std::nullopt);
        orders.write_newTag(std::nullopt);
        orders.write_cartIdsToHide({});
        orders.write_isLoading(false);
        orders.write_loadingOrder(false);
        orders.write_loadItemPrice(std::nullopt);
        Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt});
        PaymentScreen::resetForTesting();
        while (AppRouter::instance().stack().size() > 1)
            AppRouter::instance().pop();
    }

    Q_INVOKABLE void loadLanguage(const QString &code)
    {
        Lang::load(LangLocale{code, std::nullopt, std::nullopt});
        LanguageListModel language;
        language.code = code;
        language.id = code == u"el" ? QStringLiteral("2") : QStringLiteral("1");
        Locator::get<AppViewModel>().write_defaultLanguage(language);
    }

    // The branch without courses or order types (keys left out).
    Q_INVOKABLE void setBranchData(const QVariant &data) { Locator::get<AppViewModel>().write_initialData(read<InitialDataModel>(toJson(data))); }

    // The catalogue: [{Id, Text: [{Language, Text}], Sizes: [...]}].
    Q_INVOKABLE void setProducts(const QVariant &products)
    {
        Locator::get<ProductCategoryViewModel>().write_productList(ProductList(readList<CatalogueProductModel>(products)));
    }

    // Table `id` chosen, its back-end order holding `lines` (none: no order), and the same lines
    // shown, as the order page shows them.
    Q_INVOKABLE void chooseTable(const QString &id, const QVariant &lines, int persons)
    {
        Json record{{"Id", id}, {"Text", Json::array({Json{{"Text", id}}})}, {"NumberOfPersons", persons}};
        const Json list = toJson(lines);
        if (list.is_array())
            record["DineInOrder"] = Json{{"Id", "o-" + id.toStdString()}, {"OrderProducts", list}};
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedTable(id);
        tables.write_selectedTableData(read<TableModel>(record));
        showLines(lines);
    }

    // The lines the order page shows: [{CartId, ProductId, Quantity, OrderProductStatus, ...}].
    Q_INVOKABLE void showLines(const QVariant &lines)
    {
        Locator::get<OrderViewModel>().write_orderProducts(readList<OrderProductModel>(lines));
    }

    // The chosen table's local order holding `lines`.
    Q_INVOKABLE void setLocalLines(const QVariant &lines)
    {
        const auto tableId = Locator::get<TableCategoryViewModel>().selectedTable();
        Json order{{"Offline", false}, {"OrderOrigin", 2}, {"OrderStatus", 1}, {"Language", 2},
                   {"DineInData", Json{{"TableId", tableId.value_or(QString()).toStdString()}}}, {"OrderProducts", toJson(lines)}};
        Locator::get<OrderViewModel>().write_currentOrders({read<OrderModel>(order)});
    }

    // The chosen table's local lines as JSON, [] without a local order.
    Q_INVOKABLE QVariant localLines()
    {
        const auto tableId = Locator::get<TableCategoryViewModel>().selectedTable();
        const OrderModel *local = tableId ? Locator::get<OrderViewModel>().currentOrderOf(*tableId) : nullptr;
        Json lines = Json::array();
        if (local && local->orderProducts)
            for (const auto &line : *local->orderProducts)
                lines.push_back(line.toJson());
        return fromJson(lines);
    }

    // The takeaway cart holding `order` as the back end writes it ({TotalPrice, OrderProducts}).
    Q_INVOKABLE void fillCart(const QVariant &order)
    {
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({read<OrderModel>(toJson(order))});
    }

    // The cart id the cart store is pricing ("" for none).
    Q_INVOKABLE void setPricing(const QString &cartId)
    {
        Locator::get<OrderViewModel>().write_loadItemPrice(cartId.isEmpty() ? std::nullopt : std::optional(cartId));
    }

    Q_INVOKABLE void setTableTags(const QStringList &tags) { Locator::get<TableCategoryViewModel>().write_tableTags(tags); }

    Q_INVOKABLE void setOrderItemScale(double scale)
    {
        auto &app = Locator::get<AppViewModel>();
        PreferencesModel preferences = app.preferences();
        preferences.orderItemScale = scale;
        app.write_preferences(preferences);
    }

    // The units handed to the payment screen: [{orderProductId, quantity}].
    Q_INVOKABLE QVariantList partialUnits()
    {
        QVariantList units;
        for (const auto &unit : Locator::get<OrderViewModel>().partialPaymentProducts())
            units.append(QVariantMap{{QStringLiteral("orderProductId"), unit.orderProductId.value_or(QString())},
                                     {QStringLiteral("quantity"), unit.quantity.value_or(0)}});
        return units;
    }

    // The snack message's text, "" for none.
    Q_INVOKABLE QString snackText()
    {
        const auto &snack = Locator::get<AppViewModel>().snackMessage();
        return snack ? snack->message : QString();
    }

    // Saves the whole window of `item`, popups included, as screenshots/<name>.
    Q_INVOKABLE bool saveWindow(QQuickItem *item, const QString &name)
    {
        if (!item || !item->window())
            return false;
        return item->window()->grabWindow().save(QStringLiteral("screenshots/") + name);
    }
};

static void registerOrderLinesTestControl()
{
    qmlRegisterSingletonType<OrderLinesTestControl>("PelloryOrderLinesTest", 1, 0, "OrderLinesTestControl",
                                                    [](QQmlEngine *, QJSEngine *) { return new OrderLinesTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerOrderLinesTestControl)

#include "orderlines_test_control.moc"
