/*
 * Carries a card payment from its start to a recorded payment, a refusal or a cancellation.
 * start() stores a transaction in the restaurant and returns its id; a later request finds it
 * again with transactionOf() and moves it on with poll(), confirmManually() or cancel(). Those
 * three change a transaction just while it is pending. Approval by the terminal and by hand both
 * end in approve(), which builds the payment from what the transaction holds.
 */
#include "domain/card_terminals.h"

#include "api/api_error.h"
#include "api/request_fields.h"

namespace card_terminals {

namespace {

void approve(Restaurant &r, CardTransaction &t, const QDateTime &now, const QString &acceptedBy)
{
    PendingPayment pending;
    pending.kind = t.kind;
    pending.orderId = t.orderId;
    pending.paymentTypeId = t.paymentTypeId;
    pending.terminalId = t.terminalId;
    pending.amount = t.amount;
    pending.tendered = t.amount;
    pending.tip = t.tip;
    pending.units = t.units;
    pending.userId = t.userId;
    pending.byCard = true;
    pending.transactionId = t.id;
    pending.acceptedBy = acceptedBy;
    t.status = card_status::approved;
    // The payment ids were reserved in start(), so the recorded payment carries the ids the
    // transaction has held since it began.
    payments::record(r, pending, now, t.paymentId, t.paymentV3Id);
}

} // namespace

QString start(Restaurant &r, const PendingPayment &payment)
{
    CardTransaction t;
    t.id = r.nextId("tx", r.counters.transaction);
    t.terminalId = payment.terminalId;
    t.orderId = payment.orderId;
    t.paymentId = r.nextId("pay", r.counters.payment);
    // Must stay below the nextId() call, which works on this same counter.
    t.paymentV3Id = r.counters.payment;
    t.kind = payment.kind;
    t.paymentTypeId = payment.paymentTypeId;
    t.amount = payment.amount;
    t.tip = payment.tip;
    t.units = payment.units;
    t.userId = payment.userId;
    const Terminal *terminal = r.terminal(payment.terminalId);
    // The script is copied, so each transaction uses up its own answers. An unknown terminal or an
    // empty script gives a single running answer, which repeats until the payment is confirmed or
    // cancelled by hand.
    t.pendingAnswers = terminal && !terminal->script.isEmpty() ? terminal->script : QList<int>{card_status::running};
    t.status = card_status::running;
    r.transactions.insert(t.id, t);
    return t.id;
}

CardTransaction &transactionOf(Restaurant &r, const Json &cardState)
{
    const Json &state = fields::object(cardState, QStringLiteral("CardPaymentResponse"));
    const QString transactionId = fields::text(state, "TransactionId", 64);
    auto it = r.transactions.find(transactionId);
    if (it == r.transactions.end())
        throw api_error::unknown(QStringLiteral("Transaction"), QStringLiteral("TransactionId"));
    // OrderId and TerminalId are compared just when the client sends them; TransactionId alone is
    // enough to find the transaction.
    if (auto orderId = fields::optText(state, "OrderId", 64); orderId && *orderId != it->orderId)
        throw api_error::badRequest(QStringLiteral("CardStateMismatch"), QStringLiteral("OrderId"));
    if (auto terminalId = fields::optText(state, "TerminalId", 64); terminalId && *terminalId != it->terminalId)
        throw api_error::badRequest(QStringLiteral("CardStateMismatch"), QStringLiteral("TerminalId"));
    return *it;
}

int poll(Restaurant &r, CardTransaction &t, const QDateTime &now)
{
    // A finished transaction repeats its final status, so polling again after an approval records
    // no second payment.
    if (!t.pending())
        return t.status;
    // Answers leave the front of the list while more than one is left; the last is read without
    // being removed. A script of running, running, approved therefore approves on the third poll.
    const int answer = t.pendingAnswers.size() > 1 ? t.pendingAnswers.takeFirst() : t.pendingAnswers.value(0, 2);
    if (answer == card_status::approved) {
        try {
            approve(r, t, now, QStringLiteral("terminal"));
        } catch (const ApiError &) {
            // The order changed under the payment (closed or cancelled): the terminal reverses it.
            t.status = card_status::refused;
        }
        return t.status;
    }
    // An answer that is neither approved nor one of the two running statuses ends the payment as
    // refused.
    t.status = answer == card_status::stillRunning ? card_status::stillRunning
             : answer == card_status::running      ? card_status::running
                                                   : card_status::refused;
    return t.status;
}

void confirmManually(Restaurant &r, CardTransaction &t, const QDateTime &now)
{
    if (!t.pending())
        throw api_error::conflict(QStringLiteral("CardPaymentNotPending"));
    approve(r, t, now, QStringLiteral("manual"));
}

void cancel(CardTransaction &t)
{
    if (!t.pending())
        throw api_error::conflict(QStringLiteral("CardPaymentNotPending"));
    t.status = card_status::cancelled;
}

} // namespace card_terminals
