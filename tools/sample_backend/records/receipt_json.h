#pragma once
// Receipts in the three forms the client reads: the receipt of a payment answer (ReceiptModel), a
// row of the day's list (PastReceiptModel) and the full receipt (ReceiptDetailsModel).
#include "core/helpers/json.h"
#include "records/record_context.h"

namespace receipt_json {

// `card` is the card state while a terminal payment runs (no receipt yet); null otherwise. Besides
// the keys the client reads, it carries the receipt's "Id" (null while the card payment runs).
Json ofPayment(const RecordContext &context, const Order &order, const Receipt *receipt, const Json &card);
Json pastRow(const RecordContext &context, const Receipt &receipt);
Json details(const RecordContext &context, const Receipt &receipt);

} // namespace receipt_json
