// Takeaway orders parked on the back end: holding the cart's order, sending it again, listing the
// parked orders and taking one up, destroying and abandoning the cart's order, the hold form's
// flag and the customer statistics of the customer panel.
//
// A refused request is told (the action error) and changes neither the cart nor the page. An
// accepted one takes out of the cart the lines it stored; a line added while the answer was on
// its way stays in the cart as a new order.
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "core/network/wire_failure.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/takeaway/viewmodel/takeaway_rules.h"
#include "features/widgets/dialog_host.h"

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

bool OrderViewModel::takeawayHoldsAgain() const
{
    return !currentTakeawayOrders().empty() && takeaway_rules::holdsAgain(currentTakeawayOrders().front());
}

bool OrderViewModel::takeawayCartUnsaved() const
{
    return !currentTakeawayOrders().empty() && takeaway_rules::hasUnsavedLines(currentTakeawayOrders().front());
}

QCoro::Task<> OrderViewModel::setOrderOnHold(QString callName)
{
    ActionRun run(this, "setOrderOnHold");
    QPointer<OrderViewModel> self(this);
    write_showOnHold(false);
    write_isLoading(true);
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
    write_isLoading(false);
}

QCoro::Task<> OrderViewModel::holdNewOrder(OrderModel sent)
{
    QPointer<OrderViewModel> self(this);
    m_storingCart = true;
    const std::optional<SnackMessageModel> failure = co_await holdOnce(sent);
    if (!self)
        co_return;
    m_storingCart = false;
    auto &app = Locator::get<AppViewModel>();
    if (!failure) {
        write_currentTakeawayOrders(cartWithout(currentTakeawayOrders(), sent));
        app.setSnackMessage(SnackMessageModel{Lang::current().message_order_saved(), QStringLiteral("success"), 1000});
    } else if (!failure->message.isEmpty()) {
        app.setSnackMessage(*failure);
    }
}

QCoro::Task<std::optional<SnackMessageModel>> OrderViewModel::holdOnce(OrderModel sent)
{
    QPointer<OrderViewModel> self(this);
    const QStringList cartIds = cartIdsOf(sent, [](const OrderProductModel &) { return true; });
    // An earlier hold of this cart got no answer: it may be held already, and is looked for
    // before another hold is sent.
    if (m_unconfirmedHold && order_lines::holdsAnyOf(sent, *m_unconfirmedHold)) {
        const HeldLookup earlier = co_await findHeldOrder(*m_unconfirmedHold);
        if (!self)
            co_return std::nullopt;
        if (!earlier.asked)
            co_return errorNotice(Lang::current().error_not_checked());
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
            co_return errorNotice(Lang::current().hold_unconfirmed());
        }
        co_return errorNotice(Lang::current().error_action());
    }
    // Refused or never sent: nothing is held. An ended session says so itself.
    if (kind == wire_failure::Kind::sessionEnded)
        co_return SnackMessageModel{};
    co_return errorNotice(wire_failure::text(kind, Lang::current().error_action()));
}

QCoro::Task<OrderViewModel::HeldLookup> OrderViewModel::findHeldOrder(QStringList cartIds)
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

QCoro::QmlTask OrderViewModel::setOrderOnHoldAsync(const QString &callName) { return setOrderOnHold(callName); }

QCoro::Task<> OrderViewModel::updateOrderOnHold()
{
    ActionRun run(this, "updateOrderOnHold");
    QPointer<OrderViewModel> self(this);
    if (!currentTakeawayOrders().empty() && !m_storingCart && !currentTakeawayOrders().front().id) {
        // Named by a hold that did not go through: the back end may hold it all the same, and
        // without an id another send would hold it twice.
        write_isLoading(true);
        write_loadingOrder(true);
        co_await holdNewOrder(currentTakeawayOrders().front());
        if (!self)
            co_return;
    } else if (!currentTakeawayOrders().empty() && !m_storingCart) {
        write_isLoading(true);
        write_loadingOrder(true);
        const OrderModel sent = currentTakeawayOrders().front();
        m_storingCart = true;
        const std::optional<OrderModel> held = co_await m_service.updateOnHoldTakeAwayOrder(sent);
        if (!self)
            co_return;
        m_storingCart = false;
        if (held) {
            write_currentTakeawayOrders(cartWithout(currentTakeawayOrders(), sent));
            write_isLoading(false);
            write_loadingOrder(false);
        } else {
            showActionError();
        }
    }
    calculateTakeawayItems();
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::QmlTask OrderViewModel::updateOrderOnHoldAsync() { return updateOrderOnHold(); }

QCoro::Task<> OrderViewModel::holdTakeawayOrder()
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

QCoro::QmlTask OrderViewModel::holdTakeawayOrderAsync() { return holdTakeawayOrder(); }

QCoro::Task<> OrderViewModel::getOnHoldTakeAwayOrders()
{
    ActionRun run(this, "getOnHoldTakeAwayOrders");
    QPointer<OrderViewModel> self(this);
    write_isLoading(true);
    write_loadingOrder(true);
    write_showOnHold(false);
    const auto orders = co_await m_service.getOnHoldTakeAwayOrders();
    if (!self)
        co_return;
    if (!orders)
        showActionError();
    write_onHoldOrders(orders.value_or(std::vector<OrderModel>{}));
    write_onHoldLoadFailed(!orders);
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::QmlTask OrderViewModel::getOnHoldTakeAwayOrdersAsync() { return getOnHoldTakeAwayOrders(); }

QCoro::Task<bool> OrderViewModel::resumeOnHoldOrder(OrderModel order)
{
    ActionRun run(this, "resumeOnHoldOrder");
    QPointer<OrderViewModel> self(this);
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

QCoro::QmlTask OrderViewModel::resumeOnHoldOrderAsync(const QVariant &order)
{
    if (!order.canConvert<OrderModel>()) {
        qCWarning(lcPellory) << "resume: not an order";
        return []() -> QCoro::Task<bool> { co_return false; }();
    }
    return resumeOnHoldOrder(order.value<OrderModel>());
}

QCoro::Task<> OrderViewModel::destroyTakeawayOrder()
{
    ActionRun run(this, "destroyTakeawayOrder");
    co_await endCartOrder(CartOrderEnd::Destroy);
}

QCoro::QmlTask OrderViewModel::destroyTakeawayOrderAsync() { return destroyTakeawayOrder(); }

QCoro::Task<> OrderViewModel::abandonTakeawayOrder()
{
    ActionRun run(this, "abandonTakeawayOrder");
    co_await endCartOrder(CartOrderEnd::Abandon);
}

QCoro::Task<> OrderViewModel::endCartOrder(CartOrderEnd end)
{
    QPointer<OrderViewModel> self(this);
    const char *action = end == CartOrderEnd::Destroy ? "destroy" : "abandon";
    if (m_storingCart) {
        qCInfo(lcPellory) << "the takeaway order is being stored; the" << action << "sends nothing";
        co_return;
    }
    write_isLoading(true);
    write_isCalculating(true);
    write_loadingOrder(true);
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
    write_isLoading(false);
    write_isCalculating(false);
    write_loadingOrder(false);
    calculateTakeawayItems();
    if (done)
        co_await Locator::get<AppViewModel>().navigate(main_page::Catalogue);
}

QCoro::QmlTask OrderViewModel::abandonTakeawayOrderAsync() { return abandonTakeawayOrder(); }

QCoro::Task<> OrderViewModel::reloadTakeawayOrders()
{
    ActionRun run(this, "reloadTakeawayOrders");
    write_isLoading(true);
    write_loadingOrder(true);
    startDetached([](QPointer<OrderViewModel> store) -> QCoro::Task<> {
        co_await app_clock::delay(50ms);
        if (store) {
            store->write_isLoading(false);
            store->write_loadingOrder(false);
        }
    }(QPointer<OrderViewModel>(this)));
    co_return;
}

QCoro::QmlTask OrderViewModel::reloadTakeawayOrdersAsync() { return reloadTakeawayOrders(); }

QCoro::Task<> OrderViewModel::setShowOnHold(bool show)
{
    ActionRun run(this, "setShowOnHold");
    write_isLoading(true);
    write_loadingOrder(true);
    write_showOnHold(show);
    write_isLoading(false);
    write_loadingOrder(false);
    co_return;
}

QCoro::QmlTask OrderViewModel::setShowOnHoldAsync(bool show) { return setShowOnHold(show); }

QCoro::Task<std::optional<CustomerOrderModel>> OrderViewModel::getOrderCustomer(QString customerId)
{
    ActionRun run(this, "getOrderCustomer");
    QPointer<OrderViewModel> self(this);
    write_isLoadingCustomer(true);
    std::optional<CustomerOrderModel> customer = co_await m_service.getOrderCustomer(customerId);
    if (self)
        write_isLoadingCustomer(false);
    co_return customer;
}

QCoro::QmlTask OrderViewModel::getOrderCustomerAsync(const QString &customerId)
{
    return [](OrderViewModel *store, QString id) -> QCoro::Task<QVariant> {
        co_return qml::value(co_await store->getOrderCustomer(std::move(id)));
    }(this, customerId);
}
