#include "features/product_categories/service/product_categories_service.h"

#include "core/network/api_client.h"
#include "core/network/response_readers.h"

QCoro::Task<std::vector<ProductCategoryModel>> ProductCategoriesService::fetchAllProductCategories(int langId) const
{
    // A big menu's answer is read a category at a time: parsed whole it would take more memory
    // than the catalogue itself, and longer.
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("ProductCategory/GetAll"), std::nullopt, langId,
                                           std::nullopt, network_access::TransferLimit::ordinary, BodyParsing::byElement);
    co_return response::readBodyListByElement<ProductCategoryModel>(result).value_or(std::vector<ProductCategoryModel>{});
}
