#pragma once
#include "core/models/record.h"

// Where a delivery goes; carried so that an order written back holds what was read.
struct DeliveryInformationModel {
    std::optional<QString> id;
    std::optional<QString> streetAndNumber;
    std::optional<QString> zipCode;
    std::optional<QString> city;
    std::optional<QString> countryId;
    std::optional<QString> addressPhone;
    std::optional<QString> floor;
    std::optional<QString> bell;
    std::optional<QString> addressNotes;
    std::optional<QString> deliveryNotes;
    std::optional<QString> resultNotes;
    std::optional<int> resultStatus;

    PELLORY_RECORD(DeliveryInformationModel);
};

// The delivery part of an order; carried only. The date-times stay the texts received.
struct DeliveryDataModel {
    std::optional<QString> customerAddressId;
    std::optional<QString> driverId;
    std::optional<QString> dtAssign;
    std::optional<QString> dtDeparture;
    std::optional<QString> dtDelivered;
    std::optional<QString> dtArrival;
    std::optional<int> deliveryStatus;
    std::optional<int> previousOrderStatus;
    std::optional<DeliveryInformationModel> deliveryInformation;
    std::optional<int> orderNumber;
    std::optional<int> dailyOrderNumber;

    PELLORY_RECORD(DeliveryDataModel);
};
