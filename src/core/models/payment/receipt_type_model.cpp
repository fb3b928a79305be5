/*
 * Writes a receipt type as JSON. The members are plain values, so all five keys always appear,
 * with 0, false or "" by default.
 */
#include "core/models/payment/receipt_type_model.h"

const auto &ReceiptTypeModel::fields()
{
    using namespace record;
    using M = ReceiptTypeModel;
    static const auto table = std::tuple{
        field(&M::key, "key"),
        field(&M::value, "value"),
        field(&M::text, "text"),
        field(&M::allowCancel, "allowCancel"),
        field(&M::allowTransform, "allowTransform"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(ReceiptTypeModel)
