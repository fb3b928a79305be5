/*
 * Holds a catalogue product with its sizes, modifiers and qualifiers by value, and hands views
 * read-only copies of the members they use.
 */
#pragma once
#include "core/models/order/size_model.h"
#include "core/models/product_categories/modifiers_model.h"
#include "core/models/product_categories/qualifiers_model.h"

// One product of the catalogue.
struct CatalogueProductModel {
    Q_GADGET
    QML_VALUE_TYPE(catalogueProductModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(sizes)
    PELLORY_QML_PROPERTY(color)
    PELLORY_QML_PROPERTY(productCategoryColor)
    PELLORY_QML_PROPERTY(hasModifiers)
    PELLORY_QML_PROPERTY(hasWeight)
    PELLORY_QML_PROPERTY(modifiers)
    PELLORY_QML_PROPERTY(qualifiers)

public:
    std::optional<QString> id;
    // Not among the QML properties, so views cannot read it from the product.
    std::optional<QString> productCategoryId;
    std::optional<QString> defaultPlateOrderId;
    std::optional<int> sortOrder;
    std::optional<TextList> text;
    // Views see undefined when the list is absent, but an empty array when it is empty.
    std::optional<std::vector<SizeModel>> sizes;  // the product screen preselects the first
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<QString> productCategoryColor;  // a tile's first choice of colour
    // Read from its own key, not worked out from the modifiers list, so neither implies the other.
    std::optional<bool> hasModifiers;
    std::optional<bool> hasWeight;
    std::optional<std::vector<ModifiersModel>> modifiers;
    std::optional<std::vector<QualifiersModel>> qualifiers;

    PELLORY_RECORD(CatalogueProductModel);
};
