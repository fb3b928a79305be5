#pragma once
// Orders and lines built the way the order store builds them before it sends them, for the tests
// that drive the services against the sample back end.
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/order/order_model.h"
#include "core/models/product_categories/catalogue_product_model.h"

#include <optional>
#include <vector>

namespace order_drafts {

// The order type of a dine-in quick add: the default of the order origin with value `origin`
// (2 in dine-in mode, 1 otherwise).
std::optional<QString> originOrderType(const InitialDataModel &initialData, int origin);
// The order type of a takeaway quick add: the default of the first order origin that names one,
// "" when none does.
QString takeawayOrderType(const InitialDataModel &initialData);

// A dine-in quick add's new line: the product in its first size, status 0, a fresh cart id,
// quantity 1, course 0, the first size's price as the line price and now as its time.
OrderProductModel dineInLine(const CatalogueProductModel &product, const QString &orderTypeId);
// A takeaway quick add's new line: as the dine-in one without course and line price.
OrderProductModel takeawayLine(const CatalogueProductModel &product, const QString &orderTypeId);

// A table's new local order: not offline, dine-in, open, language 2, no guests yet.
OrderModel newDineInOrder(const QString &tableId, std::vector<OrderProductModel> lines);
// A new takeaway cart: not offline, takeaway, open, language 2, no id.
OrderModel newTakeawayCart(std::vector<OrderProductModel> lines);

} // namespace order_drafts
