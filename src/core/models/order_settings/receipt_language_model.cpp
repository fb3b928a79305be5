/*
 * Writes the body that changes a receipt's language to JSON, pairing the order's id with a numeric
 * language id.
 */
#include "core/models/order_settings/receipt_language_model.h"

const auto &ReceiptLanguageModel::fields()
{
    using namespace record;
    using M = ReceiptLanguageModel;
    static const auto table = std::tuple{
        field(&M::orderId, "OrderId"),
        field(&M::language, "Language"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(ReceiptLanguageModel)
