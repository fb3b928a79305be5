/*
 * Reads discounts from takeaway orders and decides whether a user may give them.
 * fromTakeawayOrder() checks the values alone; whether the user has the right is a separate
 * question for checkAllowed(), which looks at the user's scope, ad-hoc right and list of types.
 * Percentages are held as 0 to 100 and amounts as cents.
 */
#include "domain/discounts.h"

#include "api/api_error.h"
#include "api/request_fields.h"
#include "core/helpers/json.h"

#include <cmath>

namespace discounts {

namespace {

// Allows for floating-point error: two values count as equal when they differ by less than 0.005.
bool sameAmount(double a, double b) { return std::fabs(a - b) < 0.005; }

double percentFromText(const QString &raw)
{
    QString text = raw.trimmed();
    // The sign has to be noted before it is removed, since it changes the meaning: "1%" is one
    // percent, while a bare "1" is the fraction 1, or one hundred percent.
    const bool hasPercentSign = text.contains(QLatin1Char('%'));
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        throw api_error::invalidField(QStringLiteral("TotalDiscountPercentage"));
    // "10%" is ten percent; a bare number up to 1 is a fraction ("0.1"), above 1 a percentage.
    if (hasPercentSign || value > 1)
        return value;
    return value * 100.0;
}

} // namespace

void checkAllowed(const User &user, const Discount &discount, Scope scope)
{
    const bool scopeAllowed = scope == Scope::wholeOrder ? user.discounts.onTotalOrder : user.discounts.onOrderProducts;
    if (!scopeAllowed)
        throw api_error::forbidden(QStringLiteral("DiscountNotAllowed"));
    if (discount.percentage && (discount.percent < 0 || discount.percent > 100))
        throw api_error::badRequest(QStringLiteral("InvalidDiscount"), QStringLiteral("DiscountPercentage"));
    // Comes after the scope and range checks, so neither a removal nor the ad-hoc right gets round
    // those.
    if (discount.isZero() || user.discounts.adHoc)
        return;
    for (const auto &type : user.discounts.types) {
        if (discount.percentage && type.type == 1 && sameAmount(type.amount, discount.percent))
            return;
        // The type's amount is in currency units and the discount's in cents: a type of 2.5
        // matches a discount of 250.
        if (!discount.percentage && type.type == 2 && sameAmount(type.amount * 100.0, double(discount.amount)))
            return;
    }
    throw api_error::badRequest(QStringLiteral("UnknownDiscount"));
}

std::optional<Discount> fromTakeawayOrder(const Json &order)
{
    if (!fields::flagOr(order, "HasTotalOrderDiscount", false))
        return std::nullopt;
    Discount discount;
    discount.percentage = fields::flagOr(order, "IsPercentageDiscount", false);
    if (discount.percentage) {
        discount.percent = percentFromText(fields::textOrEmpty(order, "TotalDiscountPercentage", 20));
        if (discount.percent > 100)
            throw api_error::badRequest(QStringLiteral("InvalidDiscount"), QStringLiteral("TotalDiscountPercentage"));
    } else {
        discount.amount = fields::optMoney(order, "TotalDiscountAmount").value_or(0);
    }
    // A discount of zero is reported as none, so callers get either a real discount or nullopt.
    if (discount.isZero())
        return std::nullopt;
    return discount;
}

Json listFor(const User &user)
{
    Json types = Json::array();
    for (const auto &t : user.discounts.types)
        types.push_back(Json{{"Id", t.id}, {"Text", t.text}, {"Amount", t.amount}, {"Type", t.type}});
    return Json{{"DiscountOnTotalOrder", user.discounts.onTotalOrder},
                {"DiscountOnOrderProducts", user.discounts.onOrderProducts},
                {"AdHocDiscount", user.discounts.adHoc},
                {"DiscountTypes", std::move(types)}};
}

} // namespace discounts
