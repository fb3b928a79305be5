#pragma once
// What the tests against the sample back end look up through the client's own services and
// records: a table and its order, the branch data, the catalogue, one line of an order.
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/tables/table_category_model.h"

#include <optional>
#include <vector>

namespace service_lookups {

std::optional<TableModel> table(const QString &tableId);
// The table's open order as the table plan holds it; none for a free table.
std::optional<OrderModel> tableOrder(const QString &tableId);
std::optional<InitialDataModel> initialData();
std::vector<ProductCategoryModel> catalogue();

std::optional<CatalogueProductModel> product(const std::vector<ProductCategoryModel> &catalogue, const QString &productId);
// The first line of `order` with that product.
std::optional<OrderProductModel> lineOf(const OrderModel &order, const QString &productId);
// The payment type of the branch with that key ("Cash", "Card"), by its id.
std::optional<QString> paymentTypeId(const InitialDataModel &initialData, const QString &key);

} // namespace service_lookups
