/*
 * Builds product lists that share one immutable record vector, so that a selection stores only
 * positions, which the equality check and the QML conversion then read through.
 */
#include "features/product_categories/viewmodel/product_list.h"

ProductList::ProductList(std::vector<CatalogueProductModel> products)
    : m_records(std::make_shared<const std::vector<CatalogueProductModel>>(std::move(products)))
{
}

ProductList ProductList::selection(const std::vector<std::uint32_t> &positions) const
{
    ProductList chosen;
    chosen.m_records = m_records;
    if (m_positions) {
        // The given positions count within this list, while the stored ones count within the
        // records. If this list shows records 4, 7 and 9, selecting {2, 0} stores {9, 4}.
        std::vector<std::uint32_t> mapped;
        mapped.reserve(positions.size());
        for (const std::uint32_t i : positions)
            mapped.push_back((*m_positions)[i]);
        chosen.m_positions = std::make_shared<const std::vector<std::uint32_t>>(std::move(mapped));
    } else {
        chosen.m_positions = std::make_shared<const std::vector<std::uint32_t>>(positions);
    }
    return chosen;
}

bool ProductList::operator==(const ProductList &other) const
{
    if (size() != other.size())
        return false;
    if (empty() || (m_records == other.m_records && m_positions == other.m_positions))
        return true;
    // Lists over separate record vectors differ even when their products look alike; two empty
    // lists were already found equal above.
    if (m_records != other.m_records)
        return false;
    for (std::size_t i = 0; i < size(); ++i) {
        if (position(i) != other.position(i))
            return false;
    }
    return true;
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
