/*
 * Posts a product id and an order type to the back end and reads the answer into a catalogue
 * product.
 */
#include "features/product/service/product_service.h"

#include "core/helpers/record_text.h"
#include "core/network/api_client.h"
#include "core/network/response_readers.h"

// Both strings are taken by value, so the coroutine owns them whenever it runs.
QCoro::Task<std::optional<CatalogueProductModel>> ProductService::fetchProductById(QString id, QString orderTypeId) const
{
    Json body = Json::object();
    body["id"] = id;
    body["orderTypeId"] = orderTypeId;
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Product/GetById"), std::move(body),
                                           string_helper::getLangId());
    co_return response::readBody<CatalogueProductModel>(result);
}
