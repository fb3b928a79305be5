#pragma once
// Revenue by user for one day, from the same payments that the receipts show: every payment that
// is not cancelled counts for the user who took it, split by the payment type's kind; cashier
// deposits are listed beside it.
#include "core/helpers/json.h"
#include "domain/restaurant_state.h"

namespace revenue {

// RevenueByUserModel rows for `day` ("yyyy-MM-dd"), by last name.
Json byUser(const Restaurant &restaurant, const QString &day);

} // namespace revenue
