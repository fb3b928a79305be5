#pragma once
#include "core/models/record.h"

// VAT at one rate: an order's "VatCategories", a receipt's "Vats", and the VAT of an order line
// ("TotalProductVat", "TotalModifiersVat") and of its modifiers ("TotalVat"), all one shape.
struct VatCategoriesModel {
    std::optional<QString> percentage;  // the rate as text
    std::optional<double> totalVatAmount;  // reads 0.0 when absent

    PELLORY_RECORD(VatCategoriesModel);
};

using TotalProductVatModel = VatCategoriesModel;
using TotalModifiersVatModel = VatCategoriesModel;
