/*
 * Builds product lists as rows of pointers into records held elsewhere, each list paired with a
 * shared owner that keeps those records alive. The catalogue builders take the catalogue's owner,
 * and a selection passes on the owner of the list it came from. Equality and the QML conversion
 * then work on the rows alone.
 */
#include "features/product_categories/viewmodel/product_list_model.h"

ProductList::ProductList(std::shared_ptr<const void> owner, Rows rows)
    : m_owner(std::move(owner)), m_rows(std::make_shared<const Rows>(std::move(rows)))
{
}

ProductList::ProductList(std::vector<CatalogueProductModel> products)
{
    auto records = std::make_shared<const std::vector<CatalogueProductModel>>(std::move(products));
    Rows rows;
    rows.reserve(records->size());
    // The addresses are taken only once the vector sits in its final shared, const place, so
    // nothing can move the records afterwards.
    for (const auto &product : *records)
        rows.push_back(&product);
    *this = ProductList(std::move(records), std::move(rows));
}

ProductList ProductList::directoryOf(const CategoryList &catalogue)
{
    std::size_t count = 0;
    for (const auto &category : catalogue)
        count += category.products ? category.products->size() : 0;
    Rows rows;
    rows.reserve(count);
    for (const auto &category : catalogue) {
        if (category.products) {
            for (const auto &product : *category.products)
                rows.push_back(&product);
        }
    }
    return ProductList(catalogue.owner(), std::move(rows));
}

// `category` has to belong to `catalogue`, because the new list keeps only the catalogue's owner
// alive.
ProductList ProductList::productsOf(const CategoryList &catalogue, const ProductCategoryModel &category)
{
    Rows rows;
    if (category.products) {
        rows.reserve(category.products->size());
        for (const auto &product : *category.products)
            rows.push_back(&product);
    }
    return ProductList(catalogue.owner(), std::move(rows));
}

ProductList ProductList::selection(const std::vector<std::uint32_t> &positions) const
{
    Rows rows;
    rows.reserve(positions.size());
    // Positions are not range-checked: each must be below size().
    for (const std::uint32_t i : positions)
        rows.push_back((*m_rows)[i]);
    return ProductList(m_owner, std::move(rows));
}

bool ProductList::operator==(const ProductList &other) const
{
    if (size() != other.size())
        return false;
    if (empty() || m_rows == other.m_rows)
        return true;
    // This compares addresses, not product contents.
    return *m_rows == *other.m_rows;
}

template <>
QVariant qml::value(const ProductList &list)
{
    QVariantList items;
    items.reserve(qsizetype(list.size()));
    for (const auto &product : list)
        items.append(QVariant::fromValue(product));
    return items;
}
