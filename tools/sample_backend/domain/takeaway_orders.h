#pragma once
// A takeaway order as the client sends it (on hold, again on hold, or with its payment): one
// request creates the order (no "Id") or brings the stored one up to date: lines, takeaway part,
// customer, comments and order discount.
#include "core/helpers/json_fwd.h"
#include "domain/restaurant_state.h"

#include <QDateTime>

namespace takeaway_orders {

struct Sender {
    const User &user;
    QString machineId;
};

// Returns the id of the stored order. Throws ApiError.
QString apply(Restaurant &restaurant, const Json &order, const Sender &sender, const QDateTime &now);

// The open takeaway order `orderId`; throws ApiError for an unknown, finished or dine-in order.
Order &openTakeawayOrder(Restaurant &restaurant, const QString &orderId);

// The order discount of `order`, checked against what `user` may give unless the stored order
// already carries it.
std::optional<Discount> checkedDiscount(const Restaurant &restaurant, const Json &order, const User &user,
                                        const Order *stored);

} // namespace takeaway_orders
