#pragma once
// Fiscal documents: every accepted payment issues a retail receipt; a receipt can be cancelled
// (which issues its cancelling document) or turned into an invoice for a customer.
#include "domain/restaurant_state.h"

#include <QDateTime>

namespace receipts {

// Issues the receipt of `payment` on `order` (the payment already recorded on the order).
// `shownLines` are the lines it lists: the units a partial payment paid; empty for the whole order.
// Returns the receipt id.
QString issue(Restaurant &restaurant, const Order &order, const Payment &payment, const QList<OrderLine> &shownLines,
              const QDateTime &now);

// Cancels a receipt of a finished order; returns the id of the cancelling document.
QString cancel(Restaurant &restaurant, const QString &receiptId, const QString &userId, const QDateTime &now);

// Makes a retail receipt an invoice issued to `customerId`, who must have invoicing data.
void convertToInvoice(Restaurant &restaurant, const QString &receiptId, const QString &customerId);

QString seriesOf(int receiptType);
bool allowsCancel(int receiptType);
bool allowsTransform(int receiptType);

// "Last First", or the company's name; "" for no customer.
QString customerName(const Restaurant &restaurant, const QString &customerId);
QString tableText(const Restaurant &restaurant, const QString &tableId, int language);

} // namespace receipts
