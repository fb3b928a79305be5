#include "features/product_categories/service/product_categories_service.h"

#include "core/network/api_client.h"
#include "core/network/response_readers.h"

QCoro::Task<std::vector<ProductCategoryModel>> ProductCategoriesService::fetchAllProductCategories(int langId) const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("ProductCategory/GetAll"), std::nullopt, langId);
    co_return response::readBodyList<ProductCategoryModel>(result).value_or(std::vector<ProductCategoryModel>{});
}
