/*
 * Builds the JSON of the catalogue from the restaurant's records. A category looks up its products
 * by id and embeds the full JSON of each one found; a product in turn embeds its sizes, modifiers
 * and qualifiers. The order type is passed down from category to product because size prices
 * depend on it.
 */
#include "records/catalogue_json.h"

#include "records/texts_json.h"

namespace catalogue_json {

namespace {

// Optional texts go out as null rather than as an empty string.
Json textOrNull(const QString &text) { return text.isEmpty() ? Json(nullptr) : Json(text); }

} // namespace

Json product(const RecordContext &context, const Product &product, const QString &orderTypeId)
{
    // May be null when the product names an unknown category; the product is still written, with a
    // null category colour.
    const ProductCategory *category = context.restaurant.productCategory(product.categoryId);
    Json sizes = Json::array();
    for (const auto &s : product.sizes) {
        Json size = Json::object();
        size["ProductSizeId"] = s.id;
        // The price for the order type asked for, so the same size can carry different prices in
        // two catalogues. Modifier prices below do not depend on the order type.
        size["Price"] = money::toJson(s.priceFor(orderTypeId));
        size["SizeText"] = texts_json::textModels(s.text, s.id);
        size["SizeIcon"] = textOrNull(s.icon);
        size["IsWeight"] = s.isWeight;
        size["SizeColor"] = textOrNull(s.color);
        sizes.push_back(std::move(size));
    }
    Json modifiers = Json::array();
    for (const auto &m : product.modifiers) {
        Json modifier = Json::object();
        modifier["Id"] = m.id;
        modifier["Price"] = money::toJson(m.price);
        modifier["Text"] = texts_json::textModels(m.text, m.id);
        modifier["Icon"] = nullptr;
        modifier["Color"] = textOrNull(m.color);
        modifier["SortOrder"] = m.sortOrder;
        modifiers.push_back(std::move(modifier));
    }
    Json qualifiers = Json::array();
    for (const auto &q : product.qualifiers) {
        Json qualifier = Json::object();
        qualifier["Id"] = q.id;
        qualifier["Text"] = texts_json::textModels(q.text, q.id);
        qualifier["PriceFactor"] = q.priceFactor;
        qualifier["Deleted"] = false;
        qualifier["Active"] = true;
        qualifiers.push_back(std::move(qualifier));
    }
    Json j = Json::object();
    j["Id"] = product.id;
    j["ProductCategoryId"] = product.categoryId;
    j["DefaultPlateOrderId"] = textOrNull(product.defaultPlateOrderId);
    j["SortOrder"] = product.sortOrder;
    j["Text"] = texts_json::textModels(product.text, product.id);
    j["Sizes"] = std::move(sizes);
    j["Icon"] = textOrNull(product.icon);
    j["Color"] = textOrNull(product.color);
    // Null means that the category was not found. A category with an empty colour gives an empty
    // string here, unlike the product's own colour, where empty becomes null.
    j["ProductCategoryColor"] = category ? Json(category->color) : Json(nullptr);
    j["HasModifiers"] = !product.modifiers.isEmpty();
    // Concerns the product as a whole, while IsWeight above is set for each size.
    j["HasWeight"] = product.soldByWeightOnly();
    j["Modifiers"] = std::move(modifiers);
    j["Qualifiers"] = std::move(qualifiers);
    return j;
}

Json category(const RecordContext &context, const ProductCategory &category, const QString &orderTypeId)
{
    Json products = Json::array();
    for (const auto &productId : category.productIds) {
        const auto it = context.restaurant.products.constFind(productId);
        // An id without a product is skipped, so Products can be shorter than the category's id
        // list; the order of the ids is kept.
        if (it != context.restaurant.products.cend())
            products.push_back(product(context, *it, orderTypeId));
    }
    Json j = Json::object();
    j["Id"] = category.id;
    j["Text"] = texts_json::textModels(category.text, category.id);
    j["Color"] = category.color;
    j["SortOrder"] = category.sortOrder;
    j["Products"] = std::move(products);
    return j;
}

} // namespace catalogue_json
