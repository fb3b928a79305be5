/*
 * Fetches tables, branch data and the catalogue through freshly made service objects, blocking in
 * await until each answer is there. The other lookups search records already fetched, without a
 * further request, and give copies of the first match.
 */
#include "support/service_lookups.h"

#include "features/app/service/app_service.h"
#include "features/product_categories/service/product_categories_service.h"
#include "features/table_categories/service/table_categories_service.h"
#include "support/contract_backend.h"

namespace service_lookups {

namespace {
constexpr int greek = 2;
}

std::optional<TableModel> table(const QString &tableId) { return await(TableCategoriesService().fetchTableById(tableId)); }

// Gives nullopt both when the table is not found and when it has no order; call table() to tell
// the two apart.
std::optional<OrderModel> tableOrder(const QString &tableId)
{
    const auto found = table(tableId);
    return found ? found->dineInOrder : std::nullopt;
}

std::optional<InitialDataModel> initialData() { return await(AppService().getInitialData()); }

std::vector<ProductCategoryModel> catalogue() { return await(ProductCategoriesService().fetchAllProductCategories(greek)); }

std::optional<CatalogueProductModel> product(const std::vector<ProductCategoryModel> &catalogue, const QString &productId)
{
    // A category without a product list counts as an empty one.
    for (const auto &category : catalogue)
        for (const auto &entry : category.products.value_or(std::vector<CatalogueProductModel>{}))
            if (entry.id == productId)
                return entry;
    return std::nullopt;
}

std::optional<OrderProductModel> lineOf(const OrderModel &order, const QString &productId)
{
    for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{}))
        if (line.productId == productId)
            return line;
    return std::nullopt;
}

// The key must match exactly, so "cash" does not find "Cash".
std::optional<QString> paymentTypeId(const InitialDataModel &initialData, const QString &key)
{
    for (const auto &type : initialData.paymentType.value_or(std::vector<PaymentTypeModel>{}))
        if (type.key == key)
            return type.id;
    return std::nullopt;
}

} // namespace service_lookups
