#pragma once
// Payments. A payment is validated against the order first; a cash or on-account payment is then
// recorded at once, a card payment waits for its terminal (card_terminals). Recording a payment adds
// it to the order, splits the lines that a payment by units paid, issues the receipt and closes
// the order when nothing is due any more.
#include "domain/restaurant_state.h"

#include <QDateTime>

struct PaymentRequest {
    QString paymentTypeId;
    QString terminalId;  // "" for none
    Cents amount = 0;
    Cents tip = 0;
    int receiptType = receipt_type::retail;
    // A payment by units that the server prices itself (the seed): `amount` is not compared.
    bool takeServerShare = false;
};

// A validated payment, not recorded yet.
struct PendingPayment {
    CardPaymentKind kind = CardPaymentKind::dineIn;
    QString orderId;
    QString paymentTypeId;
    QString terminalId;
    Cents amount = 0;    // what the order is paid
    Cents tendered = 0;  // what was handed over (change included)
    Cents tip = 0;
    QList<PartialUnit> units;
    QString userId;
    bool byCard = false;
    QString transactionId;                     // set when a card transaction ends in this payment
    QString acceptedBy = QStringLiteral("request");  // see RecordedPayment
};

namespace payments {

// Checks a payment by amount on an open order. Throws ApiError.
PendingPayment byAmount(const Restaurant &restaurant, const QString &orderId, const PaymentRequest &request,
                        CardPaymentKind kind, const QString &userId);

// Checks a payment of chosen units of sent lines; `amount` is what the client worked out, which must
// match the server's share of those units. Throws ApiError.
PendingPayment byUnits(const Restaurant &restaurant, const QString &orderId, const PaymentRequest &request,
                       const QList<PartialUnit> &units, const QString &userId);

// Records a checked payment; returns the receipt id. `reservedId` and `reservedV3Id` name the
// payment when a card transaction reserved them.
QString record(Restaurant &restaurant, const PendingPayment &payment, const QDateTime &now,
               const QString &reservedId = {}, int reservedV3Id = 0);

} // namespace payments
