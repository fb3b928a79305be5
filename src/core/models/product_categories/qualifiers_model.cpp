/*
 * Maps a qualifier to and from JSON. A missing PriceFactor reads as 0.0, while missing Deleted and
 * Active flags stay unset.
 */
#include "core/models/product_categories/qualifiers_model.h"

const auto &QualifiersModel::fields()
{
    using namespace record;
    using M = QualifiersModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::text, "Text").whenSet(),
        field(&M::priceFactor, "PriceFactor"),
        field(&M::deleted, "Deleted"),
        field(&M::active, "Active"),
    };
    return table;
}
PELLORY_RECORD_JSON(QualifiersModel)
