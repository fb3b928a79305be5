#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// One user's revenue of a day.
struct RevenueByUserModel {
    Q_GADGET
    QML_VALUE_TYPE(revenueByUserModel)
    PELLORY_QML_PROPERTY(userId)
    PELLORY_QML_PROPERTY(firstName)
    PELLORY_QML_PROPERTY(lastName)
    PELLORY_QML_PROPERTY(numberOfReceipt)
    PELLORY_QML_PROPERTY(date)
    PELLORY_QML_PROPERTY(totalAmount)
    PELLORY_QML_PROPERTY(cashAmount)
    PELLORY_QML_PROPERTY(cardAmount)
    PELLORY_QML_PROPERTY(creditAmount)
    PELLORY_QML_PROPERTY(depositAmount)
    PELLORY_QML_PROPERTY(irisAmount)
    PELLORY_QML_PROPERTY(tipAmount)

public:
    std::optional<QString> userId;
    std::optional<QString> firstName;  // read from "Firstname", written as "FirstName"
    std::optional<QString> lastName;  // read from "Lastname", written as "LastName"
    std::optional<QString> displayName;
    std::optional<int> numberOfReceipt;
    std::optional<QString> date;  // the back end's date text
    double totalAmount = 0.0;
    double cashAmount = 0.0;
    double cardAmount = 0.0;
    double creditAmount = 0.0;
    double depositAmount = 0.0;  // cashier deposits
    double irisAmount = 0.0;
    double tipAmount = 0.0;

    PELLORY_RECORD(RevenueByUserModel);
};
