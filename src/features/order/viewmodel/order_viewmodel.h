#pragma once
// Order taking: the local order of each table, the takeaway cart, on-hold orders, line selection
// and the state of a permission request.
#include "core/init/di/store.h"
#include "core/models/order/order_model.h"
#include "core/models/payment/partial_order_product_model.h"
#include "features/order/service/order_service.h"
#include "features/table_categories/service/table_categories_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class QQmlEngine;
class QJSEngine;

class OrderViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_STATE(bool, isLoading, false)
    PELLORY_STATE(bool, isAddingProduct, false)
    PELLORY_STATE(bool, isLoadingCustomer, false)
    PELLORY_STATE(bool, isCalculating, false)
    PELLORY_VALUE_STATE(std::vector<OrderModel>, currentOrders)
    PELLORY_VALUE_STATE(std::vector<OrderModel>, currentTakeawayOrders)
    PELLORY_VALUE_STATE(std::vector<OrderModel>, onHoldOrders)
    PELLORY_VALUE_STATE(std::vector<OrderProductModel>, orderProducts)
    PELLORY_STATE(QStringList, selectedCartItems, QStringList())
    PELLORY_VALUE_STATE(std::vector<PartialOrderProductModel>, partialPaymentProducts)
    PELLORY_STATE(int, totalTableItems, 0)
    PELLORY_STATE(int, totalTakeawayItems, 0)
    PELLORY_STATE(bool, isSelectMode, false)
    PELLORY_STATE(QString, groupType, QStringLiteral("-"))
    PELLORY_OPTIONAL_STATE(OrderModel, pendingOrder)
    PELLORY_STATE(bool, needAccess, false)
    PELLORY_STATE(bool, navigateToEdit, false)
    PELLORY_OPTIONAL_STATE(QString, productToCopy)
    PELLORY_OPTIONAL_STATE(QString, cartIdToCopy)
    PELLORY_OPTIONAL_STATE(QString, tempToken)
    PELLORY_STATE(bool, loadingOrder, false)
    PELLORY_OPTIONAL_STATE(QString, accessType)
    PELLORY_OPTIONAL_STATE(bool, isNavigate)
    PELLORY_STATE(QStringList, cartIdsToHide, QStringList())
    PELLORY_OPTIONAL_STATE(int, newPlateOrder)
    PELLORY_OPTIONAL_STATE(QString, newOrderType)
    PELLORY_OPTIONAL_STATE(QString, newTag)
    PELLORY_STATE(bool, showOnHold, false)
    PELLORY_OPTIONAL_STATE(QString, loadItemPrice)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit OrderViewModel(QObject *parent);
    static OrderViewModel *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void setIsLoadingOrder(bool loading);
    // Changes nothing: callers raise it around their requests, the flag stays as it is.
    Q_INVOKABLE void setIsLoading(bool loading);
    void setTmpToken(const std::optional<QString> &token);
    Q_INVOKABLE void setIsNavigate();
    Q_INVOKABLE void changeNeedAccess(bool needAccess);
    // Ends the copy-or-edit flow of a sent line.
    Q_INVOKABLE void completeEdit();

    // 100 ms later, replaces the local dine-in orders by `orders`.
    QCoro::Task<> setCurrentOrders(std::vector<OrderModel> orders);
    // Puts the order state back to its start values; the local dine-in orders stay.
    QCoro::Task<> resetOrders();
    Q_INVOKABLE QCoro::QmlTask resetOrdersAsync();
    // Rebuilds the lines shown for the selected table: its local unsent lines first, then the
    // back end's lines (those hidden for a copy left out; paid ones always shown).
    QCoro::Task<> getOrder(std::vector<OrderProductModel> firstLines = {});
    Q_INVOKABLE QCoro::QmlTask getOrderAsync();
    // Sends the order that waited for a supervisor's PIN with that supervisor's one-call token.
    QCoro::Task<> placeOrderWithToken(QString token);
    QCoro::Task<> getOnHoldTakeAwayOrders();
    Q_INVOKABLE QCoro::QmlTask getOnHoldTakeAwayOrdersAsync();
    // Empties the takeaway cart.
    QCoro::Task<> resetCurrentTakeawayOrders();
    Q_INVOKABLE QCoro::QmlTask resetCurrentTakeawayOrdersAsync();
    // The item count of the takeaway cart; nothing while an order is loading.
    Q_INVOKABLE void calculateTakeawayItems();

    // Takeaway pricing and the cart's order (order_viewmodel_takeaway_pricing.cpp).
    // Prices `order` and makes it the cart; a failure tells so, takes the order's discount off
    // and prices it again without.
    QCoro::Task<> caclulateTakeawayOrder(OrderModel order);
    // 100 ms later the cart becomes `orders`; nothing is priced.
    QCoro::Task<> setCurrentTakeawayOrders(std::vector<OrderModel> orders);

    // The item count of the selected table: its back-end lines not hidden, plus the local lines
    // that the back end does not hold yet.
    Q_INVOKABLE void calculateTableItems();
    // The local unsent order of `tableId`, if any.
    const OrderModel *currentOrderOf(const QString &tableId) const;
    // Changes the line `cartId` wherever the store holds it for the selected table (its local
    // order and the shown lines); each list that holds it is written anew. False when the local
    // order does not hold it.
    bool updateTableLine(const QString &cartId, const std::function<void(OrderProductModel &)> &change);

    // --- What the payment store drives (order_viewmodel_payment.cpp) ---
    // Forgets the units chosen for a partial payment.
    Q_INVOKABLE void resetPartialPaymentProducts();
    // Prices the cart order again, silently: a failure keeps its prices.
    QCoro::Task<> reCaclulateTakeawayOrder();
    // Makes an order from the back end the cart when it is still open (status 1), else empties
    // the cart.
    QCoro::Task<> setCurrentTakeawayOrder(OrderModel order);

protected:
    QStringList secretFields() const override { return {QStringLiteral("tempToken")}; }

private:
    OrderService m_service;
    TableCategoriesService m_tableService;
    // Table fetches of getOrder still waiting for their answer.
    int m_orderLoads = 0;
};
