#pragma once
// The payment of the current order: the selected table's order, the takeaway cart, or chosen
// units of a table's order. Posts the payment, follows a card payment on its terminal until it
// ends, and has the order, catalogue and app stores follow the result.
//
// One payment at a time: a payment action that starts while another one (its card follow-up
// included) runs sends nothing, whatever the screen shows.
#include "core/constants/card_payment_enum.h"
#include "core/helpers/money.h"
#include "core/init/di/store.h"
#include "core/models/order/order_model.h"
#include "core/models/payment/card_payment_response_model.h"
#include "core/models/payment_methods.h"
#include "core/models/pos/pos_model.h"
#include "features/payment/service/payment_check.h"
#include "features/payment/service/payment_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

class PaymentViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_STATE(bool, isLoading, false)
    // A payment request or a followed card payment is running.
    PELLORY_STATE(bool, paymentIsLoading, false)
    PELLORY_STATE(bool, pendingPayment, false)
    PELLORY_VALUE_STATE(std::vector<PaymentMethodModel>, paymentMethods)
    PELLORY_OPTIONAL_STATE(int, selectedPaymentMethod)
    PELLORY_OPTIONAL_STATE(double, cashAmount)
    // Nothing is left to pay in this payment screen.
    PELLORY_STATE(bool, paymentFinished, true)
    // Asks the panel to work out its amounts again.
    PELLORY_STATE(bool, shouldRefresh, false)
    PELLORY_STATE(bool, paymentHasError, false)
    PELLORY_STATE(bool, isCardPaymentPending, false)
    PELLORY_STATE(bool, isCardPaymentCompleted, false)
    // The card terminals offered, a "Select terminal" entry first; none without terminals.
    PELLORY_OPTIONAL_STATE(std::vector<PosModel>, posDevices)
    // The state of the current payment; none while no payment is under way.
    PELLORY_OPTIONAL_STATE(CardPaymentEnum, cardPaymentStatus)
    PELLORY_STATE(bool, cancelPayment, false)
    // The card payment being followed; none once its follow-up has ended.
    PELLORY_OPTIONAL_STATE(CardPaymentResponseModel, cardPaymentData)
    PELLORY_STATE(bool, refreshDineinTables, false)
    // A cancel was accepted: the follow-up ends at its next answer.
    PELLORY_STATE(bool, cancelOrder, false)
    // The card payment outlasted the branch's time limit: manual confirmation is offered.
    PELLORY_STATE(bool, showCardPaymentButton, false)
    // When the current card payment was first asked about.
    PELLORY_OPTIONAL_STATE(QDateTime, cardPaymentStartTime)
    // The last payment request lost its answer and the back end could not tell whether it
    // recorded it: the cashier must check the order before paying again. The next payment of that
    // order asks the back end first and sends nothing while it cannot be asked.
    PELLORY_STATE(bool, paymentUnconfirmed, false)

    // `cardPaymentStatus` as QML compares it: "pending", "payManually", "success", "failed",
    // "cancelled", or "" while none.
    Q_PROPERTY(QString cardPaymentStatusName READ cardPaymentStatusName NOTIFY cardPaymentStatusChanged STORED false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit PaymentViewModel(QObject *parent);
    static PaymentViewModel *create(QQmlEngine *, QJSEngine *);

    QString cardPaymentStatusName() const;

    // A payment action runs, its card follow-up included. A payment screen opened meanwhile shows
    // that payment rather than a fresh form.
    Q_INVOKABLE bool isPaymentRunning() const { return m_paying || m_followUp.has_value(); }

    // A payment screen opens: nothing is paid in it yet. While a payment runs, its state stays.
    Q_INVOKABLE void getPaymentMethods();
    // Back to the payment form: no payment state, no card timer; the panel works out its amounts
    // again 50 ms later. Does nothing while a payment runs.
    QCoro::Task<> resetPaymentStatus();
    Q_INVOKABLE QCoro::QmlTask resetPaymentStatusAsync();
    // Clears the card timer (the panel's price computation calls it), unless a payment runs.
    Q_INVOKABLE void reset();
    // The panel has worked out its amounts again.
    Q_INVOKABLE void setShouldRefresh();
    Q_INVOKABLE void clearPayment();
    Q_INVOKABLE void setRefreshDineIn();

    // Pays `amount` (and `tip`) of the selected table's order. The terminal id is the chosen
    // terminal's, none for a payment without terminal.
    //
    // The amounts stay Money from the panel's keypad to the request body. The QML entries take
    // the numbers QML has (currency units) and round them to the cent on the way in.
    QCoro::Task<> dineInOrderPayment(std::optional<QString> paymentTypeId, std::optional<QString> terminalId, Money amount,
                                     Money tip);
    Q_INVOKABLE QCoro::QmlTask dineInOrderPaymentAsync(const QVariant &paymentTypeId, const QVariant &terminalId,
                                                       double amount, double tip);
    // Saves and pays the takeaway cart's order in one request.
    QCoro::Task<> takeawayOrderPayment(std::optional<QString> paymentTypeId, std::optional<QString> terminalId,
                                       Money amount, Money tip);
    Q_INVOKABLE QCoro::QmlTask takeawayOrderPaymentAsync(const QVariant &paymentTypeId, const QVariant &terminalId,
                                                         double amount, double tip);
    // Pays the units of `OrderViewModel.partialPaymentProducts` (one entry per unit).
    QCoro::Task<> partialPayment(std::optional<QString> paymentTypeId, std::optional<QString> terminalId, Money amount);
    Q_INVOKABLE QCoro::QmlTask partialPaymentAsync(const QVariant &paymentTypeId, const QVariant &terminalId, double amount);

    // Takes in a paid order: the order store reloads, and `paymentFinished` tells whether
    // anything is left to pay. Waits for none of the reloads it starts.
    void paymentResponse(OrderModel order);

    // The branch's card terminals, for the terminal choice.
    QCoro::Task<std::optional<std::vector<PosModel>>> getPosDevices();
    Q_INVOKABLE QCoro::QmlTask getPosDevicesAsync();
    // Follows a card payment: asks its status a second after each answer until the terminal
    // approves (1, `order` is then taken in as paid) or refuses it, or no answer comes. Gives the
    // final number (1 or 3), none when the follow-up was ended from outside.
    QCoro::Task<std::optional<int>> getCardPaymentStatus(CardPaymentResponseModel card, OrderModel order);
    // The cashier confirms a card payment that outlasted the time limit. A confirmation the back
    // end accepted ends the follow-up.
    QCoro::Task<> payManually();
    Q_INVOKABLE QCoro::QmlTask payManuallyAsync();
    // Cancels the card payment being followed, and clears the card state.
    QCoro::Task<> cancelPaymentAction();
    Q_INVOKABLE QCoro::QmlTask cancelPaymentActionAsync();

private:
    enum class Mode { dineIn, takeaway };

    // The first steps of every payment, and the last ones of a dine-in or takeaway payment.
    void beginPayment(bool showPending);
    void endPayment();
    // Ends the payment with the failure notice of `mode`.
    void fail(Mode mode, const QString &message);
    void clearCardTimer();
    // The card follow-up has ended, whichever way: the card record goes with it.
    void endFollowUp();
    // The request of `attempt` lost its answer: asks the back end what became of it and shows that.
    QCoro::Task<> settleLostPayment(PaymentAttempt attempt, Mode mode, OrderModel paid);
    // Before a payment of an order whose last payment is unconfirmed: whether to send it.
    QCoro::Task<bool> mayPost(PaymentAttempt attempt, Mode mode, OrderModel paid);
    // What the back end says of `attempt`, acted on; false when it cannot be told.
    QCoro::Task<bool> actOnCheck(PaymentAttempt attempt, Mode mode, OrderModel paid, bool retrying);
    // A status request got no answer: stops the terminal so that it cannot charge later, and
    // gives the number the follow-up ends with.
    QCoro::Task<int> endUnanswered(CardPaymentResponseModel card);

    PaymentService m_service;
    // A payment action (its card follow-up included) is running.
    bool m_paying = false;
    // The payment being made, for the check after a lost answer.
    std::optional<PaymentAttempt> m_attempt;
    // A payment whose outcome the back end could not be asked about.
    std::optional<PaymentAttempt> m_unconfirmed;
    // The card follow-up that runs, by number; none while none runs.
    std::optional<quint64> m_followUp;
    quint64 m_followUps = 0;
};
