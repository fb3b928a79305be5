/*
 * Works out what an order line's tile shows. The rules are free functions over typed records, and
 * an absent field falls back to an empty text or a default. The QML class at the end unpacks its
 * QVariants into those records, turns undefined or null into an absent value, and calls the rule
 * of the same name. Its catalogue lookup and the two picker lists have no such rule: they read the
 * stores through the Locator.
 */
#include "features/order/viewmodel/order_line_display_rules.h"

#include "core/helpers/number_format.h"
#include "core/helpers/record_text.h"
#include "core/models/product_categories/catalogue_product_model.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"

namespace order_line_display {

namespace {

// Modes are compared exactly, case included, so these spellings must stay equal to the mode values
// the callers pass.
const QString takeawayMode = QStringLiteral("Takeaway");
const QString dineInMode = QStringLiteral("dineIn");

// Takes the first entry whatever its language; a missing list, an empty list and an entry without
// text all give an empty string.
QString firstText(const std::optional<TextList> &texts)
{
    return texts && !texts->empty() ? texts->front().text.value_or(QString()) : QString();
}

} // namespace

double quantityFontSize(const QString &quantityText)
{
    // Goes by the number of characters, not the value: "100" gets 16.5 and "12" gets 18.
    switch (quantityText.size()) {
    case 4: return 14;
    case 3: return 16.5;
    default: return 18;
    }
}

QString quantityText(const OrderProductModel &line) { return line.quantity ? QString::number(*line.quantity) : QString(); }

int density(const OrderProductModel &line)
{
    // Comments count as soon as the field is set, whereas the modifier list and the tag must also
    // be non-empty.
    const bool extras = line.comments || (line.orderProductModifiers && !line.orderProductModifiers->empty())
                        || !line.tagText.value_or(QString()).isEmpty();
    return extras ? 3 : 0;
}

double opacity(bool selectMode, bool selected, const OrderProductModel &line)
{
    if (!selectMode)
        return 1.0;
    // A selected line without a status is not equal to paid, so it stays fully opaque.
    return selected && line.orderProductStatus != order_product_status::paid ? 1.0 : 0.3;
}

bool showsPrice(const OrderProductModel &line, const QString &mode, const std::optional<QString> &pricingCartId)
{
    if (mode == dineInMode)
        return true;
    // The absent id is tested first: while nothing is being priced, each cart line shows its
    // price, one without a cartId included.
    if (mode == takeawayMode)
        return !pricingCartId || line.cartId != pricingCartId;
    return false;
}

QString priceText(const OrderProductModel &line, const QString &mode, double ownPrice)
{
    // The mode is tested before the status, so a takeaway line shows the tile's quote whatever its
    // state.
    if (mode == takeawayMode)
        return string_helper::formatCurrency(ownPrice);
    if (line.orderProductStatus == order_product_status::newLine)
        return string_helper::formatCurrency(line.tmpPrice.value_or(0));
    return line.totalProductsPrice ? string_helper::formatCurrency(*line.totalProductsPrice) : QString();
}

QString priceBeforeDiscountText(const OrderProductModel &line, const QString &mode)
{
    // Only a real reduction shows: 12 before and 10 now gives the text for 12, while 10 and 10
    // gives none. Both totals must be present before they are dereferenced.
    if (mode != dineInMode || !line.totalProductsPriceBeforeDiscount || !line.totalProductsPrice
        || *line.totalProductsPriceBeforeDiscount <= *line.totalProductsPrice)
        return QString();
    return string_helper::formatCurrency(*line.totalProductsPriceBeforeDiscount);
}

// Builds the groups first and punctuates them afterwards. A modifier "Cheese" with qualifier
// "Extra" and quantity 2, followed by a plain "Onion", gives "Extra Cheese(2)," and "Onion".
QStringList modifierGroups(const OrderProductModel &line)
{
    QStringList groups;
    if (!line.orderProductModifiers)
        return groups;
    for (const auto &modifier : *line.orderProductModifiers) {
        const QString name = firstText(modifier.modifierText);
        if (name.isEmpty())
            continue;
        QString group = name;
        // The qualifier's text is used only when its id is set; with an id but no text the group
        // stays the bare name.
        if (!modifier.qualifierId.value_or(QString()).isEmpty()) {
            const QString qualifier = firstText(modifier.qualifierText);
            if (!qualifier.isEmpty())
                group = qualifier + QLatin1Char(' ') + name;
        }
        // A missing quantity counts as 1 and fails the test, so the dereference below is reached
        // only when there is a value.
        if (modifier.quantity.value_or(1) > 1)
            group += QStringLiteral("(%1)").arg(*modifier.quantity);
        groups.append(group);
    }
    // Commas need a pass of their own: nameless modifiers are skipped above, so only the finished
    // list tells which group is last. With no group or a single one, the loop does not run.
    for (qsizetype i = 0; i + 1 < groups.size(); ++i)
        groups[i] += QLatin1Char(',');
    return groups;
}

QString orderTypeName(const OrderProductModel &line, const std::optional<InitialDataModel> &initialData)
{
    // A line without an order type must stop here: two empty optionals compare equal, so it would
    // otherwise match a branch type that has no id.
    if (!line.orderTypeId || !initialData || !initialData->orderTypes)
        return QString();
    for (const auto &type : *initialData->orderTypes) {
        if (type.id == line.orderTypeId)
            return string_helper::getLangText(type.text.value_or(LanguageTexts{}));
    }
    return QString();
}

} // namespace order_line_display

namespace {

// QVariant::value gives a default-constructed line when the value cannot be converted, so the
// wrappers below need no check of their own.
OrderProductModel lineOf(const QVariant &value) { return value.value<OrderProductModel>(); }

} // namespace

OrderLineDisplay::OrderLineDisplay(QObject *parent) : QObject(parent) {}

double OrderLineDisplay::quantityFontSize(const QVariant &line) const
{
    return order_line_display::quantityFontSize(order_line_display::quantityText(lineOf(line)));
}

QString OrderLineDisplay::quantityText(const QVariant &line) const { return order_line_display::quantityText(lineOf(line)); }

int OrderLineDisplay::density(const QVariant &line) const { return order_line_display::density(lineOf(line)); }

double OrderLineDisplay::opacity(bool selectMode, bool selected, const QVariant &line) const
{
    return order_line_display::opacity(selectMode, selected, lineOf(line));
}

bool OrderLineDisplay::showsPrice(const QVariant &line, const QString &mode, const QVariant &pricingCartId) const
{
    // Undefined and null from QML both mean that no line is being priced; they must become
    // nullopt, because toString would turn them into an empty id that counts as present.
    const bool pricing = pricingCartId.isValid() && !pricingCartId.isNull();
    return order_line_display::showsPrice(lineOf(line), mode, pricing ? std::optional(pricingCartId.toString()) : std::nullopt);
}

QString OrderLineDisplay::priceText(const QVariant &line, const QString &mode, double ownPrice) const
{
    return order_line_display::priceText(lineOf(line), mode, ownPrice);
}

QString OrderLineDisplay::priceBeforeDiscountText(const QVariant &line, const QString &mode) const
{
    return order_line_display::priceBeforeDiscountText(lineOf(line), mode);
}

QStringList OrderLineDisplay::modifierGroups(const QVariant &line) const { return order_line_display::modifierGroups(lineOf(line)); }

QString OrderLineDisplay::orderTypeName(const QVariant &line, const QVariant &initialData) const
{
    // Initial data that is unset or of another type is passed on as absent, which gives an empty
    // name.
    const bool loaded = initialData.canConvert<InitialDataModel>() && initialData.isValid() && !initialData.isNull();
    return order_line_display::orderTypeName(lineOf(line), loaded ? std::optional(initialData.value<InitialDataModel>()) : std::nullopt);
}

QVariant OrderLineDisplay::product(const QVariant &productId, const QVariant &) const
{
    if (!productId.isValid() || productId.isNull())
        return {};
    // Through the catalogue's index of ids: a long order must not scan the catalogue per line.
    const CatalogueProductModel *found = Locator::get<ProductCategoryViewModel>().productById(productId.toString());
    // The record is copied into the QVariant, so QML holds no pointer into the catalogue; an
    // unknown id gives undefined.
    return found ? QVariant::fromValue(*found) : QVariant();
}

QString OrderLineDisplay::firstProductText(const QVariant &product) const
{
    if (!product.canConvert<CatalogueProductModel>())
        return QString();
    const CatalogueProductModel record = product.value<CatalogueProductModel>();
    return record.text && !record.text->empty() ? record.text->front().text.value_or(QString()) : QString();
}

QVariantList OrderLineDisplay::plateOrderChoices() const
{
    QVariantList choices;
    const auto &data = Locator::get<AppViewModel>().initialData();
    // The fallback is a temporary vector, so the whole expression yields a vector by value, which
    // the range-for keeps alive until the loop ends. Without data or courses it is empty, and so
    // is the result.
    for (const auto &course : data && data->plateOrders ? *data->plateOrders : std::vector<PlateOrdersModel>{}) {
        choices.append(QVariantMap{{QStringLiteral("value"), course.value ? QVariant(*course.value) : QVariant()},
                                   {QStringLiteral("name"), string_helper::getLangText(course.text.value_or(LanguageTexts{}))}});
    }
    return choices;
}

QVariantList OrderLineDisplay::orderTypeChoices() const
{
    QVariantList choices;
    const auto &data = Locator::get<AppViewModel>().initialData();
    for (const auto &type : data && data->orderTypes ? *data->orderTypes : std::vector<OrderTypesModel>{}) {
        // Here the name is the first text, not the one getLangText picks for orderTypeName and
        // plateOrderChoices. A type without texts keeps its row, with an empty name.
        const LanguageTexts texts = type.text.value_or(LanguageTexts{});
        choices.append(QVariantMap{{QStringLiteral("id"), type.id ? QVariant(*type.id) : QVariant()},
                                   {QStringLiteral("name"), texts.empty() ? QString() : texts.front().text.value_or(QString())}});
    }
    return choices;
}
