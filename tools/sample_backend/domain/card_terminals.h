#pragma once
// The scripted card terminals. A card payment becomes a transaction that answers each status request
// with the next status of its terminal's script (the last one repeats): one terminal approves after
// a few polls, one refuses, one never reports (manual confirmation) and one is unavailable.
// An approved or manually confirmed transaction is recorded as a payment.
#include "domain/payments.h"

namespace card_terminals {

// Starts the transaction of a checked card payment; returns its id.
QString start(Restaurant &restaurant, const PendingPayment &payment);

// The card state a client sends back: its transaction must exist and match. Throws ApiError.
CardTransaction &transactionOf(Restaurant &restaurant, const Json &cardState);

// One status request: the terminal's next answer; an approval records the payment.
int poll(Restaurant &restaurant, CardTransaction &transaction, const QDateTime &now);

// The cashier confirms a running payment by hand: it is recorded as approved. 409 when it is no
// longer running.
void confirmManually(Restaurant &restaurant, CardTransaction &transaction, const QDateTime &now);

// The cashier cancels a running payment; the terminal stops. 409 when it is no longer running, so
// a late cancel never reads as undoing a payment that went through.
void cancel(CardTransaction &transaction);

} // namespace card_terminals
