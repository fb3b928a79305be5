// What the dine-in order page asks of the order store beyond the line edits: removing the
// ticked lines under the right to remove sent ones.
#include "features/order/viewmodel/order_store.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/models/order/order_lines.h"
#include "features/product/viewmodel/product_store.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"

#include <algorithm>

namespace {

// The right that lets a user remove lines the back end already holds; without it a supervisor's
// PIN is asked for.
const QString removeSentRight = QStringLiteral("AllowToDeleteSentProducts");

// The sent lines among `cartIds` of the selected table's back-end order.
QStringList sentAmong(const QStringList &cartIds)
{
    // Ids with no matching line, or whose line has another status, are left out. Without a
    // selected table or a back-end order the list is empty, which deleteSelectedLines takes as
    // nothing that needs the right.
    const std::optional<TableModel> &table = Locator::get<DineInSession>().selectedTableData();
    QStringList sent;
    if (!table || !table->dineInOrder)
        return sent;
    for (const QString &cartId : cartIds) {
        const OrderProductModel *line = order_lines::lineWithCartId(table->dineInOrder->orderProducts, cartId);
        if (line && line->orderProductStatus == order_product_status::sent)
            sent.append(cartId);
    }
    return sent;
}

} // namespace

void OrderViewModel::setGroupType(const QString &choice)
{
    ActionRun run(this, "setGroupType");
    write_groupType(choice == QLatin1String("-") ? QStringLiteral("time") : choice);
}

void OrderViewModel::openLine(const QString &cartId)
{
    ActionRun run(this, "openLine");
    const auto &shown = orderProducts();
    const auto line = std::find_if(shown.begin(), shown.end(), [&](const OrderProductModel &l) { return l.cartId == cartId; });
    // Both ways of opening below dereference productId, so a line without one stops here, as a
    // paid line does.
    if (line == shown.end() || !line->productId || line->orderProductStatus == order_product_status::paid)
        return;
    // A new line is edited in place. Any other line left here is opened as a copy, and
    // requestAccessForCopy first sets the state that takeCopyEditorTurn checks.
    if (line->orderProductStatus == order_product_status::newLine)
        startDetached(Locator::get<ProductViewModel>().getProductById(QStringLiteral("edit"), *line->productId, cartId, true, false));
    else
        startDetached(requestAccessForCopy(cartId, *line->productId));
}

// Answers true once per granted copy: setting isNavigate makes the next call fail until
// requestAccessForCopy or completeEdit clears it.
bool OrderViewModel::takeCopyEditorTurn()
{
    ActionRun run(this, "takeCopyEditorTurn");
    if (needAccess() || !tempToken() || !productToCopy() || !cartIdToCopy() || !navigateToEdit() || isNavigate() == true)
        return false;
    write_isNavigate(true);
    return true;
}

// Counts in takeaway mode too, whereas deleteSelectedLines treats that mode as having no sent
// lines.
int OrderViewModel::sentLinesAmong(const QStringList &cartIds) const { return int(sentAmong(cartIds).size()); }

QCoro::Task<> OrderViewModel::deleteSelectedLines(QStringList cartIds)
{
    ActionRun run(this, "deleteSelectedLines");
    const QStringList sent = takeawayMode() ? QStringList() : sentAmong(cartIds);
    if (sent.isEmpty() || m_app.userMay(removeSentRight)) {
        co_await removeSelectedFromCart(cartIds);
        co_return;
    }
    // placeOrderWithToken clears needAccess and the token when it ends, so a request raised while
    // it runs would lose its PIN prompt.
    if (m_removing || m_sendingWithToken)
        co_return;
    // The unsent lines are the waiter's own and go at once.
    for (const QString &cartId : cartIds) {
        if (!sent.contains(cartId))
            startDetached(removeFromCart(cartId, true));
    }
    const std::optional<TableModel> &table = Locator::get<DineInSession>().selectedTableData();
    // A non-empty sent list means sentAmong found the table and its order, hence the plain
    // dereference. The request waits in pendingOrder until placeOrderWithToken sends it.
    write_pendingOrder(cancellationOf(*table->dineInOrder, sent));
    forgetToken();
    write_accessType(QStringLiteral("removeItem"));
    write_needAccess(true);
    Q_EMIT authErrorClearWanted();
    write_selectedCartItems({});
    calculateTableItems();
}

QCoro::QmlTask OrderViewModel::deleteSelectedLinesAsync(const QStringList &cartIds) { return deleteSelectedLines(cartIds); }

// Lines not asked for are left out of the request, not sent unchanged. With A sent at quantity 3,
// B sent at 2 and C paid, the ids A and C give a request holding only A, at quantity 0.
OrderModel OrderViewModel::cancellationOf(const OrderModel &backEnd, const QStringList &cartIds)
{
    OrderModel request = backEnd;
    std::vector<OrderProductModel> zeroed;
    for (const auto &line : backEnd.orderProducts.value_or(std::vector<OrderProductModel>{})) {
        if (line.cartId && cartIds.contains(*line.cartId) && line.orderProductStatus == order_product_status::sent) {
            zeroed.push_back(line);
            zeroed.back().quantity = 0;
        }
    }
    request.orderProducts = zeroed;
    return request;
}
