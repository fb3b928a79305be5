/*
 * Works out what lines and orders cost, in whole cents, without changing either. line prices a
 * single line up to its own discount, orderDiscountShares distributes the order discount over the
 * lines, and unitsCost and order build on both. Shares fixed when units were paid are taken over
 * from the line, not computed anew.
 */
#include "domain/pricing.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace pricing {

Cents discountOf(const Discount &discount, Cents base)
{
    const Cents value = discount.fixedAmount ? *discount.fixedAmount
                      : discount.percentage  ? money::percentOf(base, discount.percent)
                                             : discount.amount;
    // A discount never exceeds its base or drops below 0: 500 cents off 300 gives 300, and a
    // negative base gives 0.
    return std::clamp<Cents>(value, 0, std::max<Cents>(base, 0));
}

Cents vatInside(Cents gross, int ratePercent)
{
    // The tax is contained in the gross price: 1190 cents at 19 percent hold 1190 * 19 / 119 =
    // 190.
    return Cents(std::llround(double(gross) * ratePercent / (100.0 + ratePercent)));
}

LinePrice line(const Restaurant &restaurant, const OrderLine &line)
{
    LinePrice price;
    const auto productIt = restaurant.products.constFind(line.productId);
    // A product missing from the catalogue prices at the defaults instead of failing; a missing
    // size does too, but keeps the VAT rate.
    if (productIt == restaurant.products.cend())
        return price;
    const Product &product = *productIt;
    price.vatPercent = product.vatPercent;
    const Size *size = product.size(line.sizeId);
    if (!size)
        return price;

    price.mainProduct = size->priceFor(line.orderTypeId);
    // The price of a weighed size is per weight unit: 1250 cents at 0.3 give 375. Modifiers are
    // added per unit and do not scale with the weight.
    const Cents base = size->isWeight ? Cents(std::llround(double(price.mainProduct) * line.weight.value_or(0)))
                                      : price.mainProduct;
    for (const auto &chosen : line.modifiers) {
        ModifierPrice modifierPrice;
        if (const Modifier *modifier = product.modifier(chosen.modifierId)) {
            const Qualifier *qualifier = chosen.qualifierId.isEmpty() ? nullptr : product.qualifier(chosen.qualifierId);
            const double factor = qualifier ? qualifier->priceFactor : 1.0;
            modifierPrice.unit = Cents(std::llround(double(modifier->price) * chosen.quantity * factor));
        }
        price.modifiersPerUnit += modifierPrice.unit;
        // An unknown modifier still gets an entry, so the list stays parallel to line.modifiers.
        price.modifiers.append(modifierPrice);
    }
    price.unitBeforeDiscount = base + price.modifiersPerUnit;
    const int units = line.live() ? line.quantity : 0;
    price.totalBeforeDiscount = price.unitBeforeDiscount * units;
    price.lineDiscount = line.discount ? discountOf(*line.discount, price.totalBeforeDiscount) : 0;
    price.total = price.totalBeforeDiscount - price.lineDiscount;
    return price;
}

QList<Cents> orderDiscountShares(const Restaurant &restaurant, const Order &order)
{
    QList<Cents> totals;
    Cents afterLine = 0;
    for (const auto &l : order.lines) {
        totals.append(line(restaurant, l).total);
        afterLine += totals.last();
    }
    const Cents discount = order.discount ? discountOf(*order.discount, afterLine) : 0;
    // Lines paid by units keep the share they were paid with; the rest goes over the others.
    QList<Cents> shares(order.lines.size(), 0);
    QList<Cents> weights;
    QList<qsizetype> spreadOver;
    Cents settled = 0;
    for (qsizetype i = 0; i < order.lines.size(); ++i) {
        if (const auto share = order.lines[i].settledOrderDiscount) {
            shares[i] = *share;
            settled += *share;
        } else {
            weights.append(totals[i]);
            spreadOver.append(i);
        }
    }
    // With a discount of 400 cents of which a paid line settled 100, the remaining 300 go over the
    // lines without a settled share.
    const QList<Cents> spread = money::spread(discount - settled, weights);
    for (qsizetype k = 0; k < spreadOver.size(); ++k)
        shares[spreadOver[k]] = spread[k];
    return shares;
}

Cents unitsCost(const Restaurant &restaurant, const Order &order, qsizetype lineIndex, int units)
{
    const OrderLine &l = order.lines[lineIndex];
    const Cents net = line(restaurant, l).total - orderDiscountShares(restaurant, order)[lineIndex];
    // Besides returning the exact sum for the full line, this keeps a quantity of 0 away from the
    // division below.
    if (units >= l.quantity)
        return net;
    // Each unit costs the line's price divided by its units, in whole cents; the cents left over
    // go with the last unit, so that the units add up to the line.
    const Cents each = net >= 0 ? net / l.quantity : -((-net + l.quantity - 1) / l.quantity);
    // A net of 1000 cents over 3 units makes 333 each, so 2 units cost 666 and the last one, paid
    // as a full line, 334. A negative net rounds downwards too: -100 over 3 gives -34.
    return each * units;
}

OrderTotals order(const Restaurant &restaurant, const Order &order)
{
    OrderTotals totals;
    QMap<int, Cents> grossByRate;
    QList<Cents> lineTotals;
    QList<int> lineRates;
    for (const auto &l : order.lines) {
        const LinePrice price = line(restaurant, l);
        totals.beforeDiscounts += price.totalBeforeDiscount;
        totals.afterLineDiscounts += price.total;
        lineTotals.append(price.total);
        lineRates.append(price.vatPercent);
    }
    totals.orderDiscount = order.discount ? discountOf(*order.discount, totals.afterLineDiscounts) : 0;
    totals.total = totals.afterLineDiscounts - totals.orderDiscount;
    const QList<Cents> shares = orderDiscountShares(restaurant, order);
    for (qsizetype i = 0; i < lineTotals.size(); ++i)
        grossByRate[lineRates[i]] += lineTotals[i] - shares[i];
    // VAT is rounded once per rate on the summed gross, not per line, so small rounding
    // differences do not pile up.
    for (auto it = grossByRate.cbegin(); it != grossByRate.cend(); ++it) {
        if (it.value() == 0)
            continue;
        const Cents vat = vatInside(it.value(), it.key());
        totals.vats.append({it.key(), vat});
        totals.vat += vat;
    }
    for (const auto &p : order.payments)
        if (!p.cancelled)
            totals.paid += p.amount;
    // Overpayment shows as 0 due. Tips do not count, since just the amounts of payments that are
    // not cancelled are summed.
    totals.remaining = std::max<Cents>(0, totals.total - totals.paid);
    return totals;
}

} // namespace pricing
