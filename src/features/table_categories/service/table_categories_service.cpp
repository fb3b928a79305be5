/*
 * Each call sends one GET through the shared request function and passes the answer to a response
 * reader, so callers get models and never the raw response.
 */
#include "features/table_categories/service/table_categories_service.h"

#include "core/helpers/record_text.h"
#include "core/network/api_client.h"
#include "core/network/path_segment.h"
#include "core/network/response_readers.h"

QCoro::Task<std::vector<TableCategoryModel>> TableCategoriesService::fetchAllTableCategories(int langId) const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("TableCategory/GetAll"), std::nullopt, langId);
    // A failure and a plan without categories look the same to the caller; the table category
    // store keeps the plan it has in both cases.
    co_return response::readBodyList<TableCategoryModel>(result).value_or(std::vector<TableCategoryModel>{});
}

// The id is taken by value, so the coroutine holds its own copy while it waits.
QCoro::Task<std::optional<TableCategoryModel>> TableCategoriesService::fetchTableCategoryById(QString id) const
{
    // Encoded so that the id stays one segment of the path.
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("TableCategory/GetById/") + encodePathSegment(id), std::nullopt,
                                           string_helper::getLangId());
    co_return response::readBody<TableCategoryModel>(result);
}

QCoro::Task<std::optional<TableModel>> TableCategoriesService::fetchTableById(QString id) const
{
    // The doubled slash is the back end's documented path; the request function collapses it.
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Table/GetById//") + encodePathSegment(id), std::nullopt,
                                           string_helper::getLangId());
    co_return response::readBody<TableModel>(result);
}
