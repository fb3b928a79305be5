#pragma once
#include "core/models/product_categories/catalogue_product_model.h"

#include <QCoroTask>

#include <optional>

// Loads one product for the product screen. Stateless: the product store makes its own.
class ProductService {
public:
    // POST "Product/GetById" with {"id", "orderTypeId"}: a read, though the back end wants a POST.
    // The prices are those of the order type; the names come first in the current language
    // ("?lng="), as in the catalogue.
    QCoro::Task<std::optional<CatalogueProductModel>> fetchProductById(QString id, QString orderTypeId) const;
};
