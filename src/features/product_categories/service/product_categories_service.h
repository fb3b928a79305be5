#pragma once
#include "core/models/product_categories/product_categories_model.h"

#include <QCoroTask>

#include <vector>

// The catalogue comes in one call: every category with all its products; the client searches and
// filters it locally. Stateless: the catalogue store makes its own.
class ProductCategoriesService {
public:
    // GET "ProductCategory/GetAll?lng=<langId>". An empty list on a failure too, so an empty
    // catalogue and a failed load look alike.
    QCoro::Task<std::vector<ProductCategoryModel>> fetchAllProductCategories(int langId) const;
};
