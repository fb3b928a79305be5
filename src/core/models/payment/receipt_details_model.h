#pragma once
#include "core/models/order/order_model.h"

// A receipt in full, as the receipts screen shows it. Only "TableText" is written (for the log).
struct ReceiptDetailsModel {
    Q_GADGET
    QML_VALUE_TYPE(receiptDetailsModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(order)
    PELLORY_QML_PROPERTY(orderOrigin)
    PELLORY_QML_PROPERTY(receiptType)
    PELLORY_QML_PROPERTY(receiptNumber)
    PELLORY_QML_PROPERTY(dtStamp)
    PELLORY_QML_PROPERTY(tableText)
    PELLORY_QML_PROPERTY(customerId)
    PELLORY_QML_PROPERTY(customerName)
    PELLORY_QML_PROPERTY(customer)
    PELLORY_QML_PROPERTY(totalPrice)
    PELLORY_QML_PROPERTY(totalNetPrice)
    PELLORY_QML_PROPERTY(totalVatPrice)
    PELLORY_QML_PROPERTY(canceled)
    PELLORY_QML_PROPERTY(paymentTypeHistories)

public:
    std::optional<QString> id;
    std::optional<OrderModel> order;
    std::optional<int> orderOrigin;
    std::optional<int> receiptType;  // with `canceled`, decides which actions are offered
    std::optional<int> receiptNumber;
    std::optional<QString> dtStamp;  // read from "DTstamp" only
    std::optional<QString> tableText;
    std::optional<QString> customerId;
    std::optional<QString> customerName;
    std::optional<CustomerModel> customer;  // only together with a customer id
    double totalPrice = 0.0;
    double totalNetPrice = 0.0;
    double totalVatPrice = 0.0;
    std::optional<std::vector<VatCategoriesModel>> vats;
    std::optional<bool> canceled;
    std::optional<std::vector<PaymentHistoryModel>> paymentTypeHistories;

    PELLORY_RECORD(ReceiptDetailsModel);
};
