/*
 * Holds the rules of the gram keypad and the dialog actions built on them. The functions in the
 * namespace are pure: they take the keypad text, the product and the size id, and keep nothing
 * between calls. The QML object unpacks its variants, asks these functions, and for ADD hands the
 * weight to the product being configured, the takeaway cart or the order. The text itself stays
 * with the caller, which passes it in and takes the new one back.
 */
#include "features/product_categories/viewmodel/weight_entry_state.h"

#include "core/helpers/async.h"
#include "core/helpers/number_format.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/add_target_rules.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

namespace {
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
} // namespace

namespace weight_entry {

namespace {

// Counts the characters after the leading zeros without checking that they are digits: "0250"
// gives 3 and "000" gives 0.
int significantDigits(const QString &amount)
{
    qsizetype start = 0;
    while (start < amount.size() && amount.at(start) == QLatin1Char('0'))
        ++start;
    return int(amount.size() - start);
}

// An undefined or null value from QML becomes none.
std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

QString pressKey(const QString &amount, const QString &key)
{
    // A preset replaces whatever was typed instead of appending to it.
    if (key == QLatin1String("1/4"))
        return QStringLiteral("250");
    if (key == QLatin1String("1/2"))
        return QStringLiteral("500");
    if (key == QLatin1String("1/1"))
        return QStringLiteral("1000");
    if (key == QLatin1String("C"))
        return QStringLiteral("0");
    // "0250" becomes "025", and "5" becomes "0", so the text does not run empty.
    if (key == QLatin1String("back"))
        return amount.size() < 2 ? QStringLiteral("0") : amount.left(amount.size() - 1);
    static const QStringList digits = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                       QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("00")};
    if (!digits.contains(key))
        return amount;
    const QString next = amount + key;
    // A key is taken whole or not at all: "00" after "1234" would make six significant digits, so
    // the text stays "1234". Leading zeros are free, so "00" after "0" gives "000".
    return significantDigits(next) > maxDigits ? amount : next;
}

std::optional<int> grams(const QString &amount)
{
    // The length test comes first because it also bounds the number to 99999, which keeps toInt()
    // below from overflowing.
    if (amount.isEmpty() || significantDigits(amount) > maxDigits)
        return std::nullopt;
    for (const QChar c : amount) {
        // isDigit() also accepts digits of other scripts; the upper bound leaves only "0" to "9".
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    }
    return amount.toInt();
}

// Text that does not read as grams counts as 0 kg; "0250" gives 0.25.
double kilograms(const QString &amount) { return grams(amount).value_or(0) / 1000.0; }

// The result points into `product`, so it is valid only as long as that object. A size whose
// weight flag is absent does not count as weighed.
const SizeModel *firstWeighedSize(const CatalogueProductModel &product)
{
    if (!product.sizes)
        return nullptr;
    for (const auto &size : *product.sizes) {
        if (size.isWeight == true)
            return &size;
    }
    return nullptr;
}

const SizeModel *sizeOf(const CatalogueProductModel &product, const std::optional<QString> &sizeId)
{
    // The test of `sizeId` matters: two empty optionals compare equal, so without it a missing
    // choice would match a size that has no id.
    if (!product.sizes || !sizeId)
        return nullptr;
    for (const auto &size : *product.sizes) {
        if (size.productSizeId == sizeId)
            return &size;
    }
    return nullptr;
}

QString unit(const CatalogueProductModel &product)
{
    const SizeModel *weighed = firstWeighedSize(product);
    if (!weighed || !weighed->sizeText || weighed->sizeText->empty())
        return QString();
    return weighed->sizeText->front().abbreviation.value_or(QString());
}

bool canAdd(bool standalone, const CatalogueProductModel &product, const std::optional<QString> &sizeId,
            const QString &amount)
{
    // Unreadable text and a zero amount such as "000" both end up as no weight.
    const bool weighed = grams(amount).value_or(0) > 0;
    if (!standalone)
        return weighed;
    const SizeModel *size = sizeOf(product, sizeId);
    if (!size)
        return false;
    // A size without a weight flag is treated as a plain one, so the keypad text is ignored for
    // it.
    return size->isWeight == true ? weighed : true;
}

// None has two meanings here: ADD is not allowed, or the chosen size is plain. A caller has to ask
// canAdd() first to tell them apart.
std::optional<double> weightToSend(bool standalone, const CatalogueProductModel &product,
                                   const std::optional<QString> &sizeId, const QString &amount)
{
    if (!canAdd(standalone, product, sizeId, amount))
        return std::nullopt;
    if (standalone) {
        const SizeModel *size = sizeOf(product, sizeId);
        if (!size || size->isWeight != true)
            return std::nullopt;
    }
    return kilograms(amount);
}

} // namespace weight_entry

WeightEntry::WeightEntry(QObject *parent) : QObject(parent) {}

QString WeightEntry::pressKey(const QString &amount, const QString &key) const { return weight_entry::pressKey(amount, key); }

QString WeightEntry::weightText(const QString &amount) const
{
    return string_helper::formatNumber(weight_entry::kilograms(amount));
}

QString WeightEntry::unit(const QVariant &item) const
{
    return item.canConvert<CatalogueProductModel>() ? weight_entry::unit(item.value<CatalogueProductModel>()) : QString();
}

bool WeightEntry::canAdd(bool standalone, const QVariant &item, const QVariant &sizeId, const QString &amount) const
{
    if (!item.canConvert<CatalogueProductModel>())
        return false;
    return weight_entry::canAdd(standalone, item.value<CatalogueProductModel>(), weight_entry::optionalText(sizeId), amount);
}

QVariant WeightEntry::startingSize(const QVariant &item) const
{
    if (!item.canConvert<CatalogueProductModel>())
        return {};
    const auto product = item.value<CatalogueProductModel>();
    // With several sizes, or a single one without an id, nothing is preselected, and canAdd()
    // refuses the standalone dialog until a size is chosen.
    if (product.sizes && product.sizes->size() == 1 && product.sizes->front().productSizeId)
        return *product.sizes->front().productSizeId;
    return {};
}

bool WeightEntry::isWeighedSize(const QVariant &item, const QVariant &sizeId) const
{
    if (!item.canConvert<CatalogueProductModel>())
        return false;
    const SizeModel *size = weight_entry::sizeOf(item.value<CatalogueProductModel>(), weight_entry::optionalText(sizeId));
    return size && size->isWeight == true;
}

void WeightEntry::add(bool standalone, const QVariant &item, const QVariant &sizeId, const QString &amount) const
{
    if (!item.canConvert<CatalogueProductModel>())
        return;
    const auto product = item.value<CatalogueProductModel>();
    const std::optional<QString> size = weight_entry::optionalText(sizeId);
    // The rule is checked again here, so the call does nothing when ADD is not on offer, whatever
    // state the button was in.
    if (!weight_entry::canAdd(standalone, product, size, amount))
        return;
    const std::optional<double> weight = weight_entry::weightToSend(standalone, product, size, amount);
    if (!standalone) {
        // Past the check above, the embedded case has a weight, so the fallback of 0 is not
        // reached. The size id plays no part here.
        startDetached(Locator::get<ProductViewModel>().updateWeight(weight.value_or(0)));
        return;
    }
    const QString productId = product.id.value_or(QString());
    auto &orders = Locator::get<OrderViewModel>();
    // For a plain size `weight` is none and is passed on as none, not as 0.
    if (order_add::toTakeawayCart(Locator::get<AppViewModel>().mode()))
        startDetached(takeawayCart().quickAddToTakeawayCart(productId, size, weight));
    else
        startDetached(orders.quickAddToCart(productId, size, weight));
}
