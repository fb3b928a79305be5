#pragma once
// What the back end holds after a payment request whose answer never arrived. A payment must not
// be made twice: before the cashier is told that a payment failed, or is let pay again, the order
// is looked up to see whether the lost request was recorded after all.
#include "core/models/order/order_model.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>

// A payment request as the store knew it before sending it.
struct PaymentAttempt {
    enum class Kind { dineIn, takeaway, partial };

    Kind kind = Kind::dineIn;
    std::optional<QString> tableId;  // dine-in and partial payments
    std::optional<QString> orderId;  // the order paid; none for a takeaway cart never saved
    QStringList cartIds;             // takeaway: the cart ids of the cart order's lines
    int paymentsBefore = 0;          // payments of the order (cancelled ones left out) before the request
    bool byCard = false;             // sent to a card terminal

    bool operator==(const PaymentAttempt &) const = default;
};

struct PaymentCheck {
    enum class Result {
        recorded,     // the back end holds a payment that the order did not have before
        notRecorded,  // the order is as it was: paying again is safe
        unknown,      // the back end could not be asked
    };

    Result result = Result::unknown;
    // recorded: the order as the back end now holds it; none when it has been closed and could not
    // be read. notRecorded: for a takeaway cart, the open order that the lost request saved, if any.
    std::optional<OrderModel> order;
};

namespace payment_check {

// Payments of `order` that count (cancelled ones left out).
int livePayments(const OrderModel &order);

// Asks the back end about `attempt`: the table's order for dine-in and partial payments; for a
// takeaway cart today's takeaway receipts (the newest ten) and then the open takeaway orders,
// matched by order id or by the cart ids of its lines.
QCoro::Task<PaymentCheck> check(PaymentAttempt attempt);

} // namespace payment_check
