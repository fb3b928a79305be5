#pragma once
#include "core/models/payment/past_receipts_model.h"
#include "core/models/payment/receipt_details_model.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <optional>
#include <vector>

// The back-end calls of the receipts screen. Stateless: the receipts store makes its own.
class ReceiptsService {
public:
    // POST "Payment/GetPastReceipts": the receipts of `day` ("yyyy-MM-dd" as the store holds it),
    // narrowed by the three filters; an empty filter goes out as [] and narrows nothing.
    QCoro::Task<std::optional<std::vector<PastReceiptModel>>> fetchAllReceipts(QString day, QList<int> orderOrigins,
                                                                              QStringList paymentTypeIds,
                                                                              QList<int> receiptTypes) const;
    // GET "Payment/GetReceiptById/<id>".
    QCoro::Task<std::optional<ReceiptDetailsModel>> getReceiptById(QString id) const;
    // GET "Payment/RePrintReceiptById/<id>": the back end prints it again and gives the reprint.
    QCoro::Task<std::optional<ReceiptDetailsModel>> reprintReceipt(QString id) const;
    // GET "Payment/CancelReceipt/<id>": the back end cancels it and gives the cancelling receipt.
    QCoro::Task<std::optional<ReceiptDetailsModel>> cancelReceipt(QString id) const;
    // POST "Payment/ChangeReceiptType": turns the receipt into an invoice for the customer.
    QCoro::Task<bool> transformReceipt(QString customerId, QString receiptId) const;
};
