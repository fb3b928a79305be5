#pragma once
#include "core/models/product_categories/catalogue_product_model.h"

// One category of the catalogue with its products, in the order received.
struct ProductCategoryModel {
    Q_GADGET
    QML_VALUE_TYPE(productCategoryModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(color)
    PELLORY_QML_PROPERTY(products)

public:
    std::optional<QString> id;
    std::optional<TextList> text;
    std::optional<QString> color;  // a hex text
    std::optional<int> sortOrder;
    std::optional<std::vector<CatalogueProductModel>> products;

    PELLORY_RECORD(ProductCategoryModel);
};
