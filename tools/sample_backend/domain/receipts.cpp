/*
 * Turns payments into receipts, and later cancels those or makes them invoices, all inside the
 * Restaurant passed in. issue copies the payment, the VAT split and a JSON snapshot of the order
 * into a new Receipt, so the document keeps its own data when the order changes later. cancel and
 * convertToInvoice run their checks before they change anything, so a refusal thrown as an
 * api_error uses up no id or number. Document numbers come from one counter per series, while ids
 * come from a counter that all receipts share.
 */
#include "domain/receipts.h"

#include "api/api_error.h"
#include "domain/clock.h"
#include "domain/pricing.h"
#include "records/order_json.h"
#include "records/texts_json.h"

namespace receipts {

namespace {

// operator[] starts a series not used before at 0, so its first document gets number 1.
int nextNumber(Restaurant &r, const QString &series) { return ++r.counters.receiptNumbers[series]; }

// Splits the paid amount over the VAT rates by what the lines cost at each rate, then takes the
// VAT out of each share. With lines of 10.00 at 13% and 5.00 at 24%, a payment of 12.00 gives
// shares of 8.00 and 4.00, which hold 0.92 and 0.77 of VAT.
QList<std::pair<int, Cents>> vatsOf(const Restaurant &r, const QList<OrderLine> &lines, Cents amount)
{
    // The holder has no order discount: the line prices serve as weights here, and the sum to
    // split is the amount given.
    Order lineHolder;
    lineHolder.lines = lines;
    const OrderTotals totals = pricing::order(r, lineHolder);
    QList<Cents> weights;
    QList<int> rates;
    for (const auto &[rate, vat] : totals.vats) {
        Cents gross = 0;
        for (const auto &l : lines) {
            const LinePrice price = pricing::line(r, l);
            if (price.vatPercent == rate)
                gross += price.total;
        }
        weights.append(gross);
        rates.append(rate);
    }
    const QList<Cents> shares = money::spread(amount, weights);
    QList<std::pair<int, Cents>> vats;
    for (qsizetype i = 0; i < rates.size(); ++i)
        vats.append({rates[i], pricing::vatInside(shares[i], rates[i])});
    return vats;
}

// Returns a pointer into the customer's JSON, valid as long as that object lives, or null unless
// AFM is a non-empty string. The type is tested before get_ref, which throws on a value of another
// type.
const Json *invoiceInfo(const Json &customer)
{
    const auto it = customer.find("CustomerInvoiceInfo");
    if (it == customer.end() || !it->is_object())
        return nullptr;
    const auto afm = it->find("AFM");
    if (afm == it->end() || !afm->is_string() || afm->get_ref<const std::string &>().empty())
        return nullptr;
    return &*it;
}

} // namespace

QString seriesOf(int receiptType)
{
    switch (receiptType) {
    case receipt_type::retail: return QStringLiteral("ALP");
    case receipt_type::retailCancel: return QStringLiteral("EAS");
    case receipt_type::invoice: return QStringLiteral("TIM");
    case receipt_type::invoiceCancel: return QStringLiteral("ATI");
    case receipt_type::selfDelivery: return QStringLiteral("AAY");
    case receipt_type::selfDeliveryCancel: return QStringLiteral("ASA");
    default: return QStringLiteral("DP");
    }
}

bool allowsCancel(int receiptType)
{
    return receiptType == receipt_type::retail || receiptType == receipt_type::invoice
        || receiptType == receipt_type::selfDelivery;
}

bool allowsTransform(int receiptType) { return receiptType == receipt_type::retail; }

QString customerName(const Restaurant &r, const QString &customerId)
{
    const auto it = r.customers.constFind(customerId);
    if (customerId.isEmpty() || it == r.customers.cend())
        return QString();
    const Json &c = *it;
    const QString last = json::textAt(c, "LastName").value_or(QString());
    const QString first = json::textAt(c, "FirstName").value_or(QString());
    if (c.value("IsCompany", false) || first.isEmpty())
        return last;
    return last + QLatin1Char(' ') + first;
}

QString tableText(const Restaurant &r, const QString &tableId, int language)
{
    const auto it = r.tables.constFind(tableId);
    if (tableId.isEmpty() || it == r.tables.cend())
        return QString();
    return texts_json::pick(it->text, language, r.defaultLanguage);
}

QString issue(Restaurant &r, const Order &order, const Payment &payment, const QList<OrderLine> &shownLines,
              const QDateTime &now)
{
    Receipt receipt;
    receipt.id = r.nextId("r", r.counters.receipt);
    receipt.type = receipt_type::retail;
    receipt.series = seriesOf(receipt.type);
    receipt.number = nextNumber(r, receipt.series);
    receipt.dtStamp = payment.dtStamp.isEmpty() ? clock_text::format(now) : payment.dtStamp;
    receipt.orderId = order.id;
    receipt.origin = order.origin;
    receipt.tableText = tableText(r, order.tableId, r.defaultLanguage);
    receipt.customerId = order.customerId;
    receipt.payment = payment;
    // The order is const here, so the receipt id goes on the receipt's own copy of the payment.
    receipt.payment.receiptId = receipt.id;
    receipt.userId = payment.userId;
    const PaymentType *type = r.paymentType(payment.paymentTypeId);
    receipt.isCard = type && type->isCreditCard;

    Order shown = order;
    if (!shownLines.isEmpty())
        shown.lines = shownLines;
    // Lines that are not live stay out of the VAT split, but the snapshot below is built from
    // shown.lines as a whole.
    QList<OrderLine> liveLines;
    for (const auto &l : shown.lines)
        if (l.live())
            liveLines.append(l);
    receipt.vats = vatsOf(r, liveLines, payment.amount);
    // The snapshot gets this payment alone, even when the order has several.
    shown.payments = {receipt.payment};
    receipt.orderSnapshot = order_json::order(RecordContext{r, r.defaultLanguage}, shown);
    r.receipts.insert(receipt.id, receipt);
    return receipt.id;
}

QString cancel(Restaurant &r, const QString &receiptId, const QString &userId, const QDateTime &now)
{
    auto it = r.receipts.find(receiptId);
    if (it == r.receipts.end())
        throw api_error::unknown(QStringLiteral("Receipt"));
    if (it->canceled)
        throw api_error::badRequest(QStringLiteral("ReceiptAlreadyCancelled"));
    if (!allowsCancel(it->type))
        throw api_error::badRequest(QStringLiteral("ReceiptTypeCannotBeCancelled"));
    // An order that is no longer in the map does not block the cancellation; one that is still
    // open does.
    const auto orderIt = r.orders.find(it->orderId);
    if (orderIt != r.orders.end() && orderIt->isOpen())
        throw api_error::badRequest(QStringLiteral("OrderStillOpen"));

    // Copied before the original is marked, so the new document does not take over the marks set
    // further down. revenue::byUser tells it apart by cancelsReceiptId.
    Receipt document = *it;
    document.id = r.nextId("r", r.counters.receipt);
    document.type = it->type + 1;  // each cancellable type is followed by its cancelling document
    document.series = seriesOf(document.type);
    document.number = nextNumber(r, document.series);
    document.dtStamp = clock_text::format(now);
    document.userId = userId;
    document.canceled = false;
    document.cancelsReceiptId = it->id;
    document.cancelReceiptId.clear();
    document.reprints = 0;

    // The payment is held twice, in the receipt and in the order, so both copies are marked; the
    // order's copy is found by its payment id.
    it->canceled = true;
    it->cancelReceiptId = document.id;
    it->payment.cancelled = true;
    if (orderIt != r.orders.end())
        for (auto &p : orderIt->payments)
            if (p.id == it->payment.id)
                p.cancelled = true;
    r.receipts.insert(document.id, document);
    return document.id;
}

void convertToInvoice(Restaurant &r, const QString &receiptId, const QString &customerId)
{
    auto it = r.receipts.find(receiptId);
    if (it == r.receipts.end())
        throw api_error::unknown(QStringLiteral("Receipt"), QStringLiteral("ReceiptId"));
    const auto customer = r.customers.constFind(customerId);
    if (customer == r.customers.cend())
        throw api_error::unknown(QStringLiteral("Customer"), QStringLiteral("CustomerId"));
    if (it->canceled)
        throw api_error::badRequest(QStringLiteral("ReceiptAlreadyCancelled"));
    if (!allowsTransform(it->type))
        throw api_error::badRequest(QStringLiteral("ReceiptTypeCannotBeChanged"));
    if (!invoiceInfo(*customer))
        throw api_error::badRequest(QStringLiteral("CustomerHasNoInvoiceData"));
    // The receipt changes in place and keeps its id, amounts, VAT and snapshot. It draws the next
    // number of the invoice series.
    it->type = receipt_type::invoice;
    it->series = seriesOf(it->type);
    it->number = nextNumber(r, it->series);
    it->customerId = customerId;
}

} // namespace receipts
