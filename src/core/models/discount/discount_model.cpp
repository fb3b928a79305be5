/*
 * Maps the discounts a user may give to JSON. Only the amount has a codec of its own, because its
 * JSON type can differ between reading and writing.
 */
#include "core/models/discount/discount_model.h"

#include <cmath>

namespace {

// The back end sends a discount's size as a number or as a text holding one ("15", "7.5").
struct NumberOrNumericText {
    template <json::Value V>
    static bool read(const V &v, double &out)
    {
        // The number form is tried first; the text path runs only when that fails.
        if (record::Codec<double>::read(v, out))
            return true;
        if (!v.isString())
            return false;
        bool ok = false;
        const double value = record::toQString(v.text()).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        out = value;
        return true;
    }
    static Json write(double value) { return value; }
};

} // namespace

const auto &DiscountTypeModel::fields()
{
    using namespace record;
    using M = DiscountTypeModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::text, "Text"),
        field(&M::amount, "Amount").withCodec<NumberOrNumericText>(),
        field(&M::type, "Type"),
    };
    return table;
}
PELLORY_RECORD_JSON(DiscountTypeModel)

const auto &DiscountModel::fields()
{
    using namespace record;
    using M = DiscountModel;
    static const auto table = std::tuple{
        field(&M::discountOnTotalOrder, "DiscountOnTotalOrder"),
        field(&M::discountOnOrderProducts, "DiscountOnOrderProducts"),
        field(&M::adHocDiscount, "AdHocDiscount"),
        field(&M::discountTypes, "DiscountTypes"),
    };
    return table;
}
PELLORY_RECORD_JSON(DiscountModel)
