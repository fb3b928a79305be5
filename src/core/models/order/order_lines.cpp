/*
 * Answers questions about orders and lines from a line's status, its cart id and the order's table
 * id. Two search templates serve the const and non-const overloads, and isPlacedIn() combines the
 * status check with the cart id search. No state is kept here. A returned pointer points into the
 * caller's vector, so it must not be used after that vector reallocates or the element is erased.
 */
#include "core/models/order/order_lines.h"

#include "core/helpers/clock.h"

#include <QUuid>

#include <algorithm>

namespace order_lines {

bool isUnsent(const OrderProductModel &line) { return line.orderProductStatus == order_product_status::newLine; }

bool holdsUnsentLine(const OrderModel &order)
{
    return order.orderProducts && std::any_of(order.orderProducts->begin(), order.orderProducts->end(), isUnsent);
}

QString newCartId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString timeNow() { return app_clock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

namespace {

// The trailing decltype gives a const pointer for a const list and a mutable one otherwise, so one
// body serves both overloads.
template <class Orders>
auto findLocalOrder(Orders &orders, const QString &tableId) -> decltype(&orders.front())
{
    const auto order = std::find_if(orders.begin(), orders.end(), [&](const OrderModel &candidate) {
        // An optional holding none never equals a text, so an order without a table id does not
        // match even an empty tableId.
        return candidate.dineInData && candidate.dineInData->tableId == tableId;
    });
    return order == orders.end() ? nullptr : &*order;
}

template <class Lines>
auto findLine(Lines &lines, const QString &cartId) -> decltype(&lines->front())
{
    if (!lines)
        return nullptr;
    const auto line = std::find_if(lines->begin(), lines->end(), [&](const OrderProductModel &candidate) {
        return candidate.cartId == cartId;
    });
    return line == lines->end() ? nullptr : &*line;
}

} // namespace

const OrderModel *localOrderOf(const std::vector<OrderModel> &orders, const QString &tableId)
{
    return findLocalOrder(orders, tableId);
}

OrderModel *localOrderOf(std::vector<OrderModel> &orders, const QString &tableId) { return findLocalOrder(orders, tableId); }

const OrderProductModel *lineWithCartId(const std::optional<std::vector<OrderProductModel>> &lines, const QString &cartId)
{
    return findLine(lines, cartId);
}

OrderProductModel *lineWithCartId(std::optional<std::vector<OrderProductModel>> &lines, const QString &cartId)
{
    return findLine(lines, cartId);
}

bool isPlacedIn(const OrderProductModel &line, const OrderModel &backEnd)
{
    // The test of cartId must come before it is dereferenced. An unsent line without an id and
    // with cart id "a1" counts as placed once backEnd lists a line "a1".
    return isUnsent(line) && !line.id && line.cartId && lineWithCartId(backEnd.orderProducts, *line.cartId);
}

bool holdsAnyOf(const OrderModel &order, const QStringList &cartIds)
{
    const auto &lines = order.orderProducts;
    return lines && std::any_of(lines->begin(), lines->end(), [&](const OrderProductModel &line) {
        return line.cartId && cartIds.contains(*line.cartId);
    });
}

} // namespace order_lines
