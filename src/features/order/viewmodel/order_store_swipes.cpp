// What a swipe on an order line starts: the rules are in line_swipe_rules.h, the actions here and in
// the line and takeaway files.
#include "features/order/viewmodel/order_store.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "features/order/viewmodel/line_swipe_rules.h"

// The quantity goes up before the new price is asked for, so the tile and the total change at once
// and the price follows. It works only on a line that the selected table's local order holds and
// that is still unsent; for anything else it ends without touching a busy flag.
QCoro::Task<> OrderViewModel::addOneMoreOfLine(QString cartId)
{
    ActionRun run(this, "addOneMoreOfLine");
    const std::optional<QString> tableId = selectedTableId();
    const OrderModel *local = tableId ? currentOrderOf(*tableId) : nullptr;
    const OrderProductModel *line = local ? order_lines::lineWithCartId(local->orderProducts, cartId) : nullptr;
    if (!line || !order_lines::isUnsent(*line))
        co_return;
    write_isLoading(true);
    write_loadingOrder(true);
    // A line without a quantity counts as one, so it becomes 2, and a quantity of 3 becomes 4.
    updateTableLine(cartId, [](OrderProductModel &held) { held.quantity = held.quantity.value_or(1) + 1; });
    // Looked up again and copied: the update above rewrote the order list, so the earlier pointers
    // may no longer be valid, and the copy has to outlive the wait for the price.
    const OrderProductModel priced = *order_lines::lineWithCartId(currentOrderOf(*tableId)->orderProducts, cartId);
    calculateTableItems();
    // A failed price leaves the line's quoted price as it was.
    if (const std::optional<double> price = co_await m_service.calculateProductPrice(priced))
        quotePrice(*tableId, priced, price);
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::QmlTask OrderViewModel::addOneMoreOfLineAsync(const QString &cartId) { return addOneMoreOfLine(cartId); }

// Turns the swipe into one decided call and starts it. The returned flag comes from the decision
// alone; the started coroutines are not awaited, so it says nothing about their result.
bool OrderViewModel::swipeLine(const QVariant &value, bool cartList, bool repeat)
{
    ActionRun run(this, "swipeLine");
    const OrderProductModel line = value.value<OrderProductModel>();
    // The calls below find their line by cart id, so a value that carries none is turned down
    // before any rule is asked.
    if (!line.cartId)
        return false;
    line_swipes::Situation situation;
    situation.mode = m_app.mode();
    situation.mayDeleteSent = m_app.userMay(QStringLiteral("AllowToDeleteSentProducts"));
    // Only the first takeaway order is given to the rules as the cart; with no takeaway order the
    // field keeps its default.
    if (!currentTakeawayOrders().empty())
        situation.cartOrder = currentTakeawayOrders().front();
    const line_swipes::Outcome outcome =
        line_swipes::decide(cartList ? line_swipes::List::Cart : line_swipes::List::Table,
                            repeat ? line_swipes::Direction::Repeat : line_swipes::Direction::Delete, line, situation);

    const QString cartId = *line.cartId;
    using line_swipes::Call;
    switch (outcome.call) {
    case Call::Nothing:
        break;
    case Call::OneMoreOfTableLine:
        startDetached(addOneMoreOfLine(cartId));
        break;
    case Call::QuickAddSameSize:
        startDetached(quickAddToCart(line.productId.value_or(QString()), line.productSizeId, line.weight));
        break;
    case Call::CopySentLine:
        startDetached(copyExistingProduct(cartId));
        break;
    case Call::OneMoreOfCartLine:
    case Call::CopyCartLine:
        // The cart's own action, by cart id.
        copyTakeawayProduct(cartId);
        break;
    case Call::RemoveUnsent:
        startDetached(removeFromCart(cartId, true));
        break;
    case Call::RemoveSent:
    // Both outcomes run the same removal, which takes a list, here of one cart id.
    case Call::RemoveSentAwaited:
        startDetached(removeSelectedFromCart(QStringList{cartId}));
        break;
    case Call::Refuse:
        showActionError();
        break;
    case Call::TellSentNeedsRight:
        Q_EMIT orderNeedsNotice(errorNotice(Lang::current().delete_sent_needs_supervisor()));
        break;
    }
    return outcome.confirmed;
}
