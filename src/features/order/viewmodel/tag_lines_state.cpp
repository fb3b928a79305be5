/*
 * Keeps the sheet of one tag in step with the order store: a new tag text or a change of the
 * order's products runs the lines through `build` again, and the result replaces the held sheet
 * whole before `changed` goes out. The list getters only convert that held sheet, so rows, balance
 * and units come from the same pass. Product names are looked up in the catalogue during the
 * rebuild, not when a row is read.
 */
#include "features/order/viewmodel/tag_lines_state.h"

#include "core/init/di/locator.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"

namespace tag_lines {

namespace {

// States the sheet leaves out.
bool listed(const OrderProductModel &line) { return line.orderProductStatus != 2 && line.orderProductStatus != 4; }

} // namespace

Sheet build(const std::vector<OrderProductModel> &lines, const QString &tagText,
            const std::function<QString(const QString &)> &productName)
{
    Sheet sheet;
    for (const auto &line : lines) {
        if (!line.tagText || *line.tagText != tagText || !listed(line))
            continue;
        const bool sent = line.orderProductStatus == order_product_status::sent;
        sheet.rows.push_back(Row{productName(line.productId.value_or(QString())), line.quantity.value_or(0),
                                 line.totalProductsPrice, sent});
        // Unsent lines stay visible as rows, but add nothing to the balance or the units.
        if (!sent)
            continue;
        // A sent line of quantity 3 and total 7.50 adds 7.50 once, not per piece, and gives three
        // units with its id; a missing total adds 0 and a missing quantity gives no unit.
        sheet.balance += Money::fromDouble(line.totalProductsPrice.value_or(0));
        for (int unit = 0; unit < line.quantity.value_or(0); ++unit)
            sheet.units.push_back(PartialOrderProductModel{line.id, 1});
    }
    return sheet;
}

} // namespace tag_lines

TagLines::TagLines(QObject *parent) : QObject(parent)
{
    connect(&Locator::get<OrderViewModel>(), &OrderViewModel::orderProductsChanged, this, &TagLines::rebuild);
}

void TagLines::setTagText(const QString &tagText)
{
    if (m_tagText == tagText)
        return;
    m_tagText = tagText;
    // A handler run directly by this signal still reads the previous tag's rows; the new ones are
    // announced by `changed` at the end of the rebuild.
    Q_EMIT tagTextChanged();
    rebuild();
}

void TagLines::rebuild()
{
    const auto &catalogue = Locator::get<ProductCategoryViewModel>();
    m_sheet = tag_lines::build(Locator::get<OrderViewModel>().orderProducts(), m_tagText, [&](const QString &productId) {
        const CatalogueProductModel *product = catalogue.productById(productId);
        return product && product->text && !product->text->empty() ? product->text->front().text.value_or(QString()) : QString();
    });
    Q_EMIT changed();
}

QVariantList TagLines::rows() const
{
    QVariantList rows;
    for (const auto &row : m_sheet.rows) {
        rows.append(QVariantMap{{QStringLiteral("name"), row.name},
                                {QStringLiteral("quantity"), row.quantity},
                                {QStringLiteral("price"), row.price ? QVariant(*row.price) : QVariant()},
                                {QStringLiteral("sent"), row.sent}});
    }
    return rows;
}

QVariantList TagLines::units() const
{
    QVariantList units;
    for (const auto &unit : m_sheet.units)
        units.append(QVariantMap{{QStringLiteral("orderProductId"), unit.orderProductId.value_or(QString())},
                                 {QStringLiteral("quantity"), unit.quantity.value_or(1)}});
    return units;
}
