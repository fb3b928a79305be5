#pragma once
// Orders as the client reads them (OrderModel, OrderProductModel, PaymentHistoryModel).
#include "core/helpers/json.h"
#include "records/record_context.h"

namespace order_json {

Json order(const RecordContext &context, const Order &order);
Json line(const RecordContext &context, const OrderLine &line, Cents orderDiscountShare);
Json payment(const RecordContext &context, const Payment &payment);
Json vats(const QList<std::pair<int, Cents>> &vats);

// "10%" for a percentage discount of 10; "0%" for none.
QString percentText(double percent);

} // namespace order_json
