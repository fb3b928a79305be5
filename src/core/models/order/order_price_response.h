#pragma once
#include "core/models/record.h"

// The answer of the takeaway pricing. A failed request gives a record holding only `error`.
struct OrderPriceResponseModel {
    std::optional<double> totalPrice;
    std::optional<QString> discountPercentage;
    std::optional<double> totalDiscountPercentage;  // a number here, text in the order
    std::optional<double> totalDiscountAmount;
    std::optional<double> remainingPrice;
    std::optional<double> paidAmount;
    std::optional<QString> error;  // never written

    PELLORY_RECORD(OrderPriceResponseModel);
};
