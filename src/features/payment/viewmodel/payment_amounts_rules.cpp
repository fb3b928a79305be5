/*
 * Turns keypad text, order lines and chosen units into exact sums for the payment screen. Doubles
 * from the models become Money on the way in, so adding and comparing are done in cents. The
 * keypad functions convert between digit text and Money, while partialSum and unitRows find a
 * chosen unit's line by id and price it through Money::unitsCost. Nothing here keeps state, and a
 * missing amount counts as zero.
 */
#include "features/payment/viewmodel/payment_amounts_rules.h"

#include "core/helpers/number_format.h"

#include <QHash>

#include <algorithm>

namespace payment_amounts {

namespace {

// A line cancelled on the back end keeps its record with this status and no units.
constexpr int cancelledLine = 4;

bool isDigitKey(const QString &key)
{
    return !key.isEmpty() && key.size() <= 2 && std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.isDigit(); });
}

// Leading zeros do not count: "0050" has two significant digits and "000" has none, so zeros typed
// first never use up the keypad's limit.
qsizetype significantDigits(const QString &text)
{
    qsizetype leading = 0;
    while (leading < text.size() && text[leading] == u'0')
        ++leading;
    return text.size() - leading;
}

Money money(const std::optional<double> &amount) { return Money::fromDouble(amount.value_or(0.0)); }

// A line's price less its share of the order discount: what all its units cost.
Money netOf(const OrderProductModel &line)
{
    return money(line.totalProductsPrice) - money(line.totalOrderDiscountAmount);
}

// A missing or zero quantity counts as one unit, since unitsCost splits the net by this number.
int quantityOf(const OrderProductModel &line) { return std::max(1, line.quantity.value_or(1)); }

// Null when the id is missing or no line has it. The pointer leads into `order`, so it is valid
// only while that order lives unchanged.
const OrderProductModel *lineById(const OrderModel &order, const std::optional<QString> &id)
{
    if (!id || !order.orderProducts)
        return nullptr;
    for (const auto &line : *order.orderProducts)
        if (line.id == id)
            return &line;
    return nullptr;
}

} // namespace

Money ofKeypadText(const QString &text)
{
    if (text.isEmpty())
        return Money();
    bool digitsOnly = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    // Up to 15 significant digits are read as whole cents without passing through a double: "1250"
    // gives 1250 cents, which is 12.50.
    if (digitsOnly && significantDigits(text) <= 15)
        return Money::fromCents(text.toLongLong());
    // A text that is not plain digits (none of ours types one): read as a number of cents.
    bool ok = false;
    const double cents = text.toDouble(&ok);
    if (!ok)
        return Money();
    return Money::fromDouble(cents / 100.0);
}

QString keypadText(Money amount)
{
    return amount.cents() > 0 ? QString::number(amount.cents()) : QStringLiteral("0");
}

QString pressKey(const QString &text, const QString &key, bool digitsDisabled)
{
    if (key == u"C")
        return QStringLiteral("0");
    if (key == u"back")
        return text.size() < 2 ? QStringLiteral("0") : text.left(text.size() - 1);
    if (!isDigitKey(key) || digitsDisabled)
        return text;
    const QString typed = text + key;
    // A key is taken whole or not at all: "12345678" with "00" would make ten significant digits,
    // so the text stays as it was.
    if (significantDigits(typed) > maxSignificantDigits)
        return text;
    return typed;
}

std::array<ShortcutKey, 3> shortcutKeys(bool isTip, bool allowChange, bool hideTotal, double total)
{
    using string_helper::formatCurrency;
    using string_helper::formatCurrencyNoDecimals;
    if (isTip) {
        return {ShortcutKey{formatCurrency(0.5), QStringLiteral("50"), false, true},
                ShortcutKey{formatCurrency(1.0), QStringLiteral("100"), false, true},
                ShortcutKey{formatCurrency(2.0), QStringLiteral("200"), false, true}};
    }
    // The label is a formatted sum and the value is keypad text in cents: a total of 23.40 sets
    // "2340".
    const ShortcutKey exactTotal = hideTotal ? ShortcutKey{formatCurrencyNoDecimals(20), QStringLiteral("2000"), false, true}
                                             : ShortcutKey{formatCurrency(total), keypadText(Money::fromDouble(total)), false, true};
    const ShortcutKey inert{QString(), QString(), true, false};
    if (!allowChange)
        return {exactTotal, inert, inert};
    return {exactTotal, ShortcutKey{formatCurrencyNoDecimals(50), QStringLiteral("5000"), false, true},
            ShortcutKey{formatCurrencyNoDecimals(100), QStringLiteral("10000"), false, true}};
}

Money tipPreset(Money total, int percent) { return total.percent(percent); }

Money change(Money tendered, Money total, Money tip)
{
    // With 50.00 handed over for 42.50 and a tip of 2.00, 44.50 is kept and 5.50 goes back.
    const Money kept = total + tip;
    return tendered > kept ? tendered - kept : Money();
}

bool isUnpaid(const OrderProductModel &line)
{
    const int status = line.orderProductStatus.value_or(0);
    return line.quantity.value_or(0) > 0 && status != cancelledLine && status != order_product_status::paid;
}

Money partialSum(const OrderModel &order, const std::vector<PartialOrderProductModel> &units)
{
    // Units per line, in the order the lines were first chosen.
    QHash<QString, int> chosen;
    QStringList lineIds;
    for (const auto &unit : units) {
        // A line that was found proves the unit's id is set, which the dereferences below rely on.
        if (!lineById(order, unit.orderProductId))
            continue;
        if (!chosen.contains(*unit.orderProductId))
            lineIds.append(*unit.orderProductId);
        chosen[*unit.orderProductId] += std::max(1, unit.quantity.value_or(1));
    }
    if (lineIds.isEmpty())
        return Money();

    Money sum;
    for (const auto &id : lineIds) {
        const OrderProductModel &line = *lineById(order, id);
        sum += netOf(line).unitsCost(chosen.value(id), quantityOf(line));
    }

    // The order's last units cost what is left due, never more.
    if (order.remainingPrice && *order.remainingPrice > 0) {
        const Money remaining = money(order.remainingPrice);
        // A line is covered when the units chosen reach its quantity. An unpaid line without an id
        // cannot be chosen, so it makes this false. Both units of a 10.00 line, with 10.01 left
        // due and nothing else unpaid, cost 10.01.
        bool everyUnpaidUnit = true;
        for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{}))
            if (isUnpaid(line) && (!line.id || chosen.value(*line.id) < line.quantity.value_or(0)))
                everyUnpaidUnit = false;
        if (everyUnpaidUnit || sum > remaining)
            sum = remaining;
    }
    return sum;
}

std::vector<std::optional<UnitRow>> unitRows(const OrderModel &order, const std::vector<PartialOrderProductModel> &units)
{
    std::vector<std::optional<UnitRow>> rows;
    rows.reserve(units.size());
    QHash<QString, int> listed;  // units of each line listed so far
    for (const auto &unit : units) {
        const OrderProductModel *line = lineById(order, unit.orderProductId);
        if (!line) {
            rows.push_back(std::nullopt);
            continue;
        }
        const int before = listed.value(*line->id);
        const int now = before + std::max(1, unit.quantity.value_or(1));
        listed[*line->id] = now;
        const Money net = netOf(*line);
        const int quantity = quantityOf(*line);
        // A unit adds the cost up to and including it less the cost before it, so the rows of a
        // fully chosen line add up to its net: 10.00 over three units gives 3.33, 3.33 and 3.34.
        rows.push_back(UnitRow{*line, net.unitsCost(now, quantity) - net.unitsCost(before, quantity)});
    }
    return rows;
}

double amountColumnWidth(double windowWidth)
{
    const double w = windowWidth;
    if (w > 820)
        return w / 4;
    if (w > 611)
        return w / 2;
    if (w > 610)
        return w - 120;
    if (w > 400)
        return w - 140;
    return w - 50;
}

Money amountDue(const QString &mode, const std::vector<OrderModel> &cart, const std::optional<TableModel> &table)
{
    // Takes the first sum above zero, or the last one as it is when none is. With 0 remaining, no
    // calculated price and a total of 18.40, the result is 18.40.
    const auto firstAbove0 = [](std::initializer_list<std::optional<double>> candidates) {
        Money last;
        for (const auto &candidate : candidates) {
            last = money(candidate);
            if (last > Money())
                return last;
        }
        return last;
    };
    if (mode == u"Takeaway") {
        if (cart.empty())
            return Money();
        const OrderModel &order = cart.front();
        return firstAbove0({order.remainingPrice, order.calculatedPrice, order.totalPrice});
    }
    if (mode == u"dineIn") {
        if (!table || !table->dineInOrder)
            return Money();
        return firstAbove0({table->dineInOrder->remainingPrice, table->dineInOrder->totalPrice});
    }
    return Money();
}

} // namespace payment_amounts
