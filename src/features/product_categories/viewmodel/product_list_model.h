#pragma once
// A list of catalogue products that shares its records: the directory, a category's products and
// a selection of either (the search results) point into the catalogue's own records, so neither a
// load, a category choice nor a keystroke copies a product record. Each list keeps the records it
// points into alive. Two lists are equal when they show the same records in the same order (a
// reload makes new records, so its directory compares unequal to the old one).
#include "core/models/product_categories/catalogue_product_model.h"
#include "core/models/qml_value.h"
#include "features/product_categories/viewmodel/category_list_model.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class ProductList {
public:
    ProductList() = default;
    // A directory of its own holding `products`.
    explicit ProductList(std::vector<CatalogueProductModel> products);
    // Every product of every category of `catalogue`, category by category, each category's
    // products in their order; a category without a product list adds nothing.
    static ProductList directoryOf(const CategoryList &catalogue);
    // The products of one category of `catalogue` (the category's own records).
    static ProductList productsOf(const CategoryList &catalogue, const ProductCategoryModel &category);

    // The products at `positions` of this list, in that order; shares this list's records.
    ProductList selection(const std::vector<std::uint32_t> &positions) const;

    std::size_t size() const { return m_rows ? m_rows->size() : 0; }
    bool empty() const { return size() == 0; }
    const CatalogueProductModel &operator[](std::size_t i) const { return *(*m_rows)[i]; }
    const CatalogueProductModel &front() const { return (*this)[0]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CatalogueProductModel;
        using difference_type = std::ptrdiff_t;
        using pointer = const CatalogueProductModel *;
        using reference = const CatalogueProductModel &;

        const_iterator() = default;
        const_iterator(const ProductList *list, std::size_t i) : m_list(list), m_i(i) {}
        reference operator*() const { return (*m_list)[m_i]; }
        pointer operator->() const { return &(*m_list)[m_i]; }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_i;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_i == other.m_i && m_list == other.m_list; }

    private:
        const ProductList *m_list = nullptr;
        std::size_t m_i = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    bool operator==(const ProductList &other) const;

private:
    using Rows = std::vector<const CatalogueProductModel *>;
    ProductList(std::shared_ptr<const void> owner, Rows rows);

    // Whatever holds the records the rows point to.
    std::shared_ptr<const void> m_owner;
    std::shared_ptr<const Rows> m_rows;
};

// QML reads a product list as an array of catalogueProductModel values.
template <>
QVariant qml::value(const ProductList &list);
