#pragma once
// The fiscal receipt types and what the receipts screen may do with each.
#include "core/models/payment/receipt_type_model.h"

#include <vector>

namespace receipt_types {

// A new list of the ten types at each call, named in the current language (so a change of
// language shows on the next call); keys, values and permissions never change.
std::vector<ReceiptTypeModel> getReceiptTypes();

} // namespace receipt_types
