/*
 * Finds entries of the in-memory restaurant by id or value and hands out new ids. The lookups scan
 * their list from the front and return a pointer to the first match, or null when there is none;
 * the pointer must not be kept across a change to that list.
 */
#include "domain/restaurant_state.h"

#include <algorithm>

const Size *Product::size(const QString &sizeId) const
{
    for (const auto &s : sizes)
        if (s.id == sizeId)
            return &s;
    return nullptr;
}

const Modifier *Product::modifier(const QString &modifierId) const
{
    for (const auto &m : modifiers)
        if (m.id == modifierId)
            return &m;
    return nullptr;
}

const Qualifier *Product::qualifier(const QString &qualifierId) const
{
    for (const auto &q : qualifiers)
        if (q.id == qualifierId)
            return &q;
    return nullptr;
}

bool Product::soldByWeightOnly() const
{
    // all_of is true for an empty list, so without the first test a product with no sizes would
    // count as sold by weight.
    return !sizes.isEmpty() && std::all_of(sizes.begin(), sizes.end(), [](const Size &s) { return s.isWeight; });
}

OrderLine *Order::line(const QString &lineId)
{
    // Going through the list by non-const reference detaches it when it is shared, so edits made
    // through the result do not reach copies of the order.
    for (auto &l : lines)
        if (l.id == lineId)
            return &l;
    return nullptr;
}

const OrderLine *Order::line(const QString &lineId) const
{
    for (const auto &l : lines)
        if (l.id == lineId)
            return &l;
    return nullptr;
}

const Language *Restaurant::language(int id) const
{
    for (const auto &l : languages)
        if (l.id == id)
            return &l;
    return nullptr;
}

const OrderType *Restaurant::orderType(const QString &id) const
{
    for (const auto &t : orderTypes)
        if (t.id == id)
            return &t;
    return nullptr;
}

const OrderOrigin *Restaurant::orderOrigin(int value) const
{
    for (const auto &o : orderOrigins)
        if (o.value == value)
            return &o;
    return nullptr;
}

const PaymentType *Restaurant::paymentType(const QString &id) const
{
    for (const auto &t : paymentTypes)
        if (t.id == id)
            return &t;
    return nullptr;
}

// Matches terminalId, not the terminal's own id.
Terminal *Restaurant::terminal(const QString &terminalId)
{
    for (auto &t : terminals)
        if (t.terminalId == terminalId)
            return &t;
    return nullptr;
}

const TableCategory *Restaurant::tableCategory(const QString &id) const
{
    for (const auto &c : tableCategories)
        if (c.id == id)
            return &c;
    return nullptr;
}

const ProductCategory *Restaurant::productCategory(const QString &id) const
{
    for (const auto &c : productCategories)
        if (c.id == id)
            return &c;
    return nullptr;
}

QString Restaurant::defaultOrderType(int orderOrigin) const
{
    // An unknown origin, or one that names no default, falls back to the first order type; with no
    // order types the result is "".
    if (const auto *o = this->orderOrigin(orderOrigin); o && !o->defaultOrderTypeId.isEmpty())
        return o->defaultOrderTypeId;
    return orderTypes.isEmpty() ? QString() : orderTypes.first().id;
}

// Raises the caller's counter before using it: prefix "r" with the counter at 90000 gives
// "r-90001".
QString Restaurant::nextId(const char *prefix, int &counter)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(++counter);
}
