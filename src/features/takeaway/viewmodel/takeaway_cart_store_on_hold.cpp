// Takeaway orders parked on the back end: holding the cart's order, sending it again, listing the
// parked orders and taking one up, destroying and abandoning the cart's order, and the hold form's
// flag.
//
// A refused request is told (the action error) and changes neither the cart nor the page. An
// accepted one takes out of the cart the lines it stored; a line added while the answer was on
// its way stays in the cart as a new order.
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/either.h"
#include "core/helpers/logger.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "core/network/wire_failure.h"
#include "features/order/viewmodel/action_notice_rules.h"
#include "features/takeaway/viewmodel/takeaway_rules.h"
#include "core/init/routes/dialog_host.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// The cart once the back end has taken `stored`: empty, or a new order of the lines added to the
// cart since `stored` was sent.
std::vector<OrderModel> cartWithout(const std::vector<OrderModel> &cart, const OrderModel &stored)
{
    if (cart.empty() || !cart.front().orderProducts)
        return {};
    QStringList storedIds;
    for (const auto &line : stored.orderProducts.value_or(std::vector<OrderProductModel>{}))
        storedIds.append(line.cartId.value_or(QString()));
    std::vector<OrderProductModel> added;
    for (const auto &line : *cart.front().orderProducts) {
        if (line.cartId && !storedIds.contains(*line.cartId) && line.orderProductStatus == order_product_status::newLine)
            added.push_back(line);
    }
    if (added.empty())
        return {};
    OrderModel order;
    order.offline = false;
    order.orderOrigin = order_origin::takeaway;
    order.orderStatus = order_status::open;
    order.language = 2;
    order.orderProducts = added;
    return {order};
}

} // namespace

bool TakeawayCart::takeawayHoldsAgain() const
{
    return !currentTakeawayOrders().empty() && takeaway_rules::holdsAgain(currentTakeawayOrders().front());
}

bool TakeawayCart::takeawayCartUnsaved() const
{
    return !currentTakeawayOrders().empty() && takeaway_rules::hasUnsavedLines(currentTakeawayOrders().front());
}

QCoro::Task<> TakeawayCart::setOrderOnHold(QString callName)
{
    ActionRun run(this, "setOrderOnHold");
    QPointer<TakeawayCart> self(this);
    write_showOnHold(false);
    m_busy.write_isLoading(true);
    if (!currentTakeawayOrders().empty() && !m_storingCart) {
        std::vector<OrderModel> cart = currentTakeawayOrders();
        // A new takeaway part: earlier order numbers are the back end's to give again.
        TakeAwayDataModel held;
        held.onHold = true;
        held.callName = callName;
        cart.front().takeAwayData = held;
        write_currentTakeawayOrders(cart);
        co_await holdNewOrder(cart.front());
        if (!self)
            co_return;
    } else if (m_storingCart) {
        qCInfo(lcPellory) << "the takeaway order is being stored; the hold sends nothing";
    }
    m_busy.write_isLoading(false);
}

QCoro::Task<> TakeawayCart::holdNewOrder(OrderModel sent)
{
    QPointer<TakeawayCart> self(this);
    m_storingCart = true;
    const std::optional<SnackMessageModel> failure = co_await holdOnce(sent);
    if (!self)
        co_return;
    m_storingCart = false;
    if (!failure) {
        write_currentTakeawayOrders(cartWithout(currentTakeawayOrders(), sent));
        Q_EMIT cartNeedsNotice(SnackMessageModel{Lang::current().message_order_saved(), QStringLiteral("success"), 1000});
    } else if (!failure->message.isEmpty()) {
        Q_EMIT cartNeedsNotice(*failure);
    }
}

QCoro::Task<std::optional<SnackMessageModel>> TakeawayCart::holdOnce(OrderModel sent)
{
    QPointer<TakeawayCart> self(this);
    QStringList cartIds;
    for (const auto &line : sent.orderProducts.value_or(std::vector<OrderProductModel>{})) {
        if (line.cartId)
            cartIds.append(*line.cartId);
    }
    // An earlier hold of this cart got no answer: it may be held already, and is looked for
    // before another hold is sent.
    if (m_unconfirmedHold && order_lines::holdsAnyOf(sent, *m_unconfirmedHold)) {
        const HeldLookup earlier = co_await findHeldOrder(*m_unconfirmedHold);
        if (!self)
            co_return std::nullopt;
        if (!earlier.asked)
            co_return action_notices::error(Lang::current().error_not_checked());
        m_unconfirmedHold.reset();
        if (earlier.order)
            co_return std::nullopt;
    }
    const Either<QString, QString> answer = co_await m_service.createOnHoldTakeAwayOrder(sent);
    if (!self || isLeft(answer))
        co_return std::nullopt;
    const QString error = asRight(answer);
    const wire_failure::Kind kind = wire_failure::ofError(error);
    if (error == OrderService::noRecord || wire_failure::outcomeUnknown(error)) {
        const HeldLookup now = co_await findHeldOrder(cartIds);
        if (!self)
            co_return std::nullopt;
        if (now.order)
            co_return std::nullopt;
        // An answer that came says the back end is done with the hold: not on the list, not
        // held. Without one, a slow back end may still store it, so the next HOLD looks first.
        const bool noAnswer = kind == wire_failure::Kind::timedOut || kind == wire_failure::Kind::connectionLost;
        if (!now.asked || noAnswer) {
            m_unconfirmedHold = cartIds;
            co_return action_notices::error(Lang::current().hold_unconfirmed());
        }
        co_return action_notices::error(Lang::current().error_action());
    }
    // Refused or never sent: nothing is held. An ended session says so itself.
    if (kind == wire_failure::Kind::sessionEnded)
        co_return SnackMessageModel{};
    co_return action_notices::error(wire_failure::text(kind, Lang::current().error_action()));
}

QCoro::Task<TakeawayCart::HeldLookup> TakeawayCart::findHeldOrder(QStringList cartIds)
{
    const auto held = co_await m_service.getOnHoldTakeAwayOrders();
    if (!held)
        co_return HeldLookup{false, std::nullopt};
    for (const auto &order : *held) {
        if (order_lines::holdsAnyOf(order, cartIds))
            co_return HeldLookup{true, order};
    }
    co_return HeldLookup{true, std::nullopt};
}

QCoro::QmlTask TakeawayCart::setOrderOnHoldAsync(const QString &callName) { return setOrderOnHold(callName); }

QCoro::Task<> TakeawayCart::updateOrderOnHold()
{
    ActionRun run(this, "updateOrderOnHold");
    QPointer<TakeawayCart> self(this);
    if (!currentTakeawayOrders().empty() && !m_storingCart && !currentTakeawayOrders().front().id) {
        // Named by a hold that did not go through: the back end may hold it all the same, and
        // without an id another send would hold it twice.
        m_busy.write_isLoading(true);
        m_busy.write_loadingOrder(true);
        co_await holdNewOrder(currentTakeawayOrders().front());
        if (!self)
            co_return;
    } else if (!currentTakeawayOrders().empty() && !m_storingCart) {
        m_busy.write_isLoading(true);
        m_busy.write_loadingOrder(true);
        const OrderModel sent = currentTakeawayOrders().front();
        m_storingCart = true;
        const std::optional<OrderModel> held = co_await m_service.updateOnHoldTakeAwayOrder(sent);
        if (!self)
            co_return;
        m_storingCart = false;
        if (held) {
            write_currentTakeawayOrders(cartWithout(currentTakeawayOrders(), sent));
            m_busy.write_isLoading(false);
            m_busy.write_loadingOrder(false);
        } else {
            showActionError();
        }
    }
    calculateTakeawayItems();
    m_busy.write_isLoading(false);
    m_busy.write_loadingOrder(false);
}

QCoro::QmlTask TakeawayCart::updateOrderOnHoldAsync() { return updateOrderOnHold(); }

QCoro::Task<> TakeawayCart::holdTakeawayOrder()
{
    ActionRun run(this, "holdTakeawayOrder");
    if (currentTakeawayOrders().empty())
        co_return;
    const OrderModel order = currentTakeawayOrders().front();
    if (takeaway_rules::holdsAgain(order)) {
        co_await updateOrderOnHold();
    } else if (const std::optional<QString> name = takeaway_rules::customerCallName(order)) {
        co_await setOrderOnHold(*name);
    } else {
        co_await setShowOnHold(true);
    }
}

QCoro::QmlTask TakeawayCart::holdTakeawayOrderAsync() { return holdTakeawayOrder(); }

QCoro::Task<> TakeawayCart::getOnHoldTakeAwayOrders()
{
    ActionRun run(this, "getOnHoldTakeAwayOrders");
    QPointer<TakeawayCart> self(this);
    m_busy.write_isLoading(true);
    m_busy.write_loadingOrder(true);
    write_showOnHold(false);
    const auto orders = co_await m_service.getOnHoldTakeAwayOrders();
    if (!self)
        co_return;
    if (!orders)
        showActionError();
    write_onHoldOrders(orders.value_or(std::vector<OrderModel>{}));
    write_onHoldLoadFailed(!orders);
    m_busy.write_isLoading(false);
    m_busy.write_loadingOrder(false);
}

QCoro::QmlTask TakeawayCart::getOnHoldTakeAwayOrdersAsync() { return getOnHoldTakeAwayOrders(); }

QCoro::Task<bool> TakeawayCart::resumeOnHoldOrder(OrderModel order)
{
    ActionRun run(this, "resumeOnHoldOrder");
    QPointer<TakeawayCart> self(this);
    if (takeawayCartUnsaved()) {
        // The same question as NEW: the cart's lines would be lost.
        const QString question = QStringLiteral("TakeawayNewOrderDialog");
        QVariantMap keepsTheCart;
        keepsTheCart.insert(QStringLiteral("resetsCart"), false);
        const QVariant answer = co_await DialogHost::instance().dialog(question, keepsTheCart);
        if (!self || answer != QVariant(true))
            co_return false;
    }
    startDetached(setCurrentTakeawayOrders({order}));
    co_return true;
}

QCoro::QmlTask TakeawayCart::resumeOnHoldOrderAsync(const QVariant &order)
{
    if (!order.canConvert<OrderModel>()) {
        qCWarning(lcPellory) << "resume: not an order";
        return []() -> QCoro::Task<bool> { co_return false; }();
    }
    return resumeOnHoldOrder(order.value<OrderModel>());
}

QCoro::Task<> TakeawayCart::destroyTakeawayOrder()
{
    ActionRun run(this, "destroyTakeawayOrder");
    co_await endCartOrder(CartOrderEnd::Destroy);
}

QCoro::QmlTask TakeawayCart::destroyTakeawayOrderAsync() { return destroyTakeawayOrder(); }

QCoro::Task<> TakeawayCart::abandonTakeawayOrder()
{
    ActionRun run(this, "abandonTakeawayOrder");
    co_await endCartOrder(CartOrderEnd::Abandon);
}

QCoro::Task<> TakeawayCart::endCartOrder(CartOrderEnd end)
{
    QPointer<TakeawayCart> self(this);
    const char *action = end == CartOrderEnd::Destroy ? "destroy" : "abandon";
    if (m_storingCart) {
        qCInfo(lcPellory) << "the takeaway order is being stored; the" << action << "sends nothing";
        co_return;
    }
    m_busy.write_isLoading(true);
    m_busy.write_isCalculating(true);
    m_busy.write_loadingOrder(true);
    bool done = true;
    if (!currentTakeawayOrders().empty()) {
        const OrderModel sent = currentTakeawayOrders().front();
        // An order the back end never stored has nothing to abandon there: it only leaves the cart.
        const bool stored = sent.id && !sent.id->isEmpty();
        if (end == CartOrderEnd::Destroy || stored) {
            m_storingCart = true;
            if (end == CartOrderEnd::Destroy) {
                done = co_await m_service.destroyTakeAwayOrder(sent);
            } else {
                const QStringList ids{*sent.id};
                done = co_await m_service.abandonTakeAwayOrder(ids);
            }
            if (!self)
                co_return;
            m_storingCart = false;
        }
        if (done) {
            write_currentTakeawayOrders(cartWithout(currentTakeawayOrders(), sent));
            write_totalTakeawayItems(0);
        } else {
            showActionError();
        }
    }
    m_busy.write_isLoading(false);
    m_busy.write_isCalculating(false);
    m_busy.write_loadingOrder(false);
    calculateTakeawayItems();
    if (done)
        co_await showPage(main_page::Catalogue);
}

QCoro::QmlTask TakeawayCart::abandonTakeawayOrderAsync() { return abandonTakeawayOrder(); }

QCoro::Task<> TakeawayCart::reloadTakeawayOrders()
{
    ActionRun run(this, "reloadTakeawayOrders");
    m_busy.write_isLoading(true);
    m_busy.write_loadingOrder(true);
    startDetached([](QPointer<TakeawayCart> store) -> QCoro::Task<> {
        co_await app_clock::delay(50ms);
        if (store) {
            store->m_busy.write_isLoading(false);
            store->m_busy.write_loadingOrder(false);
        }
    }(QPointer<TakeawayCart>(this)));
    co_return;
}

QCoro::QmlTask TakeawayCart::reloadTakeawayOrdersAsync() { return reloadTakeawayOrders(); }

QCoro::Task<> TakeawayCart::setShowOnHold(bool show)
{
    ActionRun run(this, "setShowOnHold");
    m_busy.write_isLoading(true);
    m_busy.write_loadingOrder(true);
    write_showOnHold(show);
    m_busy.write_isLoading(false);
    m_busy.write_loadingOrder(false);
    co_return;
}

QCoro::QmlTask TakeawayCart::setShowOnHoldAsync(bool show) { return setShowOnHold(show); }
