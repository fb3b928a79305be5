#pragma once
// The customer forms as data: which fields a company and an individual have, in which order,
// under which captions, and which are required. The customer form draws whatever definition it is
// given, and the required-field check reads the same definitions, so a field is added here once.
#include "core/models/customer_form/country_model.h"
#include "core/models/customer_form/customer_form_model.h"

#include <vector>

namespace customer_form {

// A new definition at each call, captions in the current language (a change of language shows
// at the next call). Section 1 holds the customer's data, section 2 the address; the address
// sections of both forms are the same but for their title.
CustomerFormModel companyFormData();
CustomerFormModel individualFormData();

// The 242 countries of the address's select field, in the select's order; built once.
const std::vector<CountryModel> &countryList();
// Where the select starts for a new customer: "Greece".
inline constexpr int defaultCountryIndex = 81;

} // namespace customer_form
