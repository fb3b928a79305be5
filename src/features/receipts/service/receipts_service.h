#pragma once
#include "core/models/payment/past_receipts_model.h"
#include "core/models/payment/receipt_details_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a reprint, a cancel or a change of type came to: done (the receipt the back end gave back,
// when it sent one that reads), or refused, with the back end's error code ("" for an answer
// without one, or no answer at all).
struct ReceiptActionAnswer {
    bool done = false;
    std::optional<ReceiptDetailsModel> receipt;
    QString errorCode;
};

// The back-end calls of the receipts screen. Stateless: the receipts store makes its own.
class ReceiptsService {
public:
    // POST "Payment/GetPastReceipts": the receipts of `day` ("yyyy-MM-dd" as the store holds it),
    // narrowed by the three filters; an empty filter goes out as [] and narrows nothing. Asks for the
    // current language ("?lng="), in which the cards name the order origin and the payments.
    QCoro::Task<std::optional<std::vector<PastReceiptModel>>> fetchAllReceipts(QString day, QList<int> orderOrigins,
                                                                              QStringList paymentTypeIds,
                                                                              QList<int> receiptTypes) const;
    // GET "Payment/GetReceiptById/<id>?lng=<the current language>".
    QCoro::Task<std::optional<ReceiptDetailsModel>> getReceiptById(QString id) const;
    // GET "Payment/RePrintReceiptById/<id>": the back end prints it again and gives the reprint.
    QCoro::Task<ReceiptActionAnswer> reprintReceipt(QString id) const;
    // GET "Payment/CancelReceipt/<id>": the back end cancels it and gives the cancelling receipt.
    QCoro::Task<ReceiptActionAnswer> cancelReceipt(QString id) const;
    // POST "Payment/ChangeReceiptType": turns the receipt into an invoice for the customer.
    QCoro::Task<ReceiptActionAnswer> transformReceipt(QString customerId, QString receiptId) const;
};
