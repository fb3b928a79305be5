/*
 * Writes a payment method as JSON; a member that is not set appears as null.
 */
#include "core/models/payment_methods.h"

const auto &PaymentMethodModel::fields()
{
    using namespace record;
    using M = PaymentMethodModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::text, "Text"),
        field(&M::icon, "Icon"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(PaymentMethodModel)
