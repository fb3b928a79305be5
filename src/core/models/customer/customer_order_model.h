/*
 * Holds one customer together with the figures of their visits, as a value that QML reads through
 * its properties.
 */
#pragma once
#include "core/models/customer/customer_model.h"

// A customer with the statistics of their visits.
struct CustomerOrderModel {
    Q_GADGET
    QML_VALUE_TYPE(customerOrderModel)
    PELLORY_QML_PROPERTY(customerId)
    PELLORY_QML_PROPERTY(customer)
    PELLORY_QML_PROPERTY(lastVisitBranchText)
    PELLORY_QML_PROPERTY(lastVisitDTStamp)
    PELLORY_QML_PROPERTY(lastVisitAmount)
    PELLORY_QML_PROPERTY(numberOfVisits)
    PELLORY_QML_PROPERTY(averageSpentAmount)

public:
    std::optional<QString> customerId;
    std::optional<CustomerModel> customer;
    // In the JSON table but not a QML property, unlike the branch text.
    std::optional<QString> lastVisitBranchId;
    std::optional<QString> lastVisitBranchText;
    std::optional<QString> lastVisitDTStamp;  // the back end's date-time text
    // A plain double, so 0.0 can also mean that no amount was given; numberOfVisits keeps none and
    // zero apart.
    double lastVisitAmount = 0.0;
    std::optional<int> numberOfVisits;
    double averageSpentAmount = 0.0;

    PELLORY_RECORD(CustomerOrderModel);
};
