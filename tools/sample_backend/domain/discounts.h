#pragma once
// Who may give which discount: each user has a list of discount types and may give a discount on
// the whole order and on lines only when the list says so; ad-hoc amounts need "AdHocDiscount".
#include "core/helpers/json_fwd.h"
#include "domain/restaurant_state.h"

namespace discounts {

enum class Scope { wholeOrder, lines };

// Throws 403 "DiscountNotAllowed" or 400 "UnknownDiscount" / "InvalidDiscount". Removing a
// discount (a zero one) only needs the scope.
void checkAllowed(const User &user, const Discount &discount, Scope scope);

// The discount a takeaway order carries in its JSON ("HasTotalOrderDiscount",
// "IsPercentageDiscount", "TotalDiscountPercentage" as "10%" or a fraction such as "0.1",
// "TotalDiscountAmount"); nullopt for none. Throws ApiError for values that do not read.
std::optional<Discount> fromTakeawayOrder(const Json &order);

// DiscountModel of a user.
Json listFor(const User &user);

} // namespace discounts
