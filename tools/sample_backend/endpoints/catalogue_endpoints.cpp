/*
 * Serves the catalogue as a whole or one product at a time. The whole catalogue comes as bytes
 * from the shared answer cache, priced for the default dine-in order type, while a single product
 * is built as JSON on each request.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "endpoints/catalogue_answers.h"
#include "records/catalogue_json.h"

namespace endpoints {

namespace {

QByteArray allCategories(RequestContext &c)
{
    return c.catalogueAnswers->answer(c.state, c.language, c.languageAsked, c.state.defaultOrderType(origin::dineIn));
}

std::optional<Json> productById(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString productId = fields::text(body, "id", 64);
    QString orderTypeId = fields::textOrEmpty(body, "orderTypeId", 64);
    // constFind does not detach the map. A detaching lookup would end the sharing that
    // CatalogueAnswers tests and force the catalogue to be written again.
    const auto product = c.state.products.constFind(productId);
    if (product == c.state.products.cend())
        throw api_error::unknown(QStringLiteral("Product"), QStringLiteral("id"));
    if (orderTypeId.isEmpty())
        orderTypeId = c.state.defaultOrderType(origin::dineIn);
    if (!c.state.orderType(orderTypeId))
        throw api_error::unknown(QStringLiteral("OrderType"), QStringLiteral("orderTypeId"));
    return catalogue_json::product(c.records(), *product, orderTypeId);
}

} // namespace

void registerCatalogue(Router &router)
{
    router.addWritten("GET", QStringLiteral("ProductCategory/GetAll"), Access::session, allCategories);
    router.add("POST", QStringLiteral("Product/GetById"), Access::session, productById);
}

} // namespace endpoints
