#pragma once
// The catalogue (ProductCategoryModel, CatalogueProductModel, SizeModel, ModifiersModel,
// QualifiersModel), priced for one order type.
#include "core/helpers/json.h"
#include "records/record_context.h"

namespace catalogue_json {

Json product(const RecordContext &context, const Product &product, const QString &orderTypeId);
Json category(const RecordContext &context, const ProductCategory &category, const QString &orderTypeId);

} // namespace catalogue_json
