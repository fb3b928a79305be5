// Test-only: puts the stores into the states the phone chrome reads (a chosen table with its
// category and order, the takeaway cart, the order store's flags, the product screen's product)
// and records what the router was asked for.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
// Wraps one string in the list shape the models read names from: "Bar" becomes [{"Text": "Bar"}].
Json texts(const QString &text) { return Json::array({Json{{"Text", text}}}); }
std::optional<QString> optionalText(const QVariant &value)
{
    // A QML undefined or null means "none"; an empty string is still a value and is kept as one.
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}
} // namespace

// Holds nothing but the pop count. All other state goes into the shared stores and the router,
// where it stays until overwritten, so a test begins with reset() and then adds what it needs.
class MobileTestControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pops READ pops NOTIFY popsChanged)

public:
    MobileTestControl()
    {
        // Counts every pop the router reports, including those reset() causes itself. With `this`
        // as context, the connection ends when this object is destroyed.
        connect(&AppRouter::instance(), &AppRouter::popped, this, [this] {
            ++m_pops;
            Q_EMIT popsChanged();
        });
    }

    int pops() const { return m_pops; }

    // Dine-in on the table plan, nothing chosen, nothing loading, a user logged in.
    Q_INVOKABLE void reset()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_isAuth(true);
        app.write_isMobile(true);
        app.write_mode(QStringLiteral("dineIn"));
        app.write_selectedIndex(0);
        app.write_snackMessage(std::nullopt);
        app.write_initializeStarted(true);
        app.write_isLoading(false);
        app.write_activeNavItems(QList<int>{0, 1, 6, 7, 8, 9});
        app.write_userRights({});
        app.write_showEndOfShift(false);
        app.write_showCashierDeposit(false);
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.resetTableCategory();
        tables.write_tableCategories({});
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_isLoading(false);
        orders.write_loadingOrder(false);
        orders.write_isCalculating(false);
        orders.write_totalTableItems(0);
        orders.write_totalTakeawayItems(0);
        orders.write_currentOrders({});
        orders.write_currentTakeawayOrders({});
        orders.write_cartIdToCopy(std::nullopt);
        orders.write_productToCopy(std::nullopt);
        Locator::get<ProductCategoryViewModel>().write_selectedProductCategory(std::nullopt);
        Locator::get<ProductViewModel>().write_product(std::nullopt);
        // The product screen over the main frame, so that a back button has a route to pop.
        auto &router = AppRouter::instance();
        // Unwinds to the bottom route first, so repeated resets do not pile up screens: a stack of
        // three loses two entries, and the two pushes below make it three again.
        while (router.stack().size() > 1)
            router.pop();
        router.pushPath(QStringLiteral("/app"));
        router.pushPath(QStringLiteral("/product"));
        // Zeroed only after the unwinding above, whose pops would otherwise count towards the
        // test.
        m_pops = 0;
        Q_EMIT popsChanged();
    }

    // Chooses table {id, name, categoryId, persons, total (absent: no order)} in the category
    // {categoryId, categoryName}, which joins the loaded categories unless `categoryName` is absent.
    Q_INVOKABLE void chooseTable(const QVariantMap &table)
    {
        // A missing key turns into an empty string here, whereas persons and total are left out of
        // the record when absent.
        const QString id = table.value("id").toString();
        const QString categoryId = table.value("categoryId").toString();
        Json record{{"Id", id}, {"TableCategoryId", categoryId}, {"Text", texts(table.value("name").toString())}};
        if (table.contains("persons"))
            record["NumberOfPersons"] = table.value("persons").toInt();
        // Without a total the record has no order at all, which differs from a total of 0: that
        // gives an order with a price of 0.
        if (table.contains("total"))
            record["DineInOrder"] = Json{{"TotalPrice", table.value("total").toDouble()}};
        auto &tables = Locator::get<TableCategoryViewModel>();
        // The write replaces the whole category list with this single entry. Without
        // `categoryName` the list stays as it was, so a table can be chosen whose category is not
        // loaded.
        if (table.contains("categoryName"))
            tables.write_tableCategories({*TableCategoryModel::fromJson(
                Json{{"Id", categoryId}, {"Text", texts(table.value("categoryName").toString())}})});
        // The id and the data are written as a pair, straight into the store. The chosen category
        // is not touched; openTableCategory() sets that.
        tables.write_selectedTable(id);
        tables.write_selectedTableData(TableModel::fromJson(record));
    }

    // Null or undefined leaves no category chosen.
    Q_INVOKABLE void openTableCategory(const QVariant &id) { Locator::get<TableCategoryViewModel>().write_selectedTableCategory(optionalText(id)); }
    Q_INVOKABLE void openProductCategory(const QVariant &id) { Locator::get<ProductCategoryViewModel>().write_selectedProductCategory(optionalText(id)); }

    // {isLoading, loadingOrder, isCalculating, totalTableItems, totalTakeawayItems}; keys left out stay.
    Q_INVOKABLE void setOrderState(const QVariantMap &state)
    {
        // Each key is checked first because a missing one would read as false or 0 and overwrite
        // the flag. {loadingOrder: true} therefore changes that flag alone.
        auto &orders = Locator::get<OrderViewModel>();
        if (state.contains("isLoading")) orders.write_isLoading(state.value("isLoading").toBool());
        if (state.contains("loadingOrder")) orders.write_loadingOrder(state.value("loadingOrder").toBool());
        if (state.contains("isCalculating")) orders.write_isCalculating(state.value("isCalculating").toBool());
        if (state.contains("totalTableItems")) orders.write_totalTableItems(state.value("totalTableItems").toInt());
        if (state.contains("totalTakeawayItems")) orders.write_totalTakeawayItems(state.value("totalTakeawayItems").toInt());
        // For this key and the next, null clears the stored value, while leaving the key out keeps
        // it.
        if (state.contains("cartIdToCopy")) orders.write_cartIdToCopy(optionalText(state.value("cartIdToCopy")));
        if (state.contains("productToCopy")) orders.write_productToCopy(optionalText(state.value("productToCopy")));
    }

    // The takeaway cart holding one order {firstName, lastName (a customer when either is
    // given), callName, total}.
    Q_INVOKABLE void fillCart(const QVariantMap &order)
    {
        // The order has no lines, even when a total is given.
        Json record{{"OrderProducts", Json::array()}};
        // One name is enough for a customer; the other is then stored as an empty string.
        if (order.contains("firstName") || order.contains("lastName"))
            record["Customer"] = Json{{"FirstName", order.value("firstName").toString()}, {"LastName", order.value("lastName").toString()}};
        if (order.contains("callName"))
            record["TakeAwayData"] = Json{{"CallName", order.value("callName").toString()}};
        if (order.contains("total"))
            record["TotalPrice"] = order.value("total").toDouble();
        // Replaces the cart, so a second call still leaves one order. The totalTakeawayItems count
        // is not written here; setOrderState() sets it.
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({*OrderModel::fromJson(record)});
    }

    Q_INVOKABLE void loadLanguage(const QString &code) { Lang::load(LangLocale{code, std::nullopt, std::nullopt}); }

    Q_INVOKABLE void showProduct(const QString &name)
    {
        // The id is "p1" whatever the name. No route is opened, as reset() has already pushed the
        // product screen.
        Locator::get<ProductViewModel>().write_product(CatalogueProductModel::fromJson(Json{{"Id", "p1"}, {"Text", texts(name)}}));
    }

    // The chosen table's local order holding "new1" (unsent) and "sent".
    Q_INVOKABLE void seedUnsentLines()
    {
        // Choose a table first: the order is tied to the selected table's id, which is an empty
        // string when none is selected.
        const QString tableId = Locator::get<TableCategoryViewModel>().selectedTable().value_or(QString());
        const Json order{{"DineInData", {{"TableId", tableId.toStdString()}}},
                         {"OrderProducts", Json::array({Json{{"CartId", "new1"}, {"Quantity", 1}, {"OrderProductStatus", 0}},
                                                        Json{{"CartId", "sent"}, {"Quantity", 1}, {"OrderProductStatus", 3}}})}};
        // Drops any other local orders, so unsentLineCount() gives 1 afterwards: "new1" has status
        // 0 and "sent" has 3.
        Locator::get<OrderViewModel>().write_currentOrders({*OrderModel::fromJson(order)});
    }

    Q_INVOKABLE int unsentLineCount() const
    {
        // Counts lines, not quantities, over all the local orders rather than the chosen table's
        // alone. An order without a line list adds nothing, and the takeaway cart is not looked
        // at.
        int count = 0;
        for (const auto &order : Locator::get<OrderViewModel>().currentOrders())
            for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{}))
                count += line.orderProductStatus == 0 ? 1 : 0;
        return count;
    }

Q_SIGNALS:
    // Also emitted by reset(), even when the count was already 0.
    void popsChanged();

private:
    // Pops since the last reset(), or since construction before the first one.
    int m_pops = 0;
};

static void registerMobileTestControl()
{
    // The engine creates the object on first use and owns it, so each engine has its own count and
    // pops before that first use are missed.
    qmlRegisterSingletonType<MobileTestControl>("PelloryMobileTest", 1, 0, "MobileTestControl",
                                                [](QQmlEngine *, QJSEngine *) { return new MobileTestControl; });
}
// Runs as the application object is constructed, so the type is registered before a test's QML can
// import it.
Q_COREAPP_STARTUP_FUNCTION(registerMobileTestControl)

#include "mobile_test_control.moc"
