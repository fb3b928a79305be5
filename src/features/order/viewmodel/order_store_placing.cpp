// Placing a table's new lines and the permission requests around sent lines.
#include "features/order/viewmodel/order_store.h"

#include "core/helpers/async.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "core/network/wire_failure.h"
#include "features/order/viewmodel/action_notice_rules.h"
#include "features/product/viewmodel/product_store.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"

#include <algorithm>

namespace {

// The back end refused the request for want of a right: a supervisor's PIN may send it again.
const QString refused = QStringLiteral("403");

} // namespace

QCoro::Task<> OrderViewModel::placeOrder()
{
    ActionRun run(this, "placeOrder");
    if (m_placing) {
        qCInfo(lcPellory) << "a placement is on the way; nothing sent";
        co_return;
    }
    write_isLoading(true);
    write_loadingOrder(true);
    write_isCalculating(true);
    auto &session = Locator::get<DineInSession>();
    const std::optional<QString> tableId = session.selectedTable();
    const std::optional<TableModel> record = session.selectedTableData();
    bool placed = false;
    bool askPin = false;
    bool reload = false;
    std::optional<SnackMessageModel> notice;
    if (tableId && currentOrderOf(*tableId)) {
        m_placing = true;
        // A round whose outcome is not known is looked up first, so that only what the back end
        // lacks goes out again; without an answer nothing goes out at all.
        bool mayPlace = true;
        if (m_unconfirmed.contains(*tableId)) {
            mayPlace = co_await settleWithBackEnd(*tableId);
            if (!mayPlace)
                notice = errorNotice(Lang::current().error_not_checked());
            else if (!currentOrderOf(*tableId))
                placed = true;  // the back end had every line
            if (placed)
                notice = SnackMessageModel{Lang::current().order_products_placed(), QStringLiteral("success"), 4000};
        }
        if (mayPlace && currentOrderOf(*tableId)) {
            std::vector<OrderModel> orders = currentOrders();
            OrderModel &local = *order_lines::localOrderOf(orders, *tableId);
            if (record && record->id == tableId) {
                if (record->tempText)
                    local.dineInData->tableTempText = record->tempText;
                if (record->numberOfPersons)
                    local.dineInData->numberOfPersons = record->numberOfPersons;
                write_currentOrders(orders);
            }
            // What is sent is what leaves the store on success; lines added meanwhile stay.
            const OrderModel body = local;
            const QStringList sentNew = cartIdsOf(body, order_lines::isUnsent);
            // A one-call token serves the table it was given for, once.
            std::optional<QString> token = m_tokenTable == tableId ? tempToken() : std::nullopt;
            if (tempToken())
                forgetToken();

            // The round met a fault on the way, and the waiter is told how it ended.
            bool faulted = false;
            m_inFlight = sentNew;
            const Either<OrderModel, QString> answer = co_await m_service.placeOrder(body, token);
            m_inFlight.clear();
            token.reset();

            if (isLeft(answer)) {
                placed = true;
                dropSentLines(*tableId, cartIdsOf(body, [](const OrderProductModel &) { return true; }), true);
                forgetUnconfirmed(*tableId, sentNew);
            } else if (asRight(answer) == refused) {
                askPin = true;
                write_pendingOrder(body);
                write_accessType(QStringLiteral("removeItem"));
                write_needAccess(true);
                Q_EMIT authErrorClearWanted();
            } else {
                const QString error = asRight(answer);
                // Answered 200 without an order to read ("Id" "" when no line is left): the
                // changes to sent lines are done, and the new lines very likely placed.
                const bool acted = error == OrderService::noRecord;
                if (acted)
                    dropSentLines(*tableId, cartIdsOf(body, [](const OrderProductModel &line) { return !order_lines::isUnsent(line); }), false);
                const wire_failure::Kind kind = wire_failure::ofError(error);
                if (acted || wire_failure::outcomeUnknown(error)) {
                    faulted = !acted;
                    const bool read = co_await settleWithBackEnd(*tableId);
                    // Without new lines a fault leaves nothing to look up: not known to be done.
                    placed = (acted || !sentNew.isEmpty()) && !holdsAnyUnsent(*tableId, sentNew);
                    // An answer that came says the back end is done with the round: what it does
                    // not show now was not placed. Without one, a slow back end may still place
                    // it: until it shows them the lines are not known to be placed, and the next
                    // PLACE ITEMS looks them up before it sends anything.
                    const bool noAnswer = kind == wire_failure::Kind::timedOut || kind == wire_failure::Kind::connectionLost;
                    if (!placed && (!read || noAnswer)) {
                        if (const OrderModel *left = currentOrderOf(*tableId))
                            markUnconfirmed(*tableId, cartIdsOf(*left, [&](const OrderProductModel &line) {
                                                return order_lines::isUnsent(line) && sentNew.contains(*line.cartId);
                                            }));
                        notice = errorNotice(Lang::current().order_products_unconfirmed());
                    } else if (!placed) {
                        notice = errorNotice(Lang::current().error_action());
                    }
                } else if (kind != wire_failure::Kind::sessionEnded) {
                    // Refused, or never sent: the lines wait unsent. An ended session says so
                    // itself and asks for the PIN.
                    notice = errorNotice(wire_failure::text(kind, Lang::current().error_action()));
                }
            }
            // Something went wrong on the way: say that the round went through all the same.
            if (placed && faulted)
                notice = SnackMessageModel{Lang::current().order_products_placed(), QStringLiteral("success"), 4000};
        }
        m_placing = false;
        calculateTableItems();
        Q_EMIT tableReloadWanted();
        // Lines added while the round was on its way would be left behind by the table plan.
        const bool unsentLeft = currentOrderOf(*tableId) && order_lines::holdsUnsentLine(*currentOrderOf(*tableId));
        const bool redirect = placed && !unsentLeft && m_app.appSettings().placeOrderRedirectToCategories.value_or(false);
        if (redirect) {
            Q_EMIT tablePlanAsked();
            Q_EMIT tablePlanPageWanted();
        }
        reload = !(redirect && m_app.onPhone());
    }
    // A failed placement keeps the copy it carried hidden until it is placed.
    if (placed || !tableId || !currentOrderOf(*tableId))
        write_cartIdsToHide({});
    write_isLoading(false);
    write_loadingOrder(false);
    write_isCalculating(false);
    if (!askPin)
        completeEdit();
    if (notice)
        Q_EMIT orderNeedsNotice(*notice);
    // Last, so that the busy flags stay up until the lines are reloaded.
    if (reload)
        startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::placeOrderAsync() { return placeOrder(); }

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
    write_pendingOrder(std::nullopt);
    if (pending) {
        m_sendingWithToken = true;
        const Either<OrderModel, QString> answer = co_await m_service.placeOrder(*pending, token);
        m_sendingWithToken = false;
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
    if (isRight(answer)) {
        // Not answered: asked like a refusal.
        changeNeedAccess(true);
        write_navigateToEdit(true);
        Q_EMIT authErrorClearWanted();
    } else if (asLeft(answer).hasRight.value_or(false)) {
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

void OrderViewModel::changeNeedAccess(bool needAccess)
{
    ActionRun run(this, "changeNeedAccess");
    write_isLoading(true);
    write_needAccess(needAccess);
    write_isLoading(false);
}

void OrderViewModel::resetNeedAccess()
{
    ActionRun run(this, "resetNeedAccess");
    write_isLoading(true);
    write_needAccess(false);
    write_pendingOrder(std::nullopt);
    write_accessType(std::nullopt);
    write_isLoading(false);
}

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
    if (cartIdToCopy() != cartId)
        return;
    // Saving hands the line over and clears the product screen; a line still there was dropped.
    const auto &line = Locator::get<ProductViewModel>().cartProduct();
    if (line && line->cartId == cartId)
        completeEdit();
}

void OrderViewModel::forgetToken()
{
    write_tempToken(std::nullopt);
    m_tokenTable.reset();
    Q_EMIT permissionTokenSpent();
}

void OrderViewModel::dropSentLines(const QString &tableId, const QStringList &cartIds, bool dropEmpty)
{
    if (cartIds.isEmpty() && !dropEmpty)
        return;
    std::vector<OrderModel> orders = currentOrders();
    OrderModel *local = order_lines::localOrderOf(orders, tableId);
    if (!local)
        return;
    if (local->orderProducts)
        std::erase_if(*local->orderProducts, [&](const OrderProductModel &line) { return line.cartId && cartIds.contains(*line.cartId); });
    if (dropEmpty && (!local->orderProducts || local->orderProducts->empty()))
        orders.erase(orders.begin() + (local - orders.data()));
    write_currentOrders(orders);
}

QCoro::Task<bool> OrderViewModel::settleWithBackEnd(QString tableId)
{
    const std::optional<TableModel> table = co_await m_tableService.fetchTableById(tableId);
    if (!table)
        co_return false;
    if (table->dineInOrder)
        adoptPlacedLines(tableId, *table->dineInOrder);
    // What the back end now shows is known: what it lacks was not placed and may go out.
    m_unconfirmed.remove(tableId);
    emit unconfirmedCartIdsChanged();
    co_return true;
}

void OrderViewModel::adoptPlacedLines(const QString &tableId, const OrderModel &backEnd)
{
    const OrderModel *local = currentOrderOf(tableId);
    if (!local)
        return;
    const QStringList placed = cartIdsOf(*local, [&](const OrderProductModel &line) { return order_lines::isPlacedIn(line, backEnd); });
    if (placed.isEmpty())
        return;
    dropSentLines(tableId, placed, true);
    forgetUnconfirmed(tableId, placed);
}

bool OrderViewModel::holdsAnyUnsent(const QString &tableId, const QStringList &cartIds) const
{
    const OrderModel *local = currentOrderOf(tableId);
    return local && !cartIdsOf(*local, [&](const OrderProductModel &line) {
                         return order_lines::isUnsent(line) && cartIds.contains(*line.cartId);
                     }).isEmpty();
}

void OrderViewModel::markUnconfirmed(const QString &tableId, const QStringList &cartIds)
{
    if (cartIds.isEmpty())
        return;
    QStringList &marked = m_unconfirmed[tableId];
    for (const QString &cartId : cartIds)
        if (!marked.contains(cartId))
            marked.append(cartId);
    emit unconfirmedCartIdsChanged();
}

void OrderViewModel::forgetUnconfirmed(const QString &tableId, const QStringList &cartIds)
{
    const auto found = m_unconfirmed.find(tableId);
    if (found == m_unconfirmed.end() || cartIds.isEmpty())
        return;
    for (const QString &cartId : cartIds)
        found->removeAll(cartId);
    if (found->isEmpty())
        m_unconfirmed.erase(found);
    emit unconfirmedCartIdsChanged();
}

QStringList OrderViewModel::unconfirmedCartIds() const
{
    QStringList all;
    for (const QStringList &cartIds : m_unconfirmed)
        all += cartIds;
    return all;
}

SnackMessageModel OrderViewModel::errorNotice(const QString &message) { return action_notices::error(message); }

QStringList OrderViewModel::cartIdsOf(const OrderModel &order, const std::function<bool(const OrderProductModel &)> &which)
{
    QStringList ids;
    for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{})) {
        if (line.cartId && which(line))
            ids.append(*line.cartId);
    }
    return ids;
}
