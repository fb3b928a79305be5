/*
 * Maps one VAT entry to and from JSON; a missing amount reads 0.0, while a missing rate stays
 * none.
 */
#include "core/models/order/vat_categories_model.h"

const auto &VatCategoriesModel::fields()
{
    using namespace record;
    using M = VatCategoriesModel;
    static const auto table = std::tuple{
        field(&M::percentage, "Percentage"),
        field(&M::totalVatAmount, "TotalVatAmount").absentReadsAs(0.0),
    };
    return table;
}
PELLORY_RECORD_JSON(VatCategoriesModel)
