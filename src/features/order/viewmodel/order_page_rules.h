#pragma once
// The small rules of the dine-in order page that are not about grouping: what the actions bar
// offers for the shown lines, the amounts of the totals footer and a customer's initials.
#include "core/helpers/money.h"
#include "core/models/customer/customer_model.h"
#include "core/models/order/order_product_model.h"

#include <QString>

#include <optional>
#include <vector>

namespace order_page {

enum class BarAction { None, PlaceItems, Payment };

// PLACE ITEMS while some line is unsent; PAYMENT while some line is sent and none unsent;
// nothing otherwise (no lines, or only paid ones and lines of the back end's own states).
BarAction barAction(const std::vector<OrderProductModel> &lines);
QString barActionName(BarAction action);

// The footer's amount due: the back end's remaining amount when it is above 0, else the order's
// total; in both cases plus the price of the lines not yet sent.
Money footerDue(double orderTotal, double orderDue, std::optional<double> unsentTotal);
// The popup's amount due leaves the unsent lines out.
Money popupDue(double orderTotal, double orderDue);

// "S." for a customer whose last name starts with S and who has no first name; "P. M." with one.
// An empty last name gives "." before the first name's initial.
QString customerInitials(const CustomerModel &customer);

} // namespace order_page
