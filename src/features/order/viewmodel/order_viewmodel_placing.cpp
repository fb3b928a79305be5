// Placing a table's new lines and the permission requests around sent lines.
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/helpers/async.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "core/models/order/order_lines.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/product/viewmodel/product_viewmodel.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include <algorithm>

namespace {

// The back end refused the request for want of a right: a supervisor's PIN may send it again.
const QString refused = QStringLiteral("403");

} // namespace

// Sends the selected table's local order and lets the answer decide which local lines leave: all
// that were sent on success, those the back end shows when the outcome is unclear, none on a
// refusal for want of a right. Without a selected table or a local order nothing is sent, yet the
// hidden ids and the copy flow are still cleared.
QCoro::Task<> OrderViewModel::placeOrder()
{
    ActionRun run(this, "placeOrder");
    // A second call can arrive while the first waits for its answer and would send the same lines
    // twice. Nothing is awaited between this check and raising the flag.
    if (m_placing) {
        qCInfo(lcPellory) << "a placement is on the way; nothing sent";
        co_return;
    }
    write_isLoading(true);
    write_loadingOrder(true);
    write_isCalculating(true);
    auto &tables = Locator::get<TableCategoryViewModel>();
    auto &app = Locator::get<AppViewModel>();
    const std::optional<QString> tableId = tables.selectedTable();
    const std::optional<TableModel> record = tables.selectedTableData();
    bool placed = false;
    bool askPin = false;
    bool reload = false;
    if (tableId && currentOrderOf(*tableId)) {
        // Works on a copy: `local` points into it, so the edits below reach the store only through
        // write_currentOrders.
        std::vector<OrderModel> orders = currentOrders();
        OrderModel &local = *order_lines::localOrderOf(orders, *tableId);
        // The loaded table data may belong to another table than the selected one; its text and
        // number of persons are taken only when the ids match.
        if (record && record->id == tableId) {
            if (record->tempText)
                local.dineInData->tableTempText = record->tempText;
            if (record->numberOfPersons)
                local.dineInData->numberOfPersons = record->numberOfPersons;
            write_currentOrders(orders);
        }
        // What is sent is what leaves the store on success; lines added meanwhile stay.
        const OrderModel body = local;
        // A one-call token serves the table it was given for, once.
        std::optional<QString> token = m_tokenTable == tableId ? tempToken() : std::nullopt;
        // Forgotten before the request goes out, even if it was given for another table, so a
        // later placement cannot use it again. The local `token` carries it through this one call.
        if (tempToken())
            forgetToken();

        m_placing = true;
        const Either<OrderModel, QString> answer = co_await m_service.placeOrder(body, token);
        m_placing = false;
        token.reset();

        if (isLeft(answer)) {
            placed = true;
            // If A and B were sent and C was added meanwhile, A and B go and the order stays with
            // C; with nothing added, the empty order goes too.
            dropSentLines(*tableId, cartIdsOf(body, [](const OrderProductModel &) { return true; }), true);
        } else if (asRight(answer) == OrderService::noRecord) {
            // Answered 200 without an order to read ("Id" "" when no line is left): the changes
            // to sent lines are done; each unsent line leaves only once the back end shows it.
            dropSentLines(*tableId, cartIdsOf(body, [](const OrderProductModel &line) { return !order_lines::isUnsent(line); }), false);
            co_await dropLinesTheBackEndHolds(*tableId, body);
            // Looked up again after the wait, since the store's orders may have been replaced. The
            // order counts as placed when none of the unsent lines in `body` is still local: with
            // A and B sent and only A shown by the back end, B remains and the error is shown.
            const OrderModel *left = currentOrderOf(*tableId);
            placed = !left || !left->orderProducts || std::none_of(left->orderProducts->begin(), left->orderProducts->end(), [&](const OrderProductModel &line) {
                return order_lines::isUnsent(line) && line.cartId && cartIdsOf(body, order_lines::isUnsent).contains(*line.cartId);
            });
            if (!placed)
                showActionError();
        } else if (asRight(answer) == refused) {
            // The exact body is kept for placeOrderWithToken, and the local lines stay until that
            // succeeds. `askPin` keeps completeEdit below from wiping this request.
            askPin = true;
            write_pendingOrder(body);
            write_accessType(QStringLiteral("removeItem"));
            write_needAccess(true);
            app.setAuthError(std::optional<QString>());
        } else {
            // The back end may have stored lines despite the error. Those it shows leave the local
            // order, so that another attempt does not send them twice.
            co_await dropLinesTheBackEndHolds(*tableId, body);
            showActionError();
        }
        calculateTableItems();
        startDetached(tables.getTableById());
        const bool redirect = placed && app.appSettings().placeOrderRedirectToCategories.value_or(false);
        if (redirect) {
            tables.resetTableCategory();
            startDetached(app.setSelectedIndex(0));
        }
        // The lines are reloaded unless the user was just sent to the categories on a mobile
        // device.
        reload = !(redirect && app.isMobile());
    }
    // A failed placement keeps the copy it carried hidden until it is placed.
    if (placed || !tableId || !currentOrderOf(*tableId))
        write_cartIdsToHide({});
    write_isLoading(false);
    write_loadingOrder(false);
    write_isCalculating(false);
    // completeEdit clears pendingOrder and needAccess, which would cancel the PIN request raised
    // above.
    if (!askPin)
        completeEdit();
    // Last, so that the busy flags stay up until the lines are reloaded.
    if (reload)
        startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::placeOrderAsync() { return placeOrder(); }

// Sends the order kept in pendingOrder, not the table's present local order, so lines added since
// the refusal are not part of it. With nothing pending it only clears the request and reloads the
// lines.
QCoro::Task<> OrderViewModel::placeOrderWithToken(QString token)
{
    ActionRun run(this, "placeOrderWithToken");
    if (m_sendingWithToken) {
        qCInfo(lcPellory) << "the order that waited for a PIN is on the way; nothing sent";
        co_return;
    }
    const std::optional<OrderModel> pending = pendingOrder();
    write_isLoading(true);
    write_loadingOrder(true);
    // Taken out of the store before the send and not put back on failure; the lines themselves are
    // still in the local order.
    write_pendingOrder(std::nullopt);
    if (pending) {
        m_sendingWithToken = true;
        const Either<OrderModel, QString> answer = co_await m_service.placeOrder(*pending, token);
        m_sendingWithToken = false;
        // The table comes from the order itself, because another one may have been selected while
        // the PIN was entered.
        const QString tableId = pending->dineInData ? pending->dineInData->tableId.value_or(QString()) : QString();
        if (isLeft(answer) || asRight(answer) == OrderService::noRecord)
            dropSentLines(tableId, cartIdsOf(*pending, [](const OrderProductModel &) { return true; }), true);
        else
            showActionError();
    }
    // The supervisor's token served this one request.
    token.clear();
    write_needAccess(false);
    forgetToken();
    calculateTableItems();
    write_isLoading(false);
    // getOrder clears loadingOrder once the lines are reloaded.
    startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::placeOrderWithTokenAsync(const QString &token) { return placeOrderWithToken(token); }

// Remembers which line and product are to be copied, hides the original line, then follows the
// answer: a granted right opens the editor with a token, a denied one asks for access first.
QCoro::Task<> OrderViewModel::requestAccessForCopy(QString cartId, QString productId)
{
    ActionRun run(this, "requestAccessForCopy");
    const Either<AccessRightsModel, QString> answer = co_await m_service.requestAccessForCopy();
    write_productToCopy(productId);
    write_cartIdToCopy(cartId);
    QStringList hidden = cartIdsToHide();
    hidden.append(cartId);
    write_cartIdsToHide(hidden);
    write_accessType(QStringLiteral("copyItem"));
    // Right holds the error. In this case the editor is opened as well as the access request
    // raised.
    if (isRight(answer)) {
        // Not answered: asked like a refusal.
        changeNeedAccess(true);
        write_navigateToEdit(true);
        Locator::get<AppViewModel>().setAuthError(std::optional<QString>());
    } else if (asLeft(answer).hasRight.value_or(false)) {
        // Token and table are set together, as placeOrder sends the token only for the table noted
        // here.
        write_tempToken(asLeft(answer).token);
        m_tokenTable = selectedTableId();
        write_navigateToEdit(true);
        write_needAccess(false);
        write_isNavigate(false);
    } else {
        write_needAccess(true);
        write_newPlateOrder(std::nullopt);
    }
}

QCoro::QmlTask OrderViewModel::requestAccessForCopyAsync(const QString &cartId, const QString &productId)
{
    return requestAccessForCopy(cartId, productId);
}

// Clears the token, the remembered line and product, the pending order and the navigation flags.
// cartIdsToHide is left alone: placeOrder decides when the original line may show again.
void OrderViewModel::completeEdit()
{
    ActionRun run(this, "completeEdit");
    write_isLoading(true);
    write_needAccess(false);
    forgetToken();
    write_productToCopy(std::nullopt);
    write_cartIdToCopy(std::nullopt);
    write_pendingOrder(std::nullopt);
    write_isLoading(false);
    write_navigateToEdit(false);
    write_isNavigate(false);
}

// Changes the flag alone; the pending order and the access type stay, unlike in resetNeedAccess.
void OrderViewModel::changeNeedAccess(bool needAccess)
{
    ActionRun run(this, "changeNeedAccess");
    write_isLoading(true);
    write_needAccess(needAccess);
    write_isLoading(false);
}

// Gives up the access request: with pendingOrder gone, placeOrderWithToken has nothing to send.
// The local lines are kept.
void OrderViewModel::resetNeedAccess()
{
    ActionRun run(this, "resetNeedAccess");
    write_isLoading(true);
    write_needAccess(false);
    write_pendingOrder(std::nullopt);
    write_accessType(std::nullopt);
    write_isLoading(false);
}

// Ties the token to the table selected now; a null token clears the table as well.
void OrderViewModel::setTmpToken(const std::optional<QString> &token)
{
    ActionRun run(this, "setTmpToken");
    write_tempToken(token);
    m_tokenTable = token ? selectedTableId() : std::nullopt;
}

void OrderViewModel::setIsNavigate()
{
    ActionRun run(this, "setIsNavigate");
    write_isNavigate(true);
}

void OrderViewModel::copyEditorClosed(const QString &cartId)
{
    ActionRun run(this, "copyEditorClosed");
    // The closing of an editor for any other line must not end the copy under way.
    if (cartIdToCopy() != cartId)
        return;
    // Saving hands the line over and clears the product screen; a line still there was dropped.
    const auto &line = Locator::get<ProductViewModel>().cartProduct();
    if (line && line->cartId == cartId)
        completeEdit();
}

// The token, its table and the app store's permission token go together, so that none outlives the
// others.
void OrderViewModel::forgetToken()
{
    write_tempToken(std::nullopt);
    m_tokenTable.reset();
    Locator::get<AppViewModel>().removePermissionToken();
}

// Removes the lines with the given cart ids from the table's local order. `dropEmpty` also removes
// an order that has no lines left, even when no id was given.
void OrderViewModel::dropSentLines(const QString &tableId, const QStringList &cartIds, bool dropEmpty)
{
    if (cartIds.isEmpty() && !dropEmpty)
        return;
    std::vector<OrderModel> orders = currentOrders();
    OrderModel *local = order_lines::localOrderOf(orders, tableId);
    if (!local)
        return;
    // A line without a cart id cannot be matched and stays.
    if (local->orderProducts)
        std::erase_if(*local->orderProducts, [&](const OrderProductModel &line) { return line.cartId && cartIds.contains(*line.cartId); });
    // `local` points into `orders`, so the subtraction gives its index: 2 for the third order. It
    // is still valid here because only the inner list of lines has changed.
    if (dropEmpty && (!local->orderProducts || local->orderProducts->empty()))
        orders.erase(orders.begin() + (local - orders.data()));
    write_currentOrders(orders);
}

// Fetches the table and drops the sent lines that its back-end order already contains. Both
// parameters are copies, so they stay valid across the wait.
QCoro::Task<> OrderViewModel::dropLinesTheBackEndHolds(QString tableId, OrderModel sent)
{
    const std::optional<TableModel> table = co_await m_tableService.fetchTableById(tableId);
    // Without a table or an order to compare with, nothing is known to be stored and every local
    // line stays.
    if (!table || !table->dineInOrder)
        co_return;
    QStringList held;
    for (const auto &line : sent.orderProducts.value_or(std::vector<OrderProductModel>{})) {
        // Only unsent lines prove anything: a line sent earlier can be on the back end whether or
        // not this request went through.
        if (order_lines::isUnsent(line) && line.cartId && order_lines::lineWithCartId(table->dineInOrder->orderProducts, *line.cartId))
            held.append(*line.cartId);
    }
    dropSentLines(tableId, held, true);
}

// Collects the cart ids of the lines that `which` accepts, in line order. Lines without an id are
// skipped, and an order without a line list gives an empty result.
QStringList OrderViewModel::cartIdsOf(const OrderModel &order, const std::function<bool(const OrderProductModel &)> &which)
{
    QStringList ids;
    for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{})) {
        if (line.cartId && which(line))
            ids.append(*line.cartId);
    }
    return ids;
}
