#pragma once
// The catalogue's categories as one shared, unchanging list. The store, the product directory,
// the chosen category's products, the search results and the grids all point into the same
// records, so a catalogue of tens of thousands of products is held once; the records live as long
// as any of those still holds the list, so a directory kept through a reload never dangles.
// Two lists are equal only when they are the same list (or both empty): a new load is a new list,
// and comparing two catalogues record by record would cost as much as reading one.
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/qml_value.h"

#include <memory>
#include <vector>

class CategoryList {
public:
    CategoryList() = default;
    // Takes the categories over; implicit so that a read answer moves straight in.
    CategoryList(std::vector<ProductCategoryModel> categories);  // NOLINT(google-explicit-constructor)

    std::size_t size() const { return m_categories ? m_categories->size() : 0; }
    bool empty() const { return size() == 0; }
    const ProductCategoryModel &operator[](std::size_t i) const { return (*m_categories)[i]; }
    const ProductCategoryModel &front() const { return m_categories->front(); }
    std::vector<ProductCategoryModel>::const_iterator begin() const;
    std::vector<ProductCategoryModel>::const_iterator end() const;

    // What keeps the records alive, for lists that point into them.
    std::shared_ptr<const void> owner() const { return m_categories; }

    bool operator==(const CategoryList &other) const { return m_categories == other.m_categories || (empty() && other.empty()); }

private:
    std::shared_ptr<const std::vector<ProductCategoryModel>> m_categories;
};

// QML reads the categories as an array of productCategoryModel values.
template <>
QVariant qml::value(const CategoryList &list);
