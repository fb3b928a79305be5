/*
 * Builds order models in two layers: shared helpers fill in what every line or order has, and the
 * public functions add what belongs to dine-in or takeaway. A caller looks up the order type in
 * the initial data, makes lines with it and hands them to an order, which takes them over.
 */
#include "support/order_drafts.h"

#include <QDateTime>
#include <QUuid>

namespace order_drafts {

namespace {

OrderProductModel newLine(const CatalogueProductModel &product, const QString &orderTypeId)
{
    OrderProductModel line;
    line.productId = product.id;
    line.orderProductStatus = order_product_status::newLine;
    // A new id on every call keeps two lines of the same product apart.
    line.cartId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    line.orderTypeId = orderTypeId;
    line.quantity = 1;
    // A product without sizes leaves the size id unset.
    if (product.sizes && !product.sizes->empty())
        line.productSizeId = product.sizes->front().productSizeId;
    line.dtInitial = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    return line;
}

OrderModel newOrder(int origin, std::vector<OrderProductModel> lines)
{
    OrderModel order;
    order.offline = false;
    order.orderOrigin = origin;
    order.orderStatus = order_status::open;
    order.language = 2;
    order.orderProducts = std::move(lines);
    return order;
}

} // namespace

std::optional<QString> originOrderType(const InitialDataModel &initialData, int origin)
{
    for (const auto &entry : initialData.orderOrigins.value_or(std::vector<OrderOriginsModel>{}))
        if (entry.value == origin)
            return entry.defaultOrderTypeId;
    return std::nullopt;
}

QString takeawayOrderType(const InitialDataModel &initialData)
{
    for (const auto &entry : initialData.orderOrigins.value_or(std::vector<OrderOriginsModel>{}))
        if (entry.defaultOrderTypeId)
            return *entry.defaultOrderTypeId;
    return QString();
}

OrderProductModel dineInLine(const CatalogueProductModel &product, const QString &orderTypeId)
{
    OrderProductModel line = newLine(product, orderTypeId);
    DineInOrderProductDataModel course;
    course.plateOrder = 0;
    line.dineInOrderProductData = course;
    // The same first size that newLine chose, so the price and the size id belong together.
    // Without sizes the price stays unset.
    if (product.sizes && !product.sizes->empty())
        line.totalProductsPrice = product.sizes->front().price;
    return line;
}

OrderProductModel takeawayLine(const CatalogueProductModel &product, const QString &orderTypeId)
{
    return newLine(product, orderTypeId);
}

OrderModel newDineInOrder(const QString &tableId, std::vector<OrderProductModel> lines)
{
    OrderModel order = newOrder(order_origin::dineIn, std::move(lines));
    DineInDataModel dineIn;
    dineIn.tableId = tableId;
    dineIn.numberOfPersons = 0;
    order.dineInData = dineIn;
    return order;
}

// Carries no dine-in data, so nothing ties the cart to a table.
OrderModel newTakeawayCart(std::vector<OrderProductModel> lines)
{
    return newOrder(order_origin::takeaway, std::move(lines));
}

} // namespace order_drafts
