/*
 * Ties a full receipt to its JSON keys through one table that both readers and toJson walk. Since
 * toJson writes a single key, a copy made by writing and reading back loses everything except the
 * table text.
 */
#include "core/models/payment/receipt_details_model.h"

const auto &ReceiptDetailsModel::fields()
{
    using namespace record;
    using M = ReceiptDetailsModel;
    // Customer is read in a second pass, so CustomerId may stand before or after it in the JSON.
    // Without an id, even a malformed Customer does not fail the read.
    static const auto table = std::tuple{
        field(&M::id, "Id").readOnly(),
        field(&M::order, "Order").readOnly(),
        field(&M::orderOrigin, "OrderOrigin").readOnly(),
        field(&M::receiptType, "ReceiptType").readOnly(),
        field(&M::receiptNumber, "ReceiptNumber").readOnly(),
        field(&M::dtStamp, "DTstamp").readOnly(),
        field(&M::tableText, "TableText"),
        field(&M::customerId, "CustomerId").readOnly(),
        field(&M::customerName, "CustomerName").readOnly(),
        // A customer without its id is not the receipt's customer and is not looked at.
        field(&M::customer, "Customer").readOnly().readOnlyWhen([](const M &m) { return m.customerId.has_value(); }),
        field(&M::totalPrice, "TotalPrice").readOnly(),
        field(&M::totalNetPrice, "TotalNetPrice").readOnly(),
        field(&M::totalVatPrice, "TotalVatPrice").readOnly(),
        field(&M::vats, "Vats").readOnly(),
        field(&M::canceled, "Canceled").readOnly(),
        field(&M::paymentTypeHistories, "PaymentTypeHistories").readOnly(),
    };
    return table;
}

PELLORY_RECORD_JSON(ReceiptDetailsModel)
