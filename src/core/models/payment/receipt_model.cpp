/*
 * Maps the receipt of a payment answer to and from JSON, under the same keys both ways. A key that
 * is absent or null leaves its member unset, so an empty object still reads as a receipt.
 */
#include "core/models/payment/receipt_model.h"

const auto &ReceiptModel::fields()
{
    using namespace record;
    using M = ReceiptModel;
    // Unset members are written as null, except CardPaymentResponse, whose key is then left out. A
    // malformed card response fails the whole receipt.
    static const auto table = std::tuple{
        field(&M::orderId, "OrderId"),
        field(&M::orderNumber, "OrderNumber"),
        field(&M::number, "Number"),
        field(&M::machineText, "MachineText"),
        field(&M::receiptType, "ReceiptType"),
        field(&M::receiptNumber, "ReceiptNumber"),
        field(&M::series, "Series"),
        field(&M::tableText, "TableText"),
        field(&M::customerName, "CustomerName"),
        field(&M::customerNotes, "CustomerNotes"),
        field(&M::canceled, "Canceled"),
        field(&M::cancelReceiptId, "CancelReceiptId"),
        field(&M::isReceiptPrinted, "IsReceiptPrinted"),
        field(&M::providedId, "ProvidedId"),
        field(&M::bankId, "BankId"),
        field(&M::bankName, "BankName"),
        field(&M::isCardPayment, "IsCardPayment"),
        field(&M::cardPaymentResponse, "CardPaymentResponse").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(ReceiptModel)
