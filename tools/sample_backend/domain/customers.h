#pragma once
// The customers of the branch, held as CustomerModel JSON: search by text, save with a duplicate
// check, visit statistics, and the tax-registry lookup by VAT number.
#include "core/helpers/json.h"
#include "domain/restaurant_state.h"

namespace customers {

// A checked CustomerModel with every key in order; addresses without an id get one. Throws
// ApiError for values of the wrong type or texts that are too long.
Json normalize(Restaurant &restaurant, const Json &customer);

// Saves a new customer (no "Id") or updates one by merging: an update changes only the keys it
// gives (absent or null keep what is stored), and its addresses update the stored ones of the same
// "Id" and add the others, so the stored addresses it leaves out stay. Refuses a second customer with the same phone,
// mobile, e-mail or VAT number (409 "CustomerAlreadyExists"). Returns the saved customer.
Json save(Restaurant &restaurant, const Json &customer);

// Customers whose name, phone, mobile, e-mail, card number, company name or VAT number holds
// `text` (letter case and Greek accents aside).
Json search(const Restaurant &restaurant, const QString &text);

// CustomerOrderModel: the customer with the statistics of the orders they paid.
Json visitStatistics(const Restaurant &restaurant, const QString &customerId, const QString &branchName);

// The registry's entry for a 9-digit Greek VAT number with a valid check digit.
Json taxRegistryEntry(const Restaurant &restaurant, const QString &vatNumber);

bool isValidVatNumber(const QString &vatNumber);

} // namespace customers
