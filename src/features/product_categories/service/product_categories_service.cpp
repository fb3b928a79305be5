#include "features/product_categories/service/product_categories_service.h"

#include "core/helpers/freed_memory.h"
#include "core/network/api_client.h"
#include "core/network/response_readers.h"

QCoro::Task<std::vector<ProductCategoryModel>> ProductCategoriesService::fetchAllProductCategories(int langId) const
{
    std::vector<ProductCategoryModel> records;
    {
        // A big menu's answer is read a category at a time while it comes: parsed whole it would
        // take more memory than the catalogue itself, and all of the reading would wait for its
        // last byte.
        const freed_memory::LargeBlocksApart answerPieces;
        response::RecordStream<ProductCategoryModel> categories;
        const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("ProductCategory/GetAll"), std::nullopt,
                                               langId, std::nullopt, network_access::TransferLimit::ordinary, categories.elements());
        records = categories.take(result).value_or(std::vector<ProductCategoryModel>{});
    }
    // The answer came in pieces while the records were made, and its parse buffers are gone: the
    // pages they leave free go back to the system rather than stay with the terminal. Done before
    // the store has the catalogue, so its cost counts in the load's time.
    freed_memory::release();
    co_return records;
}
