/*
 * Holds the option rules as plain functions that get all their input as arguments, followed by the
 * QML object that calls them. That object unpacks the QVariants, takes the branch's lists and the
 * mode from the app store, and turns results into text or lists for QML. Lists and starting
 * positions are read from the same source on each call, so a position fits the list only while the
 * initial data stays the same; after a change, both must be fetched again.
 */
#include "features/product/viewmodel/product_options_rules.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/number_format.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "core/models/order/order_model.h"
#include "features/app/viewmodel/app_store.h"

namespace product_options {

std::optional<Money> chipPrice(const OrderProductModifiersModel &modifier)
{
    if (!modifier.finalPrice || *modifier.finalPrice == 0.0)
        return std::nullopt;
    // A factor of 0 counts as 1, so it leaves the price as it is instead of making the modifier
    // free.
    const double factor = modifier.qualifierPriceFactor.value_or(0.0) == 0.0 ? 1.0 : *modifier.qualifierPriceFactor;
    // A missing quantity counts as one. With a unit price of 1.50, quantity 2 and factor 0.5, the
    // units come to 3.00 and 50 percent of that gives 1.50.
    const Money units = Money::fromDouble(*modifier.finalPrice) * qint64(modifier.quantity.value_or(1));
    return units.percent(factor * 100.0);
}

std::vector<QualifiersModel> offeredQualifiers(const CatalogueProductModel &product)
{
    std::vector<QualifiersModel> offered;
    if (!product.qualifiers)
        return offered;
    for (const auto &qualifier : *product.qualifiers) {
        // Only an explicit mark removes a qualifier: deleted set to true, or active set to false.
        if (qualifier.deleted != true && qualifier.active != false)
            offered.push_back(qualifier);
    }
    return offered;
}

std::optional<QString> defaultOrderTypeId(const InitialDataModel *initialData, const QString &mode)
{
    // The empty string here and the none at the end mean different gaps in the data, but
    // startingOrderType() treats both as having no default.
    if (!initialData || !initialData->orderOrigins || initialData->orderOrigins->empty())
        return QString();
    const int origin = mode == app_mode::dineIn ? order_origin::dineIn : order_origin::takeaway;
    for (const auto &candidate : *initialData->orderOrigins) {
        // The first origin with the value decides, even if it carries no default itself.
        if (candidate.value == origin)
            return candidate.defaultOrderTypeId;
    }
    return std::nullopt;
}

int startingOrderType(const std::vector<OrderTypesModel> &types, const std::optional<QString> &lineOrderType,
                      const std::optional<QString> &defaultId)
{
    if (types.empty())
        return -1;
    const bool newLine = !lineOrderType || *lineOrderType == QLatin1String("-1");
    // The default is consulted for a new line alone. With types A, B, C and default C, a line of
    // "-1" gives 2 and a line of B gives 1; a line whose type is not listed gives 0.
    const std::optional<QString> wanted = newLine ? defaultId : lineOrderType;
    if (wanted && !wanted->isEmpty()) {
        for (size_t i = 0; i < types.size(); ++i) {
            // `wanted` holds a value here, so an entry without an id cannot match.
            if (types[i].id == wanted)
                return int(i);
        }
    }
    return 0;
}

int startingPlateOrder(const std::vector<PlateOrdersModel> &courses, const std::optional<int> &linePlateOrder)
{
    if (courses.empty())
        return -1;
    // Without this check, a line with no course would match a course that has no number.
    if (linePlateOrder) {
        for (size_t i = 0; i < courses.size(); ++i) {
            if (courses[i].value == linePlateOrder)
                return int(i);
        }
    }
    return 0;
}

int quantityFromText(const QString &text)
{
    bool whole = false;
    const int value = text.toInt(&whole);
    // "12" gives 12, while "0", "-3", "2.5", empty text and a number too large for int all give 1.
    return whole && value >= 2 ? value : 1;
}

} // namespace product_options

namespace {

// The pointer is borrowed from the app store and null until there is initial data; use it within
// the call and do not keep it.
const InitialDataModel *initialData()
{
    const auto &data = Locator::get<AppViewModel>().initialData();
    return data ? &*data : nullptr;
}

const std::vector<OrderTypesModel> &orderTypeList()
{
    // The function returns a reference, so the empty fallback must outlive the call; hence the
    // static.
    static const std::vector<OrderTypesModel> none;
    const InitialDataModel *data = initialData();
    return data && data->orderTypes ? *data->orderTypes : none;
}

const std::vector<PlateOrdersModel> &courseList()
{
    static const std::vector<PlateOrdersModel> none;
    const InitialDataModel *data = initialData();
    return data && data->plateOrders ? *data->plateOrders : none;
}

std::optional<QString> optionalText(const QVariant &value)
{
    // QML's undefined and null both become none here, not an empty string, which would count as a
    // line's own order type.
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

ProductOptions::ProductOptions(QObject *parent) : QObject(parent) {}

QString ProductOptions::chipPrice(const QVariant &modifier) const
{
    // The check keeps a value of another type from being read as a default-constructed modifier.
    if (!modifier.canConvert<OrderProductModifiersModel>())
        return QString();
    const auto price = product_options::chipPrice(modifier.value<OrderProductModifiersModel>());
    return price ? string_helper::formatCurrency(*price) : QString();
}

QString ProductOptions::modifierPriceLine(const QVariant &modifier) const
{
    // A value of the wrong type and a price of 0 both give the single blank, so a caller cannot
    // test for empty text to detect a missing price.
    if (!modifier.canConvert<ModifiersModel>())
        return QStringLiteral(" ");
    const double price = modifier.value<ModifiersModel>().price;
    return price == 0.0 ? QStringLiteral(" ") : QStringLiteral("+ ") + string_helper::formatCurrency(price);
}

QVariantList ProductOptions::offeredQualifiers(const QVariant &product) const
{
    QVariantList offered;
    if (!product.canConvert<CatalogueProductModel>())
        return offered;
    for (const auto &qualifier : product_options::offeredQualifiers(product.value<CatalogueProductModel>()))
        offered.append(QVariant::fromValue(qualifier));
    return offered;
}

QVariantList ProductOptions::orderTypes() const
{
    QVariantList choices;
    // Every type is listed, even one without an id or a text: leaving one out would shift the
    // positions startingOrderType() returns.
    for (const auto &type : orderTypeList()) {
        choices.append(QVariantMap{{QStringLiteral("id"), type.id.value_or(QString())},
                                   {QStringLiteral("name"), string_helper::getLangText(type.text.value_or(LanguageTexts{}))}});
    }
    return choices;
}

int ProductOptions::startingOrderType(const QVariant &lineOrderType) const
{
    // The mode is read at the time of the call, so the default follows the current mode.
    return product_options::startingOrderType(
        orderTypeList(), optionalText(lineOrderType),
        product_options::defaultOrderTypeId(initialData(), Locator::get<AppViewModel>().mode()));
}

QVariantList ProductOptions::plateOrders() const
{
    QVariantList choices;
    for (const auto &course : courseList()) {
        // A course without a number is listed as 0 and keeps its place, so positions still fit
        // startingPlateOrder().
        choices.append(QVariantMap{{QStringLiteral("value"), course.value.value_or(0)},
                                   {QStringLiteral("name"), string_helper::getLangText(course.text.value_or(LanguageTexts{}))}});
    }
    return choices;
}

int ProductOptions::startingPlateOrder(const QVariant &linePlateOrder) const
{
    // Undefined or null means no course; text that is not a number converts to 0 and is then
    // looked up as course number 0.
    const std::optional<int> line =
        linePlateOrder.isValid() && !linePlateOrder.isNull() ? std::optional(linePlateOrder.toInt()) : std::nullopt;
    return product_options::startingPlateOrder(courseList(), line);
}

int ProductOptions::quantityFromText(const QString &text) const { return product_options::quantityFromText(text); }
