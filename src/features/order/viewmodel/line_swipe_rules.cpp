/*
 * Maps a swipe to an outcome: the store action to run and whether the row leaves the screen.
 * decide picks the rule set by list, and that rule set branches on the line's status, then on
 * direction, mode and the delete right. Nothing is changed or called here; the caller carries the
 * outcome out.
 */
#include "features/order/viewmodel/line_swipe_rules.h"

#include "core/helpers/money.h"

namespace line_swipes {

namespace {

constexpr Outcome springBack(Call call = Call::Nothing) { return Outcome{call, false}; }
constexpr Outcome leave(Call call) { return Outcome{call, true}; }

bool takeaway(const Situation &situation) { return situation.mode == QLatin1String("Takeaway"); }

// A line may leave the cart unless the cart's priced total is below the line's own price (the
// total would go negative: a discount or payment stands against it).
bool cartAllowsRemoval(const OrderProductModel &line, const Situation &situation)
{
    // Outside "Takeaway", or with no cart order or total to compare with, nothing stands against
    // the removal.
    if (!takeaway(situation) || !situation.cartOrder || !situation.cartOrder->totalPrice)
        return true;
    // Compared as Money rather than as raw doubles. A total of 5.00 refuses a line of 8.00, while
    // a total of 8.00 lets it go, since equal amounts pass. A line without a price counts as 0.
    return !(Money::fromDouble(*situation.cartOrder->totalPrice) < Money::fromDouble(line.totalProductsPrice.value_or(0)));
}

Outcome tableRule(Direction direction, const OrderProductModel &line, const Situation &situation)
{
    const bool repeat = direction == Direction::Repeat;
    // A line without a status becomes -1, which matches no case and so springs back with nothing
    // to run.
    switch (line.orderProductStatus.value_or(-1)) {
    case order_product_status::newLine:
        return repeat ? springBack(Call::OneMoreOfTableLine) : leave(Call::RemoveUnsent);
    case order_product_status::sent:
        if (repeat)
            return springBack(Call::CopySentLine);
        // A row that only springs back reads as a missed swipe: the waiter is told instead.
        return situation.mayDeleteSent ? leave(Call::RemoveSent) : springBack(Call::TellSentNeedsRight);
    case order_product_status::toBeSent:
        if (!takeaway(situation))
            return springBack();
        return springBack(repeat ? Call::OneMoreOfCartLine : Call::RemoveUnsent);
    default:
        return springBack();
    }
}

Outcome cartRule(Direction direction, const OrderProductModel &line, const Situation &situation)
{
    const bool repeat = direction == Direction::Repeat;
    switch (line.orderProductStatus.value_or(-1)) {
    case order_product_status::newLine:
        if (repeat)
            return springBack(takeaway(situation) ? Call::OneMoreOfCartLine : Call::QuickAddSameSize);
        return cartAllowsRemoval(line, situation) ? leave(Call::RemoveUnsent) : springBack(Call::Refuse);
    case order_product_status::sent:
        if (repeat)
            return springBack(takeaway(situation) ? Call::CopyCartLine : Call::CopySentLine);
        // Without the right this list stays silent, where the table's rule answers with
        // TellSentNeedsRight.
        return springBack(situation.mayDeleteSent ? Call::RemoveSentAwaited : Call::Nothing);
    case order_product_status::toBeSent:
        if (!takeaway(situation))
            return springBack();
        // Both directions spring back here, the removal included, unlike the removal of a new
        // line.
        return springBack(repeat ? Call::OneMoreOfCartLine : Call::RemoveUnsent);
    default:
        return springBack();
    }
}

} // namespace

Outcome decide(List list, Direction direction, const OrderProductModel &line, const Situation &situation)
{
    return list == List::Table ? tableRule(direction, line, situation) : cartRule(direction, line, situation);
}

} // namespace line_swipes
