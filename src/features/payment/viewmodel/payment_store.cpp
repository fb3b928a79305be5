/*
 * Takes payments for a table's order, the takeaway cart or chosen units, and settles what follows.
 * A pay action refuses to start while another runs, raises the loading state, remembers its
 * attempt, asks mayPost, then sends the request through m_service. The outcome goes one of four
 * ways: a lost answer is checked with the back end, a failure is reported by fail(), a pending
 * card payment is polled by getCardPaymentStatus, and the rest goes to paymentResponse, which
 * updates the order stores. m_attempt, m_unconfirmed, m_followUp and the card timer are shared by
 * these steps, so they must be cleared in the order shown. The code tests a QPointer to the store
 * after awaiting, because the store may be destroyed while a coroutine is suspended.
 */
#include "features/payment/viewmodel/payment_store.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/logger.h"
#include "core/helpers/money.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_amounts_rules.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include <QMetaEnum>
#include <QPointer>

#include <charconv>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// How long a failed payment's notice stays: a takeaway cashier may be serving the next customer.
constexpr int dineInNoticeMs = 4000;
constexpr int takeawayNoticeMs = 40000;

// The gap between two status requests to the back end, and also the wait before a takeaway
// payment's first one.
constexpr auto pollPause = 1s;
// How long resetPaymentStatus keeps the loading flag raised before it lowers it and asks for a
// refresh.
constexpr auto resetPause = 50ms;

// QML's undefined arrives as an invalid QVariant and its null as a null one; both mean that no
// value was given. An empty text is still a value here, which is why sentToTerminal tests for it
// separately.
std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}

// The result marks the attempt as paid by card, which decides in actOnCheck whether a payment that
// was not recorded may simply be called failed.
bool sentToTerminal(const std::optional<QString> &terminalId) { return terminalId && !terminalId->isEmpty(); }

// A card record whose terminal is still working.
bool underWay(const std::optional<CardPaymentResponseModel> &card)
{
    // A missing record or a missing status counts as not under way, so such an answer is taken as
    // final and is not polled.
    return card && card->cardPaymentStatus && card_payment_status::isPending(*card->cardPaymentStatus);
}

// True guarantees that `card` holds a value, so callers dereference it without another test. A
// card payment whose status is already final gives false and goes straight to paymentResponse.
bool asksForFollowUp(const std::optional<bool> &isCardPayment, const std::optional<CardPaymentResponseModel> &card)
{
    return isCardPayment == true && underWay(card);
}

// The shortest decimal text of `value` with at least one decimal: 0.1 gives "0.1", 15 "15.0".
QString decimalText(double value)
{
    // Fixed notation writes out every digit, so a huge value such as 1e100 needs more than 64
    // characters. to_chars then reports an error and the text comes from QString::number instead.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QString::number(value);
    // to_chars writes no terminating zero, so the length must be passed. Its decimal separator is
    // a point in any locale, which the test below relies on.
    QString text = QString::fromLatin1(buffer, end - buffer);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

// The cart's order discount as the takeaway payment sends it: "10%" as the fraction "0.1", a plain
// number as it reads ("15" as "15.0"). A text that is no number goes out as it is, for the back end
// to judge.
std::optional<QString> sentDiscountPercentage(const std::optional<QString> &text)
{
    // No discount and an empty one pass through unchanged, so that neither turns into "0.0".
    if (!text || text->isEmpty())
        return text;
    // Must be read before the sign is removed. "12.5%" gives percent = true and number = "12.5",
    // then 12.5 / 100 = 0.125, sent as "0.125".
    const bool percent = text->contains(u'%');
    QString number = *text;
    number.remove(u'%');
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    if (!ok)
        return text;
    return decimalText(percent ? value / 100.0 : value);
}

// Whether `a` and `b` pay the same order.
bool sameTarget(const PaymentAttempt &a, const PaymentAttempt &b)
{
    // Only takeaway is set apart from the rest: a whole-table payment and a partial payment of the
    // same order have the same target, so an unconfirmed one of either kind holds up the other.
    const bool aTakeaway = a.kind == PaymentAttempt::Kind::takeaway;
    if (aTakeaway != (b.kind == PaymentAttempt::Kind::takeaway))
        return false;
    // Two missing ids would compare equal, so the first must be present before the comparison
    // means anything.
    if (a.orderId && a.orderId == b.orderId)
        return true;
    if (!aTakeaway)
        return false;
    // A cart not yet saved has no order id, but its lines have cart ids. One shared line is
    // enough: {"a", "b"} and {"b", "c"} are the same cart, with a line removed and another added.
    for (const auto &cartId : a.cartIds)
        if (b.cartIds.contains(cartId))
            return true;
    return false;
}

// An order taken as paid in full: without payment histories it counts as settled.
OrderModel settledCopy(OrderModel order)
{
    // paymentResponse takes an order with empty histories down the branch that marks the payment
    // finished, whatever the total says.
    order.paymentTypeHistories = std::nullopt;
    return order;
}

AppViewModel &app() { return Locator::get<AppViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
// The open table and its record are the session's.
DineInSession &session() { return Locator::get<DineInSession>(); }
ProductCategoryViewModel &catalogue() { return Locator::get<ProductCategoryViewModel>(); }

// Keeps the one-payment-at-a-time flag raised while a payment action runs, on every way out (the
// store may be gone by then).
class PayingFlag {
public:
    // Construct it only after the test of m_paying, since it raises the flag at once; a refused
    // second call would otherwise lower the flag of the payment still running.
    PayingFlag(QObject *owner, bool &flag) : m_owner(owner), m_flag(flag) { m_flag = true; }
    ~PayingFlag()
    {
        // The flag is a member of the owner, so the reference dangles once the owner is destroyed.
        // The QPointer is null by then and the write is skipped.
        if (m_owner)
            m_flag = false;
    }
    // A copy would lower the flag when it is destroyed, while the payment is still running.
    PayingFlag(const PayingFlag &) = delete;
    PayingFlag &operator=(const PayingFlag &) = delete;

private:
    QPointer<QObject> m_owner;
    bool &m_flag;
};

} // namespace

PaymentViewModel::PaymentViewModel(QObject *parent) : Store(QStringLiteral("_PaymentViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(PaymentViewModel)

QString PaymentViewModel::cardPaymentStatusName() const
{
    // No payment state gives an empty text. So does a value the enum has no key for, because
    // valueToKey then returns a null pointer.
    if (!cardPaymentStatus())
        return QString();
    return QString::fromLatin1(QMetaEnum::fromType<CardPaymentEnum>().valueToKey(int(*cardPaymentStatus())));
}

// ---- small actions --------------------------------------------------------------------------------

void PaymentViewModel::getPaymentMethods()
{
    ActionRun run(this, "getPaymentMethods");
    // A screen reopened over a running payment shows it, with its pay controls still disabled.
    if (!isPaymentRunning()) {
        // Clears what an earlier payment left behind, so that a newly opened screen does not start
        // out as finished or busy.
        write_paymentIsLoading(false);
        write_isLoading(false);
        write_paymentFinished(false);
    }
    // The labels are fixed Greek texts, not taken from Lang: card, cash and on credit. The ids are
    // not consecutive, so they must not be used as positions in the list.
    write_paymentMethods({
        PaymentMethodModel{1, QStringLiteral("Κάρτα"), QStringLiteral("credit_card")},
        PaymentMethodModel{2, QStringLiteral("Μετρητά"), QStringLiteral("money")},
        PaymentMethodModel{4, QStringLiteral("Επι πιστώσει"), QStringLiteral("note")},
    });
}

QCoro::Task<> PaymentViewModel::resetPaymentStatus()
{
    ActionRun run(this, "resetPaymentStatus");
    // A running payment owns the status and the timer; clearing them here would hide its progress
    // and restart its time limit.
    if (isPaymentRunning())
        co_return;
    write_paymentIsLoading(true);
    write_cardPaymentStatus(std::nullopt);
    clearCardTimer();
    QPointer<PaymentViewModel> self(this);
    // The loading flag stays up across this pause, so that observers see it raised and then
    // lowered instead of two writes in one go.
    co_await app_clock::delay(resetPause);
    if (!self)
        co_return;
    write_paymentIsLoading(false);
    write_shouldRefresh(true);
}

QCoro::QmlTask PaymentViewModel::resetPaymentStatusAsync() { return resetPaymentStatus(); }

void PaymentViewModel::reset()
{
    // The running card payment keeps its time limit.
    if (!isPaymentRunning())
        clearCardTimer();
    // These inputs are cleared even while a payment runs: the pay actions received their amount
    // and payment type as arguments and do not read them again.
    write_cashAmount(std::nullopt);
    write_pendingPayment(false);
    write_selectedPaymentMethod(std::nullopt);
}

// Lowers the flag, in spite of the name. resetPaymentStatus, clearPayment, endPayment and
// cancelPaymentAction raise it.
void PaymentViewModel::setShouldRefresh()
{
    ActionRun run(this, "setShouldRefresh");
    write_shouldRefresh(false);
}

// Touches only these two flags. A follow-up in progress, its timer and the one-payment-at-a-time
// flag stay as they are.
void PaymentViewModel::clearPayment()
{
    ActionRun run(this, "clearPayment");
    write_paymentIsLoading(false);
    write_shouldRefresh(true);
}

void PaymentViewModel::setRefreshDineIn()
{
    ActionRun run(this, "setRefreshDineIn");
    write_refreshDineinTables(false);
}

// getCardPaymentStatus sets the start time only when there is none, so a time left over from one
// payment would use up the limit of the next.
void PaymentViewModel::clearCardTimer()
{
    write_cardPaymentStartTime(std::nullopt);
    write_showCardPaymentButton(false);
}

// Clearing m_followUp is what stops the polling loop: after each wait it compares its own number
// with this one and leaves when they differ. It also lets the pay actions start again, as they
// refuse while a follow-up is set.
void PaymentViewModel::endFollowUp()
{
    m_followUp.reset();
    write_cardPaymentData(std::nullopt);
    // A cancel accepted for this payment must not end the next one.
    write_cancelOrder(false);
}

// Forgets the error of the payment before, but not m_unconfirmed: mayPost still needs that to find
// out what became of the earlier request.
void PaymentViewModel::beginPayment(bool showPending)
{
    write_paymentHasError(false);
    write_paymentUnconfirmed(false);
    write_paymentIsLoading(true);
    if (showPending)
        write_cardPaymentStatus(CardPaymentEnum::pending);
    catalogue().setIsServiceLoading(true);
}

// Reached after success, failure and a post that mayPost held back. m_attempt goes, since it
// describes only the payment just ended; m_unconfirmed stays, because the next attempt must be
// checked against it.
void PaymentViewModel::endPayment()
{
    m_attempt.reset();
    write_paymentIsLoading(false);
    write_shouldRefresh(true);
    catalogue().setIsServiceLoading(false);
}

// Sets the error state and shows the notice, but leaves the loading flag raised. The pay action
// that called it, directly or through a helper, lowers the flag at its end.
void PaymentViewModel::fail(Mode mode, const QString &message)
{
    write_paymentHasError(true);
    write_cardPaymentStatus(CardPaymentEnum::failed);
    app().setSnackMessage(SnackMessageModel{message, QStringLiteral("error"), mode == Mode::takeaway ? takeawayNoticeMs : dineInNoticeMs});
}

// ---- payments ---------------------------------------------------------------------------------------

QCoro::Task<> PaymentViewModel::dineInOrderPayment(std::optional<QString> paymentTypeId, std::optional<QString> terminalId,
                                                   Money amount, Money tip)
{
    ActionRun run(this, "dineInOrderPayment");
    // Both tests are needed: m_paying covers the pay action itself, m_followUp a terminal still
    // being polled. They come before any write, so a second tap changes nothing.
    if (m_paying || m_followUp)
        co_return;
    PayingFlag paying(this, m_paying);
    QPointer<PaymentViewModel> self(this);

    beginPayment(true);

    // A copy, so the order being paid stays the same even if the cashier selects another table
    // while a request is running.
    const std::optional<TableModel> table = session().selectedTableData();
    if (!table || !table->dineInOrder) {
        // Nothing to pay: say so rather than leave the panel processing with no way out.
        fail(Mode::dineIn, Lang::current().payment_error());
    } else {
        const OrderModel tableOrder = *table->dineInOrder;
        // The live payments must be taken before the request goes out. After a lost answer they
        // are the state the check starts from to tell whether this payment was added.
        PaymentAttempt attempt{PaymentAttempt::Kind::dineIn, table->id, tableOrder.id, {},
                               payment_check::livePayments(tableOrder), sentToTerminal(terminalId)};
        // Kept in the store because endUnanswered receives only the card record, yet must remember
        // which order was being paid.
        m_attempt = attempt;
        // When this gives false, the check has already set the status and any notice, so nothing
        // is left to do but end the payment.
        if (co_await mayPost(attempt, Mode::dineIn, tableOrder)) {
            if (!self)
                co_return;
            auto outcome = co_await m_service.postDineinOrderPayment(tableOrder.id, paymentTypeId, terminalId, amount, tip);
            if (!self)
                co_return;
            const std::optional<PaymentResponseModel> &answer = outcome.answer;
            // Lost means the back end may or may not have recorded the payment. Reporting a
            // failure here could make the cashier take the money twice, so the back end is asked
            // first.
            if (outcome.delivery == PaymentDelivery::lost) {
                co_await settleLostPayment(attempt, Mode::dineIn, tableOrder);
            } else if (!answer || !answer->order || !answer->receipt) {
                fail(Mode::dineIn, wire_failure::text(outcome.failure, Lang::current().payment_error()));
            } else {
                // The table's order takes the payments the back end now holds; only while that
                // order is still the one shown, so another table's record is never written.
                OrderModel paidOrder = tableOrder;
                // Starts from the table's own order and replaces only the histories; an answer
                // without histories leaves the earlier ones in place.
                if (answer->order->paymentTypeHistories)
                    paidOrder.paymentTypeHistories = answer->order->paymentTypeHistories;
                // Read again, because the table or its order may have changed during the request.
                std::optional<TableModel> shown = session().selectedTableData();
                const bool stillShown = shown && shown->dineInOrder && shown->dineInOrder->id == tableOrder.id;
                if (stillShown && answer->order->paymentTypeHistories) {
                    shown->dineInOrder->paymentTypeHistories = answer->order->paymentTypeHistories;
                    paidOrder = *shown->dineInOrder;
                    session().setSelectedTableData(shown);
                }
                if (asksForFollowUp(answer->receipt->isCardPayment, answer->receipt->cardPaymentResponse)) {
                    write_cardPaymentStatus(CardPaymentEnum::pending);
                    write_cardPaymentData(answer->receipt->cardPaymentResponse);
                    // The answer's order is as it was before the terminal approved: its history
                    // lacks this payment, and an order without one reads as settled. Whether
                    // money is left due is told by the order as it stood before the payment.
                    const Money dueBefore = payment_amounts::amountDue(app_mode::dineIn, {}, table);
                    // With 30.00 due, paying 10.00 gives true: after approval, paymentFinished is
                    // set back to false and the screen can take the other 20.00. Paying 30.00
                    // gives false, and the payment stays finished.
                    const bool leavesDue = amount < dueBefore;
                    const std::optional<int> ended =
                        co_await getCardPaymentStatus(*answer->receipt->cardPaymentResponse, *answer->order);
                    if (!self)
                        co_return;
                    // An empty `ended` means that a manual confirmation took over; the state it
                    // wrote is left alone.
                    if (ended == card_payment_status::succeeded && leavesDue)
                        write_paymentFinished(false);
                } else {
                    // These two order statuses finish the payment even when the histories add up
                    // to less than the total. paymentResponse never lowers the flag, so it holds.
                    const std::optional<int> status = answer->order->orderStatus;
                    if (status == 2 || status == 4)
                        write_paymentFinished(true);
                    paymentResponse(paidOrder);
                }
            }
        }
    }
    if (!self)
        co_return;
    endPayment();
}

QCoro::QmlTask PaymentViewModel::dineInOrderPaymentAsync(const QVariant &paymentTypeId, const QVariant &terminalId,
                                                         double amount, double tip)
{
    // The amounts become Money here, at the edge, so the comparison with the amount due is not
    // done on doubles.
    return dineInOrderPayment(optionalText(paymentTypeId), optionalText(terminalId), Money::fromDouble(amount), Money::fromDouble(tip));
}

QCoro::Task<> PaymentViewModel::takeawayOrderPayment(std::optional<QString> paymentTypeId, std::optional<QString> terminalId,
                                                     Money amount, Money tip)
{
    ActionRun run(this, "takeawayOrderPayment");
    if (m_paying || m_followUp)
        co_return;
    PayingFlag paying(this, m_paying);
    QPointer<PaymentViewModel> self(this);

    beginPayment(true);

    // front() on an empty vector is undefined behaviour, so the empty cart is handled before the
    // order is read.
    if (takeawayCart().currentTakeawayOrders().empty()) {
        fail(Mode::takeaway, Lang::current().payment_error());
    } else {
        const OrderModel cartOrder = takeawayCart().currentTakeawayOrders().front();
        // The lines' cart ids identify the order when it has not been saved and therefore has no
        // id; sameTarget falls back on them.
        QStringList cartIds;
        for (const auto &line : cartOrder.orderProducts.value_or(std::vector<OrderProductModel>{}))
            if (line.cartId)
                cartIds.append(*line.cartId);
        PaymentAttempt attempt{PaymentAttempt::Kind::takeaway, std::nullopt, cartOrder.id, cartIds,
                               payment_check::livePayments(cartOrder), sentToTerminal(terminalId)};
        m_attempt = attempt;
        const bool post = co_await mayPost(attempt, Mode::takeaway, cartOrder);
        if (!self)
            co_return;
        // The check may have made the back end's saved order the cart: that one is paid.
        std::vector<OrderModel> cart = takeawayCart().currentTakeawayOrders();
        // The cart may have been emptied while the earlier payment was being checked.
        if (post && cart.empty()) {
            fail(Mode::takeaway, Lang::current().payment_error());
        } else if (post) {
            // Refers to the local copy of the cart, so the changes below reach the store only
            // through write_currentTakeawayOrders.
            OrderModel &order = cart.front();
            // An order without takeaway data is sent as held, under a placeholder call name; data
            // already entered is kept.
            if (!order.takeAwayData) {
                TakeAwayDataModel pending;
                pending.onHold = true;
                pending.callName = QStringLiteral("PENDING");
                order.takeAwayData = pending;
            }
            // Harmless when the payment is tried again: "10%" was stored in the cart as "0.1", and
            // "0.1" without a percent sign stays "0.1".
            order.totalDiscountPercentage = sentDiscountPercentage(order.totalDiscountPercentage);
            takeawayCart().write_currentTakeawayOrders(cart);
            // A copy of what is posted, so that a lost answer is settled with the order sent and
            // not with a cart changed since.
            const OrderModel sent = order;
            // The check in mayPost may have replaced the cart by the saved order, with an id and
            // payments of its own. The attempt must describe the order sent, so both are filled in
            // again before it is stored.
            attempt.orderId = sent.id;
            attempt.paymentsBefore = payment_check::livePayments(sent);
            m_attempt = attempt;
            auto outcome = co_await m_service.postPayment(sent, paymentTypeId, terminalId, amount, tip);
            if (!self)
                co_return;
            const std::optional<PaymentResponseModel> &answer = outcome.answer;
            if (outcome.delivery == PaymentDelivery::lost) {
                co_await settleLostPayment(attempt, Mode::takeaway, sent);
            } else {
                // Done even when the receipt is missing and the payment counts as failed, so that
                // the next try works on the order the back end returned.
                if (answer && answer->order)
                    startDetached(takeawayCart().setCurrentTakeawayOrder(*answer->order));
                if (!answer || !answer->order || !answer->receipt) {
                    fail(Mode::takeaway, wire_failure::text(outcome.failure, Lang::current().payment_error()));
                } else if (asksForFollowUp(answer->receipt->isCardPayment, answer->receipt->cardPaymentResponse)) {
                    write_cardPaymentStatus(CardPaymentEnum::pending);
                    const CardPaymentResponseModel card = *answer->receipt->cardPaymentResponse;
                    const OrderModel paidOrder = *answer->order;
                    // Unlike a dine-in payment, this one gives the terminal a second before the
                    // first status request.
                    co_await app_clock::delay(pollPause);
                    if (!self)
                        co_return;
                    co_await getCardPaymentStatus(card, paidOrder);
                } else {
                    paymentResponse(*answer->order);
                }
            }
        }
    }
    if (!self)
        co_return;
    endPayment();
}

QCoro::QmlTask PaymentViewModel::takeawayOrderPaymentAsync(const QVariant &paymentTypeId, const QVariant &terminalId,
                                                           double amount, double tip)
{
    return takeawayOrderPayment(optionalText(paymentTypeId), optionalText(terminalId), Money::fromDouble(amount),
                                Money::fromDouble(tip));
}

QCoro::Task<> PaymentViewModel::partialPayment(std::optional<QString> paymentTypeId, std::optional<QString> terminalId,
                                               Money amount)
{
    ActionRun run(this, "partialPayment");
    if (m_paying || m_followUp)
        co_return;
    PayingFlag paying(this, m_paying);
    QPointer<PaymentViewModel> self(this);

    // A copy taken before any await: the request pays these units even if the selection changes,
    // and paymentResponse resets the selection afterwards.
    const std::vector<PartialOrderProductModel> units = orders().partialPaymentProducts();
    // The partial payment leaves the payment state as it is while its request runs.
    beginPayment(false);

    const std::optional<TableModel> table = session().selectedTableData();
    const std::optional<QString> tableOrderId = table && table->dineInOrder ? table->dineInOrder->id : std::nullopt;
    bool paid = false;
    // All three are required. The test also guarantees that table and its dineInOrder can be
    // dereferenced below.
    if (!session().selectedTable() || !tableOrderId || units.empty()) {
        fail(Mode::dineIn, Lang::current().payment_error());
    } else {
        PartialPaymentModel request;
        request.tableId = session().selectedTable();
        // The order id goes out only in dine-in mode. The attempt further down keeps it in any
        // mode, since the check for a lost payment needs it.
        request.orderId = app().mode() == u"dineIn" ? tableOrderId : std::nullopt;
        request.paymentTypeId = paymentTypeId;
        request.amount = amount.toDouble();
        request.terminalId = terminalId;
        request.partialOrderProducts = units;

        const OrderModel tableOrder = *table->dineInOrder;
        PaymentAttempt attempt{PaymentAttempt::Kind::partial, request.tableId, tableOrderId, {},
                               payment_check::livePayments(tableOrder), sentToTerminal(terminalId)};
        m_attempt = attempt;
        if (co_await mayPost(attempt, Mode::dineIn, tableOrder)) {
            if (!self)
                co_return;
            auto outcome = co_await m_service.postPartialPayOrder(request);
            if (!self)
                co_return;
            const std::optional<PartialPaymentResponseModel> &answer = outcome.answer;
            if (outcome.delivery == PaymentDelivery::lost) {
                co_await settleLostPayment(attempt, Mode::dineIn, tableOrder);
            } else if (!answer || !answer->order) {
                // Reported, unlike a silent failure that would leave the cashier guessing.
                fail(Mode::dineIn, wire_failure::text(outcome.failure, Lang::current().payment_error()));
            } else if (asksForFollowUp(answer->isCardPayment, answer->cardPaymentResponse)) {
                write_cardPaymentStatus(CardPaymentEnum::pending);
                co_await getCardPaymentStatus(*answer->cardPaymentResponse, *answer->order);
            } else {
                paymentResponse(*answer->order);
            }
        }
        if (!self)
            co_return;
        // The status is the common sign of success: paymentResponse sets it whether the answer was
        // final, the terminal approved later, or the check found the payment recorded.
        paid = cardPaymentStatus() == CardPaymentEnum::success;
    }
    if (!self)
        co_return;
    m_attempt.reset();
    // A payment that did not go through leaves the screen's state as it was.
    if (paid)
        write_paymentFinished(true);
    write_isLoading(false);
    write_paymentIsLoading(false);
    orders().setIsLoadingOrder(false);
}

QCoro::QmlTask PaymentViewModel::partialPaymentAsync(const QVariant &paymentTypeId, const QVariant &terminalId, double amount)
{
    return partialPayment(optionalText(paymentTypeId), optionalText(terminalId), Money::fromDouble(amount));
}

void PaymentViewModel::paymentResponse(OrderModel order)
{
    // Called once a payment is known to have gone through. It refreshes the stores of the current
    // mode, decides whether the order is paid in full, and sets the status to success in either
    // case.
    ActionRun run(this, "paymentResponse");
    write_isLoading(true);
    const QString mode = app().mode();
    const bool takeaway = mode == u"Takeaway";
    const bool dineIn = mode == u"dineIn";
    OrderViewModel &orderStore = orders();
    orderStore.setIsLoading(true);
    orderStore.setIsLoadingOrder(true);
    if (takeaway) {
        // Started in this order but not awaited: paymentResponse can return, and lower its loading
        // flags, before they have finished.
        startDetached(takeawayCart().resetCurrentTakeawayOrders());
        orderStore.setIsLoadingOrder(true);
        startDetached(takeawayCart().setCurrentTakeawayOrder(order));
        startDetached(takeawayCart().reCaclulateTakeawayOrder());
    }
    const std::vector<PaymentHistoryModel> histories = order.paymentTypeHistories.value_or(std::vector<PaymentHistoryModel>{});
    if (dineIn) {
        // The chosen units are paid now, so they are dropped before the table's items are
        // calculated and the order is fetched again.
        orderStore.resetPartialPaymentProducts();
        orderStore.calculateTableItems();
        startDetached(orderStore.getOrder());
    }
    if (!histories.empty() && order.totalPrice) {
        // In cents: ten payments of 0.10 pay 1.00.
        const Money paid = Money::sum(histories, [](const PaymentHistoryModel &entry) {
            // Cancelled entries count as nothing. Entries of 20.00, 5.00 (cancelled) and 10.00 add
            // up to 30.00, which settles a total of 30.00.
            return entry.isCancelled == true ? Money() : Money::fromDouble(entry.amount.value_or(0.0));
        });
        // Paying more than the total also settles the order. When the sum falls short,
        // paymentFinished is left as it was, not lowered.
        if (paid >= Money::fromDouble(*order.totalPrice)) {
            if (takeaway)
                startDetached(takeawayCart().resetCurrentTakeawayOrders());
            write_paymentFinished(true);
        }
    } else {
        // Reached without histories or without a total, when there is nothing to compare: the
        // order counts as settled. settledCopy relies on this branch.
        startDetached(takeawayCart().reCaclulateTakeawayOrder());
        if (takeaway)
            startDetached(takeawayCart().resetCurrentTakeawayOrders());
        else
            startDetached(orderStore.getOrder());
        write_paymentFinished(true);
    }
    write_isLoading(false);
    // Describes this payment, not the order, so it is set even when part of the total is still
    // due.
    write_cardPaymentStatus(CardPaymentEnum::success);
    orderStore.setIsLoadingOrder(false);
    orderStore.setIsLoading(false);
}

// ---- a lost answer ------------------------------------------------------------------------------

QCoro::Task<bool> PaymentViewModel::actOnCheck(PaymentAttempt attempt, Mode mode, OrderModel paid, bool retrying)
{
    // The result tells whether the matter is dealt with. Only false allows a new request, and it
    // is given only on a retry, when the earlier payment is known not to be recorded.
    QPointer<PaymentViewModel> self(this);
    const PaymentCheck check = co_await payment_check::check(attempt);
    // True also when the store is gone, so that nothing more is posted.
    if (!self)
        co_return true;
    qCInfo(lcPellory) << "payment check:" << int(check.result) << "retrying:" << retrying;
    switch (check.result) {
    case PaymentCheck::Result::recorded:
        m_unconfirmed.reset();
        write_paymentUnconfirmed(false);
        if (!check.order)
            write_paymentFinished(true);
        // With an order from the back end, its histories decide whether all is paid. Without one,
        // the payment is known to be recorded, so the order paid counts as settled.
        paymentResponse(check.order ? *check.order : settledCopy(paid));
        co_return true;
    case PaymentCheck::Result::notRecorded:
        // The lost request saved the cart's order: paying again pays that order, not a new one.
        if (mode == Mode::takeaway && check.order)
            startDetached(takeawayCart().setCurrentTakeawayOrder(*check.order));
        // The earlier request left no payment, so the cashier's new one may go out at once, with
        // no notice.
        if (retrying) {
            m_unconfirmed.reset();
            write_paymentUnconfirmed(false);
            co_return false;
        }
        // A terminal may still be taking a card payment that nothing follows now.
        if (!attempt.byCard) {
            m_unconfirmed.reset();
            fail(mode, Lang::current().payment_error());
            co_return true;
        }
        break;
    case PaymentCheck::Result::unknown:
        break;
    }
    // On a retry this is the earlier attempt, not the new one, so the payments counted before the
    // first request stay the basis of every later check.
    m_unconfirmed = attempt;
    write_paymentUnconfirmed(true);
    fail(mode, Lang::current().payment_unconfirmed());
    co_return true;
}

QCoro::Task<> PaymentViewModel::settleLostPayment(PaymentAttempt attempt, Mode mode, OrderModel paid)
{
    // The result is not needed: the request has already been sent, and no other follows it here.
    co_await actOnCheck(std::move(attempt), mode, std::move(paid), false);
}

QCoro::Task<bool> PaymentViewModel::mayPost(PaymentAttempt attempt, Mode mode, OrderModel paid)
{
    // Without an unconfirmed payment for the same order there is nothing to check. One that
    // belongs to another order stays remembered.
    if (!m_unconfirmed || !sameTarget(*m_unconfirmed, attempt))
        co_return true;
    // The order as it was before the unconfirmed request tells whether that one was recorded.
    const PaymentAttempt earlier = *m_unconfirmed;
    // The negation turns "dealt with" into "do not post": a payment found recorded, or still
    // unknown, holds the new one back.
    co_return !co_await actOnCheck(earlier, mode, std::move(paid), true);
}

// ---- card terminals -----------------------------------------------------------------------------

QCoro::Task<std::optional<std::vector<PosModel>>> PaymentViewModel::getPosDevices()
{
    ActionRun run(this, "getPosDevices");
    QPointer<PaymentViewModel> self(this);
    const auto received = co_await m_service.getPosDevices();
    if (!self)
        co_return std::nullopt;
    // A failed request and an empty list are treated alike: the stored list is cleared, so
    // terminals from an earlier call are not offered.
    if (!received || received->empty()) {
        write_posDevices(std::nullopt);
        co_return std::nullopt;
    }
    // The first row of the list only asks the cashier to choose, so it is marked as not available.
    PosModel placeholder;
    placeholder.id = QStringLiteral("");
    placeholder.friendlyText = Lang::current().payment_select_terminal();
    placeholder.isAvailable = false;
    placeholder.isSoftPos = false;
    std::vector<PosModel> devices{placeholder};
    // Terminals with an empty display text are skipped, so the list can end up with the
    // placeholder as its only row.
    for (const auto &terminal : *received)
        if (terminal.friendlyText != QString())
            devices.push_back(terminal);
    write_posDevices(devices);
    co_return devices;
}

QCoro::QmlTask PaymentViewModel::getPosDevicesAsync()
{
    // The store is passed as a parameter because parameters are copied into the coroutine's frame.
    // A capture would live in the temporary lambda, which is gone once the first suspension
    // returns to the caller.
    return [](PaymentViewModel *store) -> QCoro::Task<QVariant> {
        co_return ::qml::value(co_await store->getPosDevices());
    }(this);
}

QCoro::Task<std::optional<int>> PaymentViewModel::getCardPaymentStatus(CardPaymentResponseModel card, OrderModel order)
{
    // Polls until the payment ends and returns succeeded or failed; empty means that a manual
    // confirmation took over or the store is gone. `card` and `order` are taken by value so that
    // they last through the waits.
    ActionRun run(this, "getCardPaymentStatus");
    QPointer<PaymentViewModel> self(this);
    // A fresh number for each follow-up lets an old loop that wakes up late see that it is no
    // longer the current one, even if another has started since.
    const quint64 followUp = ++m_followUps;
    m_followUp = followUp;
    for (;;) {
        write_paymentIsLoading(true);
        // payManually is kept from round to round, because payManually() accepts its answer only
        // while that status stands.
        write_cardPaymentStatus(cardPaymentStatus() == CardPaymentEnum::payManually ? CardPaymentEnum::payManually
                                                                                     : CardPaymentEnum::pending);
        // Set in the first round only, so the limit covers the whole follow-up and not a single
        // request.
        if (!cardPaymentStartTime())
            write_cardPaymentStartTime(app_clock::now());

        const std::optional<int> answer = co_await m_service.getCardPaymentStatus(card);
        // Ended meanwhile by a manual confirmation: this answer no longer counts.
        if (!self || m_followUp != followUp)
            co_return std::nullopt;

        // A cancel was accepted while the request ran: unless the terminal had already decided,
        // the follow-up ends here, and the cancelled payment is not offered for confirmation.
        if (cancelOrder() && answer != card_payment_status::succeeded && answer != card_payment_status::failed) {
            // The status is not touched: cancelPaymentAction has already cleared it, so a
            // cancelled payment does not show as failed.
            clearCardTimer();
            endFollowUp();
            co_return card_payment_status::failed;
        }

        const std::optional<QDateTime> start = cardPaymentStartTime();
        // Whole seconds, rounded down: with a limit of 60, a wait of 59,900 ms counts as 59 and is
        // still within it, while 60,000 ms reaches it.
        const qint64 elapsed = start ? start->msecsTo(app_clock::now()) / 1000 : 0;
        const std::optional<int> limit = app().cardPaymentTimeLimit();
        qCInfo(lcPellory).noquote() << "time limit: " + (limit ? QString::number(*limit) : QStringLiteral("null"))
                + " - elapsed: " + QString::number(elapsed) + "s";
        // Without a configured limit the manual confirmation is not offered, however long the
        // terminal takes.
        if (!limit || elapsed < *limit) {
            write_showCardPaymentButton(false);
        } else {
            // Reaching the limit does not end the follow-up. Polling goes on, and the terminal's
            // answer still counts unless the cashier confirms by hand first.
            write_showCardPaymentButton(true);
            write_cardPaymentStatus(CardPaymentEnum::payManually);
        }

        if (!answer) {
            clearCardTimer();
            const int ended = co_await endUnanswered(card);
            // The cashier may have confirmed by hand while the cancel request ran; that outcome
            // then stands.
            if (!self || m_followUp != followUp)
                co_return std::nullopt;
            endFollowUp();
            if (ended == card_payment_status::succeeded) {
                paymentResponse(order);
                write_paymentIsLoading(false);
                write_cardPaymentStatus(CardPaymentEnum::success);
            } else {
                write_cardPaymentStatus(CardPaymentEnum::failed);
            }
            co_return ended;
        }

        // payManually and cancelPaymentAction work only with this record. It is written in each
        // round because a cancel that was not accepted clears it while the polling goes on.
        write_cardPaymentData(card);
        if (card_payment_status::isPending(*answer)) {
            co_await app_clock::delay(pollPause);
            if (!self || m_followUp != followUp)
                co_return std::nullopt;
            // Cancelled during the pause: the terminal has stopped, nothing more to ask.
            if (cancelOrder()) {
                clearCardTimer();
                write_cancelOrder(false);
                endFollowUp();
                co_return card_payment_status::failed;
            }
            continue;
        }
        // The follow-up is closed before the result is written, so a manual confirmation or cancel
        // still waiting for its answer finds it ended and changes nothing about the outcome.
        clearCardTimer();
        endFollowUp();
        if (*answer == card_payment_status::succeeded) {
            paymentResponse(order);
            write_paymentIsLoading(false);
            write_cardPaymentStatus(CardPaymentEnum::success);
            co_return card_payment_status::succeeded;
        }
        // Refused, or a number this client does not know: not paid.
        write_cardPaymentStatus(CardPaymentEnum::failed);
        co_return card_payment_status::failed;
    }
}

QCoro::Task<int> PaymentViewModel::endUnanswered(CardPaymentResponseModel card)
{
    // Gives succeeded only if a second status request says so. In the other cases the caller
    // treats the payment as not paid.
    QPointer<PaymentViewModel> self(this);
    // Stop the terminal, so that the payment cannot go through after the cashier was told it
    // failed (and perhaps took another one).
    const PaymentDelivery cancelled = co_await m_service.postCancelCardPayment(card);
    if (!self)
        co_return card_payment_status::failed;
    // The cancel went through, so the card is not charged and the payment can be called failed
    // without a check.
    if (cancelled == PaymentDelivery::answered)
        co_return card_payment_status::failed;
    if (cancelled == PaymentDelivery::refused) {
        // It can no longer be cancelled: it has ended, and its status tells how.
        const std::optional<int> status = co_await m_service.getCardPaymentStatus(card);
        if (!self)
            co_return card_payment_status::failed;
        // No answer, or one that is still pending, settles nothing and goes on to the unconfirmed
        // case below.
        if (status && !card_payment_status::isPending(*status))
            co_return *status == card_payment_status::succeeded ? card_payment_status::succeeded : card_payment_status::failed;
    }
    // The back end cannot be reached: whether the card was charged is not known.
    if (m_attempt)
        m_unconfirmed = m_attempt;
    write_paymentUnconfirmed(true);
    const bool takeaway = m_attempt && m_attempt->kind == PaymentAttempt::Kind::takeaway;
    fail(takeaway ? Mode::takeaway : Mode::dineIn, Lang::current().payment_unconfirmed());
    // Failed stands here for not known to be paid; the unconfirmed flag and its notice tell the
    // cashier the difference.
    co_return card_payment_status::failed;
}

QCoro::Task<> PaymentViewModel::payManually()
{
    ActionRun run(this, "payManually");
    // Only a payment being followed can be confirmed by hand, and the request needs its card
    // record.
    if (!cardPaymentData() || !m_followUp)
        co_return;
    const quint64 followUp = *m_followUp;
    QPointer<PaymentViewModel> self(this);
    const std::optional<OrderModel> paid = co_await m_service.manualPayment(*cardPaymentData());
    // Without an order in the answer the confirmation did not succeed. Nothing is changed, and the
    // polling goes on.
    if (!self || !paid)
        co_return;
    // The follow-up ended meanwhile (approved or refused): its outcome stands.
    if (m_followUp != followUp || cardPaymentStatus() != CardPaymentEnum::payManually)
        co_return;
    // Must come before the results are written: the polling loop may be waiting for an answer, and
    // only the cleared m_followUp stops it from overwriting the success with that answer.
    endFollowUp();
    clearCardTimer();
    paymentResponse(*paid);
    write_paymentIsLoading(false);
    write_isLoading(false);
    write_cardPaymentStatus(CardPaymentEnum::success);
    write_paymentFinished(true);
    orders().setIsLoadingOrder(false);
    orders().setIsLoading(false);
}

QCoro::QmlTask PaymentViewModel::payManuallyAsync() { return payManually(); }

QCoro::Task<> PaymentViewModel::cancelPaymentAction()
{
    ActionRun run(this, "cancelPaymentAction");
    // Raised for as long as the cancel request runs, and lowered as the last step.
    write_cancelPayment(true);
    write_paymentIsLoading(true);
    // Only a payment that is being followed can be cancelled; an ended one is left alone.
    if (cardPaymentData() && m_followUp) {
        const quint64 followUp = *m_followUp;
        QPointer<PaymentViewModel> self(this);
        const bool accepted = co_await m_service.cancelCardPayment(*cardPaymentData());
        if (!self)
            co_return;
        // The terminal may have decided while the cancel request ran. A final status is then kept,
        // and cancelOrder is not raised.
        const bool running = cardPaymentStatus() == CardPaymentEnum::pending || cardPaymentStatus() == CardPaymentEnum::payManually;
        if (accepted && m_followUp == followUp && running) {
            // The follow-up is not ended here: its loop reads this flag after its current wait and
            // closes itself, which lets a decision arriving in that moment still count.
            write_cancelOrder(true);
            write_cardPaymentStatus(std::nullopt);
        }
    }
    // Also runs when the cancel was not accepted. The polling loop then sets the loading flag, the
    // start time and the card record again as it goes on.
    clearCardTimer();
    write_paymentIsLoading(false);
    write_shouldRefresh(true);
    write_cardPaymentData(std::nullopt);
    write_cancelPayment(false);
}

QCoro::QmlTask PaymentViewModel::cancelPaymentActionAsync() { return cancelPaymentAction(); }
