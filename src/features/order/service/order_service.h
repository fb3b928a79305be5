#pragma once
#include "core/helpers/either.h"
#include "core/models/customer/customer_order_model.h"
#include "core/models/order/order_model.h"
#include "core/models/order/order_price_response.h"
#include "core/models/user/access_rights_model.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>
#include <vector>

// The back-end calls of order taking: dine-in placement, takeaway orders on hold, pricing, a
// customer's visits and the one-call permission. Stateless: each user makes its own.
class OrderService {
public:
    // The right side of a success that handed back no usable record: an order whose "Id" is "",
    // or an answer that does not read.
    static inline const QString noRecord = QStringLiteral("null");

    // POST "DineIn/Order" with the order, under `accessToken` in place of the login token when
    // given. Left: the stored order. Right: the request's error text, or noRecord.
    QCoro::Task<Either<OrderModel, QString>> placeOrder(OrderModel order, std::optional<QString> accessToken) const;
    // GET "User/RequestPermission/1". Right: the request's error text, or noRecord.
    QCoro::Task<Either<AccessRightsModel, QString>> requestAccessForCopy() const;
    // GET "customer/GetCustomerInfo/<id>".
    QCoro::Task<std::optional<CustomerOrderModel>> getOrderCustomer(QString id) const;

    // Create, update and cancel of a takeaway order on hold share one endpoint,
    // POST "Takeaway/CreateOnHoldTakeAwayOrder"; they differ in what they send and read.
    // Create: a new order without an id. Left: the held order's "Id". Right: the request's error
    // text, or noRecord for an answer without an "Id" text.
    QCoro::Task<Either<QString, QString>> createOnHoldTakeAwayOrder(OrderModel order) const;
    // Update: a held order with its changed lines; gives the order as now held.
    QCoro::Task<std::optional<OrderModel>> updateOnHoldTakeAwayOrder(OrderModel order) const;
    // Cancel: a held order whose last line the caller set to quantity 0.
    QCoro::Task<bool> cancelOnHoldTakeAwayOrder(OrderModel order) const;
    // POST "Takeaway/CancelOnHoldTakeAwayOrders" with the ids as a JSON array.
    QCoro::Task<bool> abandonTakeAwayOrder(QStringList ids) const;
    // POST "Destroy/Order".
    QCoro::Task<bool> destroyTakeAwayOrder(OrderModel order) const;
    // GET "Takeaway/GetAllOnHoldTakeAwayOrders".
    QCoro::Task<std::optional<std::vector<OrderModel>>> getOnHoldTakeAwayOrders() const;

    // POST "Takeaway/Pricing". A failed request gives a record holding only `error`; an answer
    // that does not read, or anything thrown on the way, gives none.
    QCoro::Task<std::optional<OrderPriceResponseModel>> calculateTakeawayPrice(OrderModel order) const;
    // POST "Takeaway/PricingOrderProduct": the line's price, a JSON number (5 gives 5.0).
    QCoro::Task<std::optional<double>> calculateProductPrice(OrderProductModel line) const;
};
