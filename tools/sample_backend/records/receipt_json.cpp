/*
 * Builds JSON for receipts at three levels of detail, from an order just paid, from a stored
 * receipt for a list row, and from a stored receipt in full. The functions only read the
 * restaurant in the context, to turn ids into names, and keep no state of their own. A name that
 * depends on language goes through the context, while the table text of a stored receipt comes
 * from the receipt itself.
 */
#include "records/receipt_json.h"

#include "domain/pricing.h"
#include "domain/receipts.h"
#include "records/order_json.h"
#include "records/texts_json.h"

namespace receipt_json {

namespace {

// An unlisted type gives JSON null rather than an empty string, so the row's key is present either
// way.
Json receiptTypeText(int type)
{
    switch (type) {
    case receipt_type::retail: return "Απόδειξη λιανικής";
    case receipt_type::retailCancel: return "Ειδικό ακυρωτικό στοιχείο";
    case receipt_type::invoice: return "Τιμολόγιο";
    case receipt_type::invoiceCancel: return "Ακυρωτικό τιμολογίου";
    default: return nullptr;
    }
}

// The rates play no part here: rows of 140 and 100 cents add up to 240, and a receipt without VAT
// rows gives 0.
Cents vatTotal(const Receipt &receipt)
{
    Cents vat = 0;
    for (const auto &[rate, amount] : receipt.vats)
        vat += amount;
    return vat;
}

} // namespace

// `receipt` may be null, so each read of it is guarded; what is known without a receipt comes from
// `order`.
Json ofPayment(const RecordContext &context, const Order &order, const Receipt *receipt, const Json &card)
{
    const Restaurant &r = context.restaurant;
    Json j = Json::object();
    j["Id"] = receipt ? Json(receipt->id) : Json(nullptr);  // what GetReceiptById and CancelReceipt take
    j["OrderId"] = order.id;
    j["OrderNumber"] = order.orderNumber;
    j["Number"] = receipt ? Json(receipt->number) : Json(nullptr);
    j["MachineText"] = "Pellory POS";
    // Without a receipt the type falls back to retail, so this key holds a number even while the
    // id and number are null.
    j["ReceiptType"] = receipt ? receipt->type : receipt_type::retail;
    j["ReceiptNumber"] = receipt ? Json(receipt->number) : Json(nullptr);
    j["Series"] = receipt ? Json(receipt->series) : Json(nullptr);
    // Worked out from the order's table now, unlike the two functions below, which use the text
    // stored on the receipt.
    j["TableText"] = receipts::tableText(r, order.tableId, context.language);
    j["CustomerName"] = receipts::customerName(r, order.customerId);
    j["CustomerNotes"] = nullptr;
    j["Canceled"] = false;
    j["CancelReceiptId"] = nullptr;
    j["IsReceiptPrinted"] = receipt != nullptr;
    j["ProvidedId"] = 1;
    j["BankId"] = nullptr;
    j["BankName"] = nullptr;
    // Either sign is enough: a card state passed in, or a finished receipt marked as paid by card.
    // With a null card and no receipt it is false.
    j["IsCardPayment"] = !card.is_null() || (receipt && receipt->isCard);
    if (!card.is_null())
        j["CardPaymentResponse"] = card;
    return j;
}

Json pastRow(const RecordContext &context, const Receipt &receipt)
{
    const Restaurant &r = context.restaurant;
    // Origin and payment type are looked up by id and may come back null, in which case their
    // texts below are empty strings.
    const OrderOrigin *origin = r.orderOrigin(receipt.origin);
    const PaymentType *type = r.paymentType(receipt.payment.paymentTypeId);
    Json j = Json::object();
    j["ReceiptId"] = receipt.id;
    j["ReceiptNumber"] = receipt.number;
    j["DTStamp"] = receipt.dtStamp;
    j["TotalPrice"] = money::toJson(receipt.payment.amount);
    j["OrderOrigin"] = receipt.origin;
    j["OrderOriginText"] = origin ? context.pick(origin->text) : QString();
    j["ReceiptType"] = receipt.type;
    j["ReceiptTypeText"] = receiptTypeText(receipt.type);
    j["CustomerName"] = receipts::customerName(r, receipt.customerId);
    j["Comments"] = nullptr;
    j["Canceled"] = receipt.canceled;
    j["TableText"] = receipt.tableText;
    j["PaymentTypeText"] = type ? context.pick(type->text) : QString();
    return j;
}

Json details(const RecordContext &context, const Receipt &receipt)
{
    const Restaurant &r = context.restaurant;
    // An empty customer id skips the lookup and takes the end iterator, the same result as an id
    // that is not found, so one comparison below covers both.
    const auto customer = receipt.customerId.isEmpty() ? r.customers.cend() : r.customers.constFind(receipt.customerId);
    const Cents vat = vatTotal(receipt);
    Json j = Json::object();
    j["Id"] = receipt.id;
    // The order as it was stored on the receipt, not the current one among the restaurant's
    // orders.
    j["Order"] = receipt.orderSnapshot;
    j["OrderOrigin"] = receipt.origin;
    j["ReceiptType"] = receipt.type;
    j["ReceiptNumber"] = receipt.number;
    j["DTstamp"] = receipt.dtStamp;
    j["TableText"] = receipt.tableText;
    j["CustomerId"] = receipt.customerId.isEmpty() ? Json(nullptr) : Json(receipt.customerId);
    j["CustomerName"] = receipts::customerName(r, receipt.customerId);
    if (customer != r.customers.cend())
        j["Customer"] = *customer;
    j["TotalPrice"] = money::toJson(receipt.payment.amount);
    // Net is the paid amount less the VAT inside it: 1240 cents with 240 VAT gives 1000. The tip
    // is not part of this sum and has its own key.
    j["TotalNetPrice"] = money::toJson(receipt.payment.amount - vat);
    j["TotalVatPrice"] = money::toJson(vat);
    j["Vats"] = order_json::vats(receipt.vats);
    j["Canceled"] = receipt.canceled;
    j["PaymentTypeHistories"] = Json::array({order_json::payment(context, receipt.payment)});
    // Further keys of the back end's receipt, which the client carries without reading.
    j["OrderId"] = receipt.orderId;
    j["Number"] = receipt.number;
    j["Series"] = receipt.series;
    j["MachineText"] = "Pellory POS";
    j["TipAmount"] = money::toJson(receipt.payment.tip);
    j["Cash"] = money::toJson(receipt.payment.tendered);
    // The link runs both ways: a cancelled receipt names the one that cancelled it, a cancelling
    // receipt names the one it cancels, and any other gives null.
    j["CancelReceiptId"] = receipt.canceled ? Json(receipt.cancelReceiptId)
                                            : (receipt.cancelsReceiptId.isEmpty() ? Json(nullptr)
                                                                                  : Json(receipt.cancelsReceiptId));
    j["IsReceiptPrinted"] = true;
    j["IsCardPayment"] = receipt.isCard;
    return j;
}

} // namespace receipt_json
