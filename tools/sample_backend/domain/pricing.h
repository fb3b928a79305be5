#pragma once
// Every price the client shows comes from here. Prices include VAT; a weighed size is priced per
// kilogram; a modifier costs its price times its quantity times its qualifier's factor.
#include "domain/restaurant_state.h"

struct ModifierPrice {
    Cents unit = 0;  // per unit of the line
};

struct LinePrice {
    Cents mainProduct = 0;       // the size's price (per kilogram for a weighed size)
    Cents modifiersPerUnit = 0;
    Cents unitBeforeDiscount = 0;
    Cents totalBeforeDiscount = 0;
    Cents lineDiscount = 0;
    Cents total = 0;             // after the line's own discount
    QList<ModifierPrice> modifiers;
    int vatPercent = 0;
};

struct OrderTotals {
    Cents beforeDiscounts = 0;
    Cents afterLineDiscounts = 0;
    Cents orderDiscount = 0;
    Cents total = 0;
    Cents paid = 0;
    Cents remaining = 0;
    QList<std::pair<int, Cents>> vats;  // rate, VAT amount, by rising rate
    Cents vat = 0;
};

namespace pricing {

// The line as it stands; a cancelled line or one of quantity 0 costs nothing. Expects a line
// whose product and size exist (order_lines checks that before a line is stored).
LinePrice line(const Restaurant &restaurant, const OrderLine &line);

// The cents of the order discount each line takes: lines paid by units keep the share they were
// paid with, and the rest is spread over the other lines by their price (largest remainder).
QList<Cents> orderDiscountShares(const Restaurant &restaurant, const Order &order);

// What `units` of the line at `lineIndex` cost now: the line's price after its own discount and
// its share of the order discount, each unit in whole cents and the odd cents on the last unit.
// All the line's units cost the whole of it; fewer cost that many times the unit price.
Cents unitsCost(const Restaurant &restaurant, const Order &order, qsizetype lineIndex, int units);

OrderTotals order(const Restaurant &restaurant, const Order &order);

// The discount an order of `base` cents takes.
Cents discountOf(const Discount &discount, Cents base);

// The VAT inside `gross` cents at `ratePercent`.
Cents vatInside(Cents gross, int ratePercent);

} // namespace pricing
