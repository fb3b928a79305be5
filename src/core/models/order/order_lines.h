#pragma once
// The rules of order lines that several stores share: whether a line is unsent, whether a local
// order holds one, new cart ids, and finding a table's local order and a line by its cart id.
#include "core/models/order/order_model.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace order_lines {

// A line made here and not yet sent (state newLine); a line without a state is not.
bool isUnsent(const OrderProductModel &line);
// The order holds at least one unsent line.
bool holdsUnsentLine(const OrderModel &order);

// A line's identity in the client and on the back end: a random (version 4) UUID as text.
QString newCartId();

// The stores' "now" in the form a line's dtInitial takes ("2025-03-13T12:05:00.000", local time).
QString timeNow();

// The local dine-in order of `tableId` among `orders` (the first whose dine-in part names the
// table), or nullptr.
const OrderModel *localOrderOf(const std::vector<OrderModel> &orders, const QString &tableId);
OrderModel *localOrderOf(std::vector<OrderModel> &orders, const QString &tableId);

// The first line with `cartId`, or nullptr.
const OrderProductModel *lineWithCartId(const std::optional<std::vector<OrderProductModel>> &lines, const QString &cartId);
OrderProductModel *lineWithCartId(std::optional<std::vector<OrderProductModel>> &lines, const QString &cartId);

// A new line of this client's (unsent, without a back-end id) that `backEnd` holds by its cart id:
// it has been placed, whatever the client was told. An edited copy always has a cart id of its
// own, so only a placed line can match.
bool isPlacedIn(const OrderProductModel &line, const OrderModel &backEnd);

// Whether `order` holds a line with one of `cartIds`: the order that those lines went into.
bool holdsAnyOf(const OrderModel &order, const QStringList &cartIds);

} // namespace order_lines
