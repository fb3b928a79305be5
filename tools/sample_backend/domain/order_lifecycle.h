#pragma once
// How orders start and end. A dine-in order occupies its table from its first line; an order is
// closed when its payments cover it (every line becomes paid, the table is freed, a takeaway order
// leaves the on-hold list) and cancelled when it is left without lines.
#include "domain/restaurant_state.h"

#include <QDateTime>

namespace order_lifecycle {

struct Opener {
    QString userId;
    QString machineId;
    int language = 2;
};

// A new open order on `tableId`, which it occupies; returns the order id.
QString openDineIn(Restaurant &restaurant, const QString &tableId, const Opener &opener, const QDateTime &now);
// A new open takeaway order; returns its id.
QString openTakeaway(Restaurant &restaurant, const Opener &opener, const QDateTime &now);

enum class Settled { open, closed, cancelled };

// Closes or cancels `orderId` when its lines and payments say so. With `cancelWhenEmpty` an order
// that has neither a line nor a payment left is cancelled.
Settled settle(Restaurant &restaurant, const QString &orderId, bool cancelWhenEmpty, const QDateTime &now);

// The table has no order any more: it becomes free (or `status`).
void releaseTable(Restaurant &restaurant, const QString &tableId, int status = table_status::free);

// Marks the order changed now.
void touch(Order &order, const QDateTime &now);

// A card payment runs on the order: it may not be changed in any way (lines, table, persons, name,
// comments, language, customer, discount) or paid otherwise meanwhile: 409 "CardPaymentPending".
bool hasPendingCardPayment(const Restaurant &restaurant, const QString &orderId);
void refuseWhileCardPaymentRuns(const Restaurant &restaurant, const QString &orderId);

// The open order of a table; throws ApiError (400) when the table is unknown or has none.
Order &openOrderOfTable(Restaurant &restaurant, const QString &tableId);
Order &openOrder(Restaurant &restaurant, const QString &orderId);

} // namespace order_lifecycle
