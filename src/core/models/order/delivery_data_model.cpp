/*
 * Maps the delivery part of an order to JSON, together with the address record nested in it. The
 * address record is defined first, ahead of the table that refers to it.
 */
#include "core/models/order/delivery_data_model.h"

const auto &DeliveryInformationModel::fields()
{
    using namespace record;
    using M = DeliveryInformationModel;
    // No field is marked whenSet() here, unlike in the delivery table below, so the two records
    // treat a member that holds none differently when written.
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::streetAndNumber, "StreetAndNumber"),
        field(&M::zipCode, "ZipCode"),
        field(&M::city, "City"),
        field(&M::countryId, "CountryId"),
        field(&M::addressPhone, "AddressPhone"),
        field(&M::floor, "Floor"),
        field(&M::bell, "Bell"),
        field(&M::addressNotes, "AddressNotes"),
        field(&M::deliveryNotes, "DeliveryNotes"),
        field(&M::resultNotes, "ResultNotes"),
        field(&M::resultStatus, "ResultStatus"),
    };
    return table;
}
PELLORY_RECORD_JSON(DeliveryInformationModel)

const auto &DeliveryDataModel::fields()
{
    using namespace record;
    using M = DeliveryDataModel;
    // Every field is marked whenSet(), so a delivery that holds only a driver is written with
    // "DriverId" alone. The date-times are mapped as texts, so no parsing or time-zone shift can
    // alter them.
    static const auto table = std::tuple{
        field(&M::customerAddressId, "CustomerAddressId").whenSet(),
        field(&M::driverId, "DriverId").whenSet(),
        field(&M::dtAssign, "DTAssign").whenSet(),
        field(&M::dtDeparture, "DTDeparture").whenSet(),
        field(&M::dtDelivered, "DTDelivered").whenSet(),
        field(&M::dtArrival, "DTArrival").whenSet(),
        field(&M::deliveryStatus, "DeliveryStatus").whenSet(),
        field(&M::previousOrderStatus, "PreviousOrderStatus").whenSet(),
        field(&M::deliveryInformation, "DeliveryInformation").whenSet(),
        field(&M::orderNumber, "OrderNumber").whenSet(),
        field(&M::dailyOrderNumber, "DailyOrderNumber").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(DeliveryDataModel)
