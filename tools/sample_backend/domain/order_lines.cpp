/*
 * Turns the lines of a request into changes on an order's stored lines. merge parses all elements
 * first, then matches them one by one against the order: a match goes through changeStoredLine,
 * where status and flow decide what may change, and the rest become new lines filled by
 * resolveContent from the catalogue. readDetached takes the same parse and resolveContent path but
 * stores nothing, and splitOff divides a stored line in two. Refusals are thrown as API errors,
 * and the restaurant's line counter supplies the ids of new and split lines.
 */
#include "domain/order_lines.h"

#include "api/api_error.h"
#include "api/request_fields.h"
#include "core/helpers/json.h"
#include "domain/clock.h"
#include "domain/pricing.h"

#include <QSet>
#include <QUuid>

#include <cmath>

namespace order_lines {

namespace {

// Caps the elements of one request, not the lines an order may gather over several requests.
constexpr int maxLines = 200;
constexpr int maxQuantity = 999;
constexpr double maxWeightKg = 100.0;

// One element as sent, before the catalogue is consulted. The optionals let later steps tell a
// field that was not sent from one with a value: without a size the product's first one is taken,
// while an unknown size is refused.
struct Incoming {
    std::optional<QString> id;
    std::optional<QString> cartId;
    std::optional<QString> tempCartId;
    std::optional<int> status;
    std::optional<QString> productId;
    std::optional<QString> sizeId;
    int quantity = 1;
    std::optional<double> weight;
    std::optional<QString> orderTypeId;
    QString comments;
    QString tagText;
    std::optional<QString> dtInitial;
    std::optional<int> plateOrder;
    QList<LineModifier> modifiers;
};

// Checks only shapes, lengths and ranges. Whether the ids exist is left to findLine,
// resolveContent and relabel.
Incoming parse(const Json &value)
{
    const Json &line = fields::object(value, QStringLiteral("OrderProducts"));
    Incoming in;
    in.id = fields::optText(line, "Id", 64);
    in.cartId = fields::optText(line, "CartId", 64);
    in.tempCartId = fields::optText(line, "TempCartId", 64);
    if (const auto status = fields::optInteger(line, "OrderProductStatus", 0, 9))
        in.status = int(*status);
    in.productId = fields::optText(line, "ProductId", 64);
    in.sizeId = fields::optText(line, "ProductSizeId", 64);
    // A missing quantity counts as 1, while an explicit 0 is let through because it takes the line
    // out.
    in.quantity = int(fields::optInteger(line, "Quantity", 0, maxQuantity).value_or(1));
    in.weight = fields::optNumber(line, "Weight", 0, maxWeightKg);
    in.orderTypeId = fields::optText(line, "OrderTypeId", 64);
    in.comments = fields::textOrEmpty(line, "Comments", 500);
    in.tagText = fields::textOrEmpty(line, "TagText", 100);
    in.dtInitial = fields::optText(line, "DtInitial", 40);
    if (!in.dtInitial)
        in.dtInitial = fields::optText(line, "DTInitial", 40);
    if (const Json *data = fields::optObject(line, "DineInOrderProductData"))
        if (auto plate = fields::optInteger(*data, "PlateOrder", 0, 99))
            in.plateOrder = int(*plate);
    if (const Json *modifiers = fields::optArray(line, "OrderProductModifiers")) {
        if (modifiers->size() > 50)
            throw api_error::badRequest(QStringLiteral("TooManyItems"), QStringLiteral("OrderProductModifiers"));
        for (const auto &m : *modifiers) {
            const Json &modifier = fields::object(m, QStringLiteral("OrderProductModifiers"));
            LineModifier chosen;
            chosen.modifierId = fields::text(modifier, "ModifierId", 64);
            chosen.quantity = int(fields::optInteger(modifier, "Quantity", 1, 20).value_or(1));
            chosen.qualifierId = fields::textOrEmpty(modifier, "QualifierId", 64);
            in.modifiers.append(chosen);
        }
    }
    return in;
}

// The content of a new (or changed held) line, checked against the catalogue.
void resolveContent(const Restaurant &r, const Incoming &in, int orderOrigin, OrderLine &line, const QDateTime &now)
{
    // All checks come before the first write to `line`, so a refused element leaves the content of
    // a stored held line as it was.
    if (!in.productId || in.productId->isEmpty())
        throw api_error::missingField(QStringLiteral("ProductId"));
    const auto productIt = r.products.constFind(*in.productId);
    if (productIt == r.products.cend())
        throw api_error::unknown(QStringLiteral("Product"), QStringLiteral("ProductId"));
    const Product &product = *productIt;
    // No size, or an empty one, picks the product's first size. An id the product lacks gives
    // null, as does a product without sizes, and both are refused below.
    const Size *size = in.sizeId && !in.sizeId->isEmpty() ? product.size(*in.sizeId)
                                                          : (product.sizes.isEmpty() ? nullptr : &product.sizes.first());
    if (!size)
        throw api_error::unknown(QStringLiteral("ProductSize"), QStringLiteral("ProductSizeId"));

    // A missing weight counts as 0, so a weighed size needs more than 0, and a size sold by the
    // piece tolerates an explicit 0 but not 0.3.
    const double weight = in.weight.value_or(0);
    if (size->isWeight && weight <= 0)
        throw api_error::badRequest(QStringLiteral("WeightRequired"), QStringLiteral("Weight"));
    if (!size->isWeight && weight > 0)
        throw api_error::badRequest(QStringLiteral("WeightNotAllowed"), QStringLiteral("Weight"));

    QString orderTypeId = in.orderTypeId.value_or(QString());
    if (orderTypeId.isEmpty())
        orderTypeId = r.defaultOrderType(orderOrigin);
    if (!r.orderType(orderTypeId))
        throw api_error::unknown(QStringLiteral("OrderType"), QStringLiteral("OrderTypeId"));
    if (in.plateOrder && !r.plateOrders.contains(*in.plateOrder))
        throw api_error::unknown(QStringLiteral("PlateOrder"), QStringLiteral("PlateOrder"));
    for (const auto &chosen : in.modifiers) {
        if (!product.modifier(chosen.modifierId))
            throw api_error::unknown(QStringLiteral("Modifier"), QStringLiteral("ModifierId"));
        if (!chosen.qualifierId.isEmpty() && !product.qualifier(chosen.qualifierId))
            throw api_error::unknown(QStringLiteral("Qualifier"), QStringLiteral("QualifierId"));
    }

    // Id, cart id, quantity and status are left to the callers, so a stored line keeps its
    // identity when its content is replaced.
    line.productId = product.id;
    line.sizeId = size->id;
    line.weight = size->isWeight ? std::optional<double>(weight) : std::nullopt;
    line.orderTypeId = orderTypeId;
    line.plateOrder = in.plateOrder;
    line.modifiers = in.modifiers;
    line.comments = in.comments;
    line.tagText = in.tagText;
    // An absent stamp, or one that normalize turns into empty text, is replaced by the current
    // time.
    const QString stamp = in.dtInitial ? clock_text::normalize(*in.dtInitial) : QString();
    line.dtInitial = stamp.isEmpty() ? clock_text::format(now) : stamp;
    if (in.tempCartId)
        line.tempCartId = *in.tempCartId;
}

// A sent line that the client sends back as new (state 0) after an edit of several lines at once
// takes the course, order type and tag it carries; what it is (product, size, extras) stays.
void relabel(const Restaurant &r, const Incoming &in, OrderLine &line)
{
    // The product may be repeated but not swapped. Size, weight and modifiers of the element are
    // not read here, so they cannot alter a sent line.
    if (in.productId && !in.productId->isEmpty() && *in.productId != line.productId)
        throw api_error::badRequest(QStringLiteral("OrderProductChanged"), QStringLiteral("ProductId"));
    const QString orderTypeId = in.orderTypeId.value_or(QString());
    if (!orderTypeId.isEmpty() && !r.orderType(orderTypeId))
        throw api_error::unknown(QStringLiteral("OrderType"), QStringLiteral("OrderTypeId"));
    if (in.plateOrder && !r.plateOrders.contains(*in.plateOrder))
        throw api_error::unknown(QStringLiteral("PlateOrder"), QStringLiteral("PlateOrder"));
    if (!orderTypeId.isEmpty())
        line.orderTypeId = orderTypeId;
    // Unlike the order type, which stays when absent, these two are overwritten even when the
    // element lacks them, so leaving them out clears them.
    line.plateOrder = in.plateOrder;
    line.tagText = in.tagText;
}

// An Id takes precedence and must match, while an unmatched cart id gives null, which merge reads
// as a new line. The pointer leads into order.lines and may dangle once lines are added or
// removed, so merge looks it up afresh for each element.
OrderLine *findLine(Order &order, const Incoming &in)
{
    if (in.id && !in.id->isEmpty()) {
        OrderLine *line = order.line(*in.id);
        if (!line)
            throw api_error::unknown(QStringLiteral("OrderProduct"), QStringLiteral("Id"));
        return line;
    }
    if (in.cartId && !in.cartId->isEmpty())
        for (auto &l : order.lines)
            if (l.cartId == *in.cartId)
                return &l;
    return nullptr;
}

void changeStoredLine(const Restaurant &r, Order &order, OrderLine &line, const Incoming &in, Flow flow,
                      MergeOutcome &outcome, const QDateTime &now)
{
    // A paid line may be sent back with the same quantity; the rest of the element is then
    // ignored.
    if (line.status == line_status::paid) {
        if (in.quantity != line.quantity)
            throw api_error::badRequest(QStringLiteral("OrderProductPaid"), QStringLiteral("Quantity"));
        return;
    }
    // The element has to state the 0, since parse reads a missing quantity as 1.
    if (line.status == line_status::cancelled) {
        if (in.quantity != 0)
            throw api_error::badRequest(QStringLiteral("OrderProductCancelled"), QStringLiteral("Quantity"));
        return;
    }
    if (flow == Flow::takeaway) {
        if (in.quantity == 0) {
            // The id is copied because `line` refers into the very list that removeIf rearranges.
            const QString lineId = line.id;
            order.lines.removeIf([&lineId](const OrderLine &l) { return l.id == lineId; });
            ++outcome.cancelledLines;
            return;
        }
        resolveContent(r, in, order.origin, line, now);
        line.quantity = in.quantity;
        return;
    }
    // This runs before the quantity comparison, because a change of course alone keeps the
    // quantity and would otherwise be lost in the early return.
    if (in.status == line_status::unsent && line.status == line_status::sent)
        relabel(r, in, line);
    if (in.quantity == line.quantity)
        return;
    if (in.quantity > line.quantity)
        throw api_error::badRequest(QStringLiteral("SentQuantityCannotGrow"), QStringLiteral("Quantity"));
    // Going from 3 units to 1 leaves a sent line of 1; going from 3 to 0 cancels the line but
    // keeps it in the order. The flag tells the caller that a sent line lost units; the right to
    // do so is not checked here.
    outcome.lowersSentLines = true;
    line.quantity = in.quantity;
    if (line.quantity == 0) {
        line.status = line_status::cancelled;
        ++outcome.cancelledLines;
    }
}

} // namespace

MergeOutcome merge(Restaurant &r, Order &order, const Json *orderProducts, Flow flow, const QDateTime &now)
{
    MergeOutcome outcome;
    if (!orderProducts)
        return outcome;
    if (orderProducts->size() > maxLines)
        throw api_error::badRequest(QStringLiteral("TooManyItems"), QStringLiteral("OrderProducts"));

    // With everything parsed before anything is applied, a malformed element or a repeated cart id
    // is refused while the order is still unchanged.
    QList<Incoming> incoming;
    QSet<QString> cartIds;
    for (const auto &element : *orderProducts) {
        Incoming in = parse(element);
        if (in.cartId && !in.cartId->isEmpty()) {
            // Without this, the second of two new elements with one cart id would change the line
            // that the first had just added.
            if (cartIds.contains(*in.cartId))
                throw api_error::badRequest(QStringLiteral("DuplicateCartId"), QStringLiteral("CartId"));
            cartIds.insert(*in.cartId);
        }
        incoming.append(std::move(in));
    }

    for (const Incoming &in : incoming) {
        if (OrderLine *stored = findLine(order, in)) {
            changeStoredLine(r, order, *stored, in, flow, outcome, now);
            continue;
        }
        if (in.quantity == 0)
            continue;  // a new line taken out before it was ever stored
        OrderLine line;
        resolveContent(r, in, order.origin, line, now);
        // The number is drawn after resolveContent has accepted the content, so a refused line
        // uses none up.
        line.id = r.nextId("ol", r.counters.line);
        line.cartId = in.cartId && !in.cartId->isEmpty() ? *in.cartId : QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.quantity = in.quantity;
        line.status = flow == Flow::dineIn ? line_status::sent : line_status::held;
        order.lines.append(std::move(line));
        ++outcome.addedLines;
    }
    return outcome;
}

// No id is drawn from the counter, and a missing cart id stays empty instead of being generated.
OrderLine readDetached(const Restaurant &r, const Json &value, int orderOrigin, const QDateTime &now)
{
    const Incoming in = parse(value);
    OrderLine line;
    resolveContent(r, in, orderOrigin, line, now);
    line.quantity = in.quantity;
    line.status = line_status::held;
    line.cartId = in.cartId.value_or(QString());
    return line;
}

// The new line starts as a full copy, so it keeps status, content and labels. It is only returned:
// the caller has to insert it into the order.
OrderLine splitOff(Restaurant &r, OrderLine &line, int units)
{
    OrderLine part = line;
    part.id = r.nextId("ol", r.counters.line);
    part.cartId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    part.quantity = units;
    if (line.discount) {
        // With 3 units, a discount of 100 cents and 1 unit split off, the part gets 33 and the
        // line keeps 67; subtracting instead of rounding twice loses no cent. This has to precede
        // the lowering of the quantity, which both the price and the division use.
        const Cents whole = pricing::line(r, line).lineDiscount;
        const Cents share = Cents(std::llround(double(whole) * units / line.quantity));
        for (auto [target, cents] : {std::pair{&part, share}, std::pair{&line, whole - share}}) {
            // A percentage discount has its cents pinned in fixedAmount, which pricing::discountOf
            // prefers to the percent. Working out the percent anew on each part could round to a
            // different sum.
            if (target->discount->percentage)
                target->discount->fixedAmount = cents;
            else
                target->discount->amount = cents;
        }
    }
    line.quantity -= units;
    return part;
}

} // namespace order_lines
