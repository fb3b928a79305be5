/*
 * Wraps a non-empty vector in one shared, constant list, walks it through plain iterators and
 * copies it record by record into a list of variants for QML.
 */
#include "features/product_categories/viewmodel/category_list_model.h"

namespace {
// Without a list there is no vector to iterate, so begin() and end() both use this one and compare
// equal.
const std::vector<ProductCategoryModel> noCategories;
}

CategoryList::CategoryList(std::vector<ProductCategoryModel> categories)
{
    // An empty vector leaves the pointer null, so front() and operator[] need a non-empty list.
    if (!categories.empty())
        m_categories = std::make_shared<const std::vector<ProductCategoryModel>>(std::move(categories));
}

std::vector<ProductCategoryModel>::const_iterator CategoryList::begin() const
{
    return m_categories ? m_categories->begin() : noCategories.begin();
}

std::vector<ProductCategoryModel>::const_iterator CategoryList::end() const
{
    return m_categories ? m_categories->end() : noCategories.end();
}

template <>
QVariant qml::value(const CategoryList &list)
{
    QVariantList items;
    items.reserve(qsizetype(list.size()));
    for (const auto &category : list)
        items.append(QVariant::fromValue(category));
    return items;
}
