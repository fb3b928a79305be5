// Test-only: puts the stores and the connectivity seam into the states the main-frame tests need.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/platform/connectivity.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QCoreApplication>
#include <QQmlEngine>

// Holds no data of its own. Each method reads or writes the located stores directly, so what one
// test sets stays until another call overwrites it, and resetFrameState() is the usual first step.
class AppTestControl : public QObject {
    Q_OBJECT

public:

    // A frame that opens without starting the branch-data load (as after a login).
    Q_INVOKABLE void resetFrameState()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_mode(QStringLiteral("dineIn"));
        app.write_selectedIndex(0);
        app.write_snackMessage(std::nullopt);
        app.write_initializeStarted(true);
        app.write_initialData(std::nullopt);
        app.write_isLoading(false);
        Locator::get<TableCategoryViewModel>().resetSelectedTable();
        Locator::get<OrderViewModel>().write_currentOrders({});
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({});
        // The argument is the offline flag, so false means connected.
        Connectivity::instance().overrideForTesting(false);
    }

    Q_INVOKABLE void setInitializeStarted(bool started) { Locator::get<AppViewModel>().write_initializeStarted(started); }
    Q_INVOKABLE void setInitialDataLoaded(bool loaded)
    {
        // Loaded means a default-constructed model: it is present, but without any branch data in
        // it.
        Locator::get<AppViewModel>().write_initialData(loaded ? std::optional(InitialDataModel{}) : std::nullopt);
    }

    // Table `tableId` chosen in dine-in mode, its local order holding "new1" (unsent) and "sent".
    Q_INVOKABLE void seedUnsentOrder(const QString &tableId)
    {
        // The two lines differ only in cart id and status: 0 for "new1", 3 for "sent".
        const Json order{{"DineInData", {{"TableId", tableId.toStdString()}}},
                         {"OrderProducts", Json::array({Json{{"CartId", "new1"}, {"Quantity", 1}, {"OrderProductStatus", 0}},
                                                        Json{{"CartId", "sent"}, {"Quantity", 1}, {"OrderProductStatus", 3}}})}};
        // Replaces the whole list of local orders. The parsed result is dereferenced, so the JSON
        // above must stay something OrderModel::fromJson accepts.
        Locator::get<OrderViewModel>().write_currentOrders({*OrderModel::fromJson(order)});
        Locator::get<TableCategoryViewModel>().setSelectedTable(tableId);
        Locator::get<AppViewModel>().write_mode(QStringLiteral("dineIn"));
    }

    // The cart ids of the first local order, in order.
    Q_INVOKABLE QStringList localLineIds() const
    {
        QStringList ids;
        const auto &orders = Locator::get<OrderViewModel>().currentOrders();
        if (!orders.empty()) {
            // A line without a cart id adds an empty string, so the result has as many entries as
            // the order has lines.
            for (const auto &line : orders.front().orderProducts.value_or(std::vector<OrderProductModel>{}))
                ids.append(line.cartId.value_or(QString()));
        }
        return ids;
    }

    Q_INVOKABLE void chooseTable(const QString &tableId) { Locator::get<TableCategoryViewModel>().setSelectedTable(tableId); }
};

static void registerAppTestControl()
{
    // The QML engine calls the factory on first use and then owns the object.
    qmlRegisterSingletonType<AppTestControl>("PelloryTest", 1, 0, "AppTestControl",
                                             [](QQmlEngine *, QJSEngine *) { return new AppTestControl; });
}
// Runs while the application object is constructed, so the type exists before QML imports it.
Q_COREAPP_STARTUP_FUNCTION(registerAppTestControl)

#include "app_test_control.moc"
