#pragma once
// The takeaway cart's small rules, shared by the order store and the takeaway screens: how HOLD
// treats an order, which orders are pending, when taking up another order would lose lines, when
// a quick add joins a line already in the cart, and what the cart's totals footer shows.
#include "core/models/order/order_model.h"

#include <QString>

#include <optional>
#include <vector>

namespace takeaway_rules {

// The call name under which a payment started before the order was held.
inline const QString pendingCallName = QStringLiteral("PENDING");

// The order's call name; none when it has no takeaway part or no name (the back end writes a
// missing name as the text "null").
std::optional<QString> callName(const OrderModel &order);
// HOLD sends the order again as it stands: it is held under a name already, and not "PENDING".
bool holdsAgain(const OrderModel &order);
// The name a linked customer holds the order under ("last first"); none without both the
// customer's id and record.
std::optional<QString> customerCallName(const OrderModel &order);
// The order is listed under PENDING rather than ON HOLD.
bool isPending(const OrderModel &order);
// The orders of one tab of the on-hold list, in the order the back end sent them.
std::vector<OrderModel> ordersOfTab(const std::vector<OrderModel> &orders, bool pending);

// Replacing the cart's order would lose lines the back end does not hold: the order has lines
// and was never stored, or holds a line added since it was taken up.
bool hasUnsavedLines(const OrderModel &order);

// A quick add of `productId` in size `sizeId` joins `line` (one more of it) when the line is that
// product in that size, weighs the same (`matchWeight` none: the line has no weight), carries no
// extras, comments or tag, and is still open to change (new, or held by the back end).
bool takesQuickAdd(const OrderProductModel &line, const QString &productId, const std::optional<QString> &sizeId,
                   const std::optional<double> &matchWeight);

// A percentage of a pricing answer as the order keeps it: the shortest decimal text that reads
// back to the same number, with at least one decimal (10 -> "10.0", 12.5 -> "12.5").
QString percentText(double value);

// What the cart's totals footer shows.
struct FooterTotals {
    double total = 0;     // totalPrice, else calculatedPrice, else 0
    double due = 0;       // remainingPrice; 0 while a card payment runs or the order is priced
    double discount = 0;  // totalDiscountAmount, 0 when missing
    double paid = 0;      // paidAmount, 0 when missing
};
FooterTotals footerTotals(const OrderModel &order, bool cardPaymentRunning, bool calculating);

} // namespace takeaway_rules
