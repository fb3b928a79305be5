/*
 * Maps one row of the day's receipts between JSON and its members through a field table. The total
 * and the cancelled flag are plain values with no none state, so the member alone cannot tell an
 * unset total from a real 0.0.
 */
#include "core/models/payment/past_receipts_model.h"

const auto &PastReceiptModel::fields()
{
    using namespace record;
    using M = PastReceiptModel;
    static const auto table = std::tuple{
        field(&M::receiptId, "ReceiptId"),
        field(&M::receiptNumber, "ReceiptNumber"),
        field(&M::dtStamp, "DTStamp"),
        field(&M::totalPrice, "TotalPrice"),
        field(&M::orderOrigin, "OrderOrigin"),
        field(&M::orderOriginText, "OrderOriginText"),
        field(&M::receiptType, "ReceiptType"),
        field(&M::receiptTypeText, "ReceiptTypeText"),
        field(&M::customerName, "CustomerName"),
        field(&M::comments, "Comments"),
        field(&M::canceled, "Canceled"),
        field(&M::tableText, "TableText"),
        field(&M::paymentTypeText, "PaymentTypeText"),
    };
    return table;
}
PELLORY_RECORD_JSON(PastReceiptModel)
