#pragma once
// A list of catalogue products that shares its records: the directory holds every product once,
// and a selection of it (the search results) holds only positions into it, so neither a load nor
// a keystroke copies a product record. Two lists are equal when they show the same positions of
// the same directory (a reload makes a new directory, which compares unequal to the old one).
#include "core/models/product_categories/catalogue_product_model.h"
#include "core/models/qml_value.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class ProductList {
public:
    ProductList() = default;
    // A directory of its own holding `products`.
    explicit ProductList(std::vector<CatalogueProductModel> products);

    // The products at `positions` of this list, in that order; shares this list's records.
    ProductList selection(const std::vector<std::uint32_t> &positions) const;

    std::size_t size() const { return m_positions ? m_positions->size() : (m_records ? m_records->size() : 0); }
    bool empty() const { return size() == 0; }
    const CatalogueProductModel &operator[](std::size_t i) const { return (*m_records)[position(i)]; }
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
    std::size_t position(std::size_t i) const { return m_positions ? (*m_positions)[i] : i; }

    std::shared_ptr<const std::vector<CatalogueProductModel>> m_records;
    // Positions into m_records; none for all of them in their order.
    std::shared_ptr<const std::vector<std::uint32_t>> m_positions;
};

// QML reads a product list as an array of catalogueProductModel values.
template <>
QVariant qml::value(const ProductList &list);
