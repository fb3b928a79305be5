// The payment and receipts services against the sample back end: every method called through
// PaymentService and ReceiptsService with the bodies and records the payment and receipts stores
// pass, and every answer read into its records.
#include "core/constants/receipt_types.h"
#include "features/order/service/order_service.h"
#include "features/payment/service/payment_service.h"
#include "features/receipts/service/receipts_service.h"
#include "features/table_categories/service/table_categories_service.h"
#include "support/contract_backend.h"
#include "support/order_drafts.h"
#include "support/service_lookups.h"

#include <QDate>
#include <QTest>

#include <algorithm>

using namespace service_lookups;

namespace {

// The day as the receipts store holds it.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// The three empty lists leave the day as the only restriction. A failed request gives an empty
// list, which callers notice because the receipt they look for is not in it.
std::vector<PastReceiptModel> todaysReceipts()
{
    return await(ReceiptsService().fetchAllReceipts(today(), {}, {}, {})).value_or(std::vector<PastReceiptModel>{});
}

// Pays what table 4 owes in cash and gives the id of the receipt that leaves: a retail receipt of
// a closed order, issued now (the seed's own receipts lie minutes to hours back, so near midnight
// some of them belong to yesterday).
QString freshReceipt()
{
    // Uses up table 4's debt, so a body calls this once after a reset; the payment needs an amount
    // still owing.
    const OrderModel order = tableOrder("t-4").value_or(OrderModel{});
    if (!await(PaymentService().dineinOrderPayment(order.id, QStringLiteral("pt-cash"), std::nullopt,
                                                   Money::fromDouble(order.remainingPrice.value_or(0)), Money())))
        return QString();
    // The payment's answer is not used for the id; the receipt is found by its table text in
    // today's list, where the first match is the latest one.
    for (const auto &row : todaysReceipts())
        if (row.tableText == QStringLiteral("Τ4"))
            return row.receiptId.value_or(QString());  // newest first
    // Paying without finding a receipt gives the same empty string as a failed payment, so callers
    // need only one check.
    return QString();
}

// A failed check returns from this helper alone; the calling body carries on with its next line,
// though the row is already marked as failed.
void verifyReceipt(const std::optional<ReceiptDetailsModel> &receipt)
{
    QVERIFY(receipt.has_value());
    QVERIFY(receipt->id && receipt->receiptType && receipt->receiptNumber && receipt->orderOrigin);
    QVERIFY2(receipt->dtStamp.has_value(), "no time under \"DTstamp\"");
    QVERIFY(receipt->tableText && receipt->totalPrice > 0);
    // Net and VAT must add up to the total, for example 8.00 + 2.00 = 10.00.
    QCOMPARE(receipt->totalNetPrice + receipt->totalVatPrice, receipt->totalPrice);
    QVERIFY(receipt->order && receipt->order->orderProducts && !receipt->order->orderProducts->empty());
    // The list is checked for content first, because front() on an empty vector is undefined.
    QVERIFY(receipt->paymentTypeHistories && !receipt->paymentTypeHistories->empty());
    QVERIFY(receipt->paymentTypeHistories->front().paymentTypeText);
}

std::optional<ReceiptTypeModel> receiptType(std::optional<int> value)
{
    for (const auto &type : receipt_types::getReceiptTypes())
        if (type.value == value)
            return type;
    // A number that the application's own table does not list gives nullopt, which the permissions
    // test reports as an unknown type.
    return std::nullopt;
}

// The ids of the orders still open: those of the table plan and those on hold.
QStringList openOrderIds()
{
    // Collects ids from two separate sources, since a held takeaway order sits on no table and
    // would be missed by the table plan alone.
    QStringList ids;
    for (const auto &category : await(TableCategoriesService().fetchAllTableCategories(2)))
        for (const auto &table : category.tables.value_or(std::vector<TableModel>{}))
            if (table.dineInOrder && table.dineInOrder->id)
                ids.append(*table.dineInOrder->id);
    for (const auto &order : await(OrderService().getOnHoldTakeAwayOrders()).value_or(std::vector<OrderModel>{}))
        ids.append(order.id.value_or(QString()));
    return ids;
}

// The state of a card payment of 5.00 on table 1 through `terminalId`.
std::optional<CardPaymentResponseModel> startCardPayment(const QString &terminalId)
{
    // The amount is given in cents, 500 for 5.00, and the manual payment row expects exactly that
    // as paid.
    const auto answer = await(PaymentService().dineinOrderPayment(tableOrder("t-1")->id, QStringLiteral("pt-card"),
                                                                   terminalId, Money::fromCents(500), Money()));
    // No answer, no receipt and no card state in the receipt all end as nullopt, so callers make
    // one check before using the state.
    if (!answer || !answer->receipt)
        return std::nullopt;
    return answer->receipt->cardPaymentResponse;
}

} // namespace

// Payments and receipts share one back end but have separate tables of cases, each run by its own
// test slot. The receipt rows make a payment first, because a receipt issued today comes from
// paying table 4.
class TestContractPaymentsReceipts : public QObject {
    Q_OBJECT

private:
    ContractBackend peer;

    std::vector<ContractCase> paymentCases()
    {
        return {
            {"dineinOrderPayment",
             [] {
                 // A copy from before the payment: the amount to pay and the expected paid amount
                 // both come from it, while the order in the answer already has nothing remaining.
                 const OrderModel order = *tableOrder("t-4");
                 const auto answer = await(PaymentService().dineinOrderPayment(order.id, QStringLiteral("pt-cash"),
                                                                               std::nullopt, Money::fromDouble(*order.remainingPrice),
                                                                               Money::fromCents(50)));
                 QVERIFY(answer.has_value());
                 QVERIFY(answer->order && answer->receipt);
                 QCOMPARE(answer->order->orderStatus, std::optional(2));
                 QCOMPARE(answer->order->remainingPrice, std::optional(0.0));
                 // The extra 0.50 passed as the last argument is not counted as paid. With 30.00
                 // owing, paidAmount must be 30.00 and not 30.50.
                 QCOMPARE(answer->order->paidAmount, order.remainingPrice);
                 QCOMPARE(answer->order->paymentTypeHistories->size(), size_t(1));
                 QCOMPARE(answer->receipt->isCardPayment, std::optional(false));
                 QVERIFY(answer->receipt->receiptNumber && answer->receipt->receiptType);
             }},
            {"payment",
             [] {
                 // The namespace has to be written out: the new variable has the function's name
                 // and is already in scope in its own initialiser, where it would hide the
                 // function.
                 const auto initialData = service_lookups::initialData();
                 const auto freddo = product(catalogue(), "p-freddo");
                 OrderModel cart = order_drafts::newTakeawayCart(
                     {order_drafts::takeawayLine(*freddo, order_drafts::takeawayOrderType(*initialData))});
                 TakeAwayDataModel pending;
                 pending.onHold = true;
                 pending.callName = QStringLiteral("PENDING");
                 cart.takeAwayData = pending;
                 // The cart goes straight into the payment without being placed first, so the
                 // answer must hold an order with an id as well as the receipt.
                 const auto answer = await(PaymentService().payment(cart, QStringLiteral("pt-cash"), std::nullopt, Money::fromCents(500), Money()));
                 QVERIFY(answer.has_value());
                 QVERIFY(answer->order && answer->receipt);
                 QVERIFY(answer->order->id.has_value());
                 QCOMPARE(answer->order->orderOrigin, std::optional(order_origin::takeaway));
                 QCOMPARE(answer->order->orderStatus, std::optional(2));
                 // Of the 5.00 handed over only the price of the drink is booked: 2.2 paid, and
                 // the other 2.80 does not appear in paidAmount.
                 QCOMPARE(answer->order->paidAmount, std::optional(2.2));
             }},
            {"partialPayOrder",
             [] {
                 const OrderModel order = *tableOrder("t-1");
                 const OrderProductModel souvlaki = *lineOf(order, "p-souvlaki");
                 PartialPaymentModel units;
                 units.tableId = QStringLiteral("t-1");
                 units.orderId = order.id;
                 units.paymentTypeId = QStringLiteral("pt-cash");
                 // The price of one unit is the line total divided by its quantity: a line of
                 // 14.00 for 4 gives 3.50. The amount must match the single unit listed below.
                 units.amount = *souvlaki.totalProductsPrice / *souvlaki.quantity;
                 PartialOrderProductModel unit;
                 unit.orderProductId = souvlaki.id;
                 unit.quantity = 1;
                 units.partialOrderProducts = {unit};
                 const auto answer = await(PaymentService().partialPayOrder(units));
                 QVERIFY(answer.has_value());
                 QCOMPARE(answer->isCardPayment, std::optional(false));
                 QVERIFY(answer->order.has_value());
                 QCOMPARE(answer->order->paidAmount, std::optional(units.amount));
                 const auto history = answer->order->paymentTypeHistories.value_or(std::vector<PaymentHistoryModel>{});
                 // Exactly one payment must be recorded, and this also guards the front() call on
                 // the next line.
                 QCOMPARE(history.size(), size_t(1));
                 QCOMPARE(history.front().isPartialPayment, std::optional(true));
             }},
            {"getPosDevices",
             [] {
                 const auto terminals = await(PaymentService().getPosDevices());
                 QVERIFY(terminals.has_value());
                 QCOMPARE(terminals->size(), size_t(4));
                 for (const auto &terminal : *terminals) {
                     QVERIFY(terminal.id && !terminal.friendlyText.value_or(QString()).isEmpty() && terminal.terminalId);
                     QVERIFY(terminal.isAvailable && terminal.isSoftPos && terminal.machineId);
                 }
             }},
            {"getCardPaymentStatus",
             [] {
                 const auto state = startCardPayment("T-1001");
                 QVERIFY(state.has_value());
                 QCOMPARE(state->cardPaymentStatus, std::optional(2));
                 // The state is passed back whole to ask for the status, so the ids that identify
                 // the payment must all be present in it.
                 QVERIFY(state->orderId && state->paymentTypeHistoryId && state->transactionId);
                 QCOMPARE(state->terminalId, std::optional<QString>("T-1001"));
                 // Asking again must give the same status as the payment's own answer did.
                 QCOMPARE(await(PaymentService().getCardPaymentStatus(*state)), std::optional(2));
             }},
            {"cancelCardPayment",
             [] {
                 const auto state = startCardPayment("T-1003");
                 QVERIFY(state.has_value());
                 QVERIFY(await(PaymentService().cancelCardPayment(*state)));
                 // Cancelling must leave no trace among the order's payments. An absent list and
                 // an empty one both count as 0 here.
                 QCOMPARE(tableOrder("t-1")->paymentTypeHistories.value_or(std::vector<PaymentHistoryModel>{}).size(), size_t(0));
             }},
            {"manualPayment",
             [] {
                 const auto state = startCardPayment("T-1003");
                 QVERIFY(state.has_value());
                 const auto order = await(PaymentService().manualPayment(*state));
                 QVERIFY(order.has_value());
                 // Settling by hand books the full 5.00 that was sent to the terminal, and the
                 // entry keeps the card payment type it was started with.
                 QCOMPARE(order->paidAmount, std::optional(5.0));
                 QCOMPARE(order->paymentTypeHistories->size(), size_t(1));
                 QCOMPARE(order->paymentTypeHistories->front().paymentTypeId, std::optional<QString>("pt-card"));
             }},
        };
    }

    std::vector<ContractCase> receiptCases()
    {
        return {
            {"fetchAllReceipts",
             [] {
                 // Guarantees at least one receipt dated today, so the loop below has something to
                 // check at whatever hour the test runs.
                 const QString paid = freshReceipt();
                 QVERIFY(!paid.isEmpty());
                 const auto rows = await(ReceiptsService().fetchAllReceipts(today(), {}, {}, {}));
                 QVERIFY(rows.has_value());
                 QVERIFY(!rows->empty());
                 for (const auto &row : *rows) {
                     QVERIFY(row.receiptId && row.receiptNumber && row.dtStamp && row.receiptType && row.orderOrigin);
                     QVERIFY(row.orderOriginText && row.paymentTypeText && row.totalPrice > 0);
                 }
                 // The filters are order origin 2, payment type pt-cash and receipt type 1, in
                 // that order; the loop below holds each row to the first and the last.
                 const auto dineInCash = await(ReceiptsService().fetchAllReceipts(today(), {2}, {"pt-cash"}, {1}));
                 QVERIFY(dineInCash.has_value());
                 // The fresh receipt meets all three filters, so it must be in the list. Without
                 // this check an empty answer would pass the loop below unnoticed.
                 QVERIFY(std::any_of(dineInCash->begin(), dineInCash->end(), [&](const PastReceiptModel &row) { return row.receiptId == paid; }));
                 for (const auto &row : *dineInCash)
                     QVERIFY(row.orderOrigin == 2 && row.receiptType == 1);
             }},
            {"getReceiptById", [] { verifyReceipt(await(ReceiptsService().getReceiptById(freshReceipt()))); }},
            {"reprintReceipt",
             [] {
                 const auto reprint = await(ReceiptsService().reprintReceipt(freshReceipt()));
                 QVERIFY(reprint.done);
                 // A reprint returns the receipt's full details together with the done flag, so
                 // they are held to the same rules as a receipt fetched by id.
                 verifyReceipt(reprint.receipt);
             }},
            {"cancelReceipt",
             [] {
                 const QString receiptId = freshReceipt();
                 const auto cancelling = await(ReceiptsService().cancelReceipt(receiptId));
                 QVERIFY(cancelling.done);
                 verifyReceipt(cancelling.receipt);
                 // Cancelling issues a second receipt with its own id, while the original stays
                 // and is marked as canceled, which the next check reads by the old id.
                 QVERIFY(cancelling.receipt->id != std::optional(receiptId));
                 QCOMPARE(await(ReceiptsService().getReceiptById(receiptId))->canceled, std::optional(true));
             }},
            {"transformReceipt",
             [] {
                 const QString receiptId = freshReceipt();
                 QVERIFY(await(ReceiptsService().transformReceipt("c-4", receiptId)).done);
                 // Fetched by the same id as before: the conversion changes the receipt in place,
                 // and it must now carry customer c-4 with the customer's record.
                 const auto invoice = await(ReceiptsService().getReceiptById(receiptId));
                 QCOMPARE(invoice->customerId, std::optional<QString>("c-4"));
                 QVERIFY(invoice->customer && !invoice->customer->lastName.isEmpty());
             }},
        };
    }

private slots:
    void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }
    void init() { QVERIFY(peer.resetAndLogIn()); }

    // The details offer cancelling and converting by the receipt type's permissions; the back end
    // must take exactly those, refusing only the cancel of a receipt whose order is still open.
    void theReceiptActionsOfferedAreTheOnesTheBackEndTakes()
    {
        // Adds a receipt of a closed order to the seed's own, so at least one row has no open
        // order to block its cancel.
        QVERIFY(!freshReceipt().isEmpty());
        // The list is read once, and its ids are used after many later resets. This relies on a
        // reset and a repeated payment producing the same receipt ids again.
        const auto rows = todaysReceipts();
        int offered = 0;
        for (const auto &row : rows) {
            const auto type = receiptType(row.receiptType);
            // A type unknown to the application fails the test with its number; -1 in the message
            // means that the receipt had no type at all.
            QVERIFY2(type.has_value(), qPrintable(QStringLiteral("unknown receipt type %1").arg(row.receiptType.value_or(-1))));
            if (row.canceled)
                continue;
            const QString id = row.receiptId.value_or(QString());
            if (type->allowCancel) {
                ++offered;
                // The back end is put back before each action, because an earlier cancel or
                // conversion changes receipts. The payment is then repeated so that the fresh
                // receipt exists again, in case this row is that one.
                QVERIFY(peer.resetAndLogIn());
                QVERIFY(!freshReceipt().isEmpty());
                const auto details = await(ReceiptsService().getReceiptById(id));
                QVERIFY(details && details->order);
                // Worked out before the cancel, so it describes the order as the back end finds it
                // when deciding.
                const bool orderOpen = openOrderIds().contains(details->order->id.value_or(QString()));
                const auto cancel = await(ReceiptsService().cancelReceipt(id));
                QCOMPARE(cancel.done, !orderOpen);
                // The refusal names its reason, which the cashier is told.
                QCOMPARE(cancel.errorCode, orderOpen ? QStringLiteral("OrderStillOpen") : QString());
                // The flag must agree with the outcome: true after a cancel, and an explicit
                // false, not an absent value, when the cancel was refused.
                QCOMPARE(await(ReceiptsService().getReceiptById(id))->canceled, std::optional(!orderOpen));
            }
            if (type->allowTransform) {
                ++offered;
                // A reset of its own is needed here: if the type also allows cancelling, the block
                // above has just tried that on this very receipt.
                QVERIFY(peer.resetAndLogIn());
                QVERIFY(!freshReceipt().isEmpty());
                // Conversion has no exception for open orders, unlike the cancel; it must succeed
                // wherever the type offers it, and the message names the receipt that failed.
                QVERIFY2(await(ReceiptsService().transformReceipt("c-4", id)).done, qPrintable(id));
            }
        }
        QVERIFY(offered >= 2);  // at least the fresh receipt's cancel and conversion
    }

    void paymentService_data() { addContractRows(paymentCases()); }
    void paymentService() { runContractRow(peer, paymentCases()); }

    // The receipts have their own data function and slot, so a failure is reported under
    // receiptsService with the row's name, apart from the payment rows.
    void receiptsService_data() { addContractRows(receiptCases()); }
    void receiptsService() { runContractRow(peer, receiptCases()); }
};

QTEST_GUILESS_MAIN(TestContractPaymentsReceipts)
#include "tst_contract_payments_receipts.moc"
