// The pricing of the takeaway cart's order, and the replacement of the cart. The payment and
// order-settings stores drive these too: one copy of a pricing answer into an order.
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/json.h"
#include "core/constants/app/main_pages.h"
#include "features/takeaway/viewmodel/takeaway_rules.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// The prices of a pricing answer, into the order (`calculatedPrice` only when asked: the re-pricing
// of the cart keeps the last answer there, the pricing of a given order does not).
void takePrices(OrderModel &order, const OrderPriceResponseModel &price, bool withCalculatedPrice)
{
    if (withCalculatedPrice)
        order.calculatedPrice = price.totalPrice;
    order.totalPrice = price.totalPrice;
    order.totalDiscountAmount = price.totalDiscountAmount;
    order.totalDiscountPercentage = price.totalDiscountPercentage
        ? std::optional(takeaway_rules::percentText(*price.totalDiscountPercentage)) : std::nullopt;
    order.discountPercentage = price.discountPercentage;
    order.paidAmount = price.paidAmount;
    order.remainingPrice = price.remainingPrice;
}

bool priced(const std::optional<OrderPriceResponseModel> &price) { return price && !price->error; }

// What the back end prices an order on: all of it but the prices its answers are written into
// (the order's totals and the lines' own prices).
std::string pricedState(const OrderModel &order)
{
    OrderModel state = order;
    state.calculatedPrice.reset();
    state.totalPrice.reset();
    state.totalDiscountAmount.reset();
    state.totalDiscountPercentage.reset();
    state.discountPercentage.reset();
    state.paidAmount.reset();
    state.remainingPrice.reset();
    std::string text = json::dump(state.toJson()).toStdString();
    // The lines by what they are priced on, their prices left out too.
    for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{}))
        text += LinePriceBook::stateOf(line);
    return text;
}

} // namespace

QCoro::Task<> TakeawayCart::reCaclulateTakeawayOrder()
{
    ActionRun run(this, "reCaclulateTakeawayOrder");
    if (currentTakeawayOrders().empty())
        co_return;
    QPointer<TakeawayCart> self(this);
    const OrderModel asked = currentTakeawayOrders().front();
    const std::string state = pricedState(asked);
    const quint64 turn = ++m_cartPricingsAsked;
    // One change of the cart may ask for its pricing more than once: the same cart is priced once.
    // (Made outside the co_await: g++ 12 destroys a capturing lambda made inside one twice.)
    QCoro::Task<std::optional<OrderPriceResponseModel>> pricing = m_cartPricings.ask(state, [this, asked] {
        return m_service.calculateTakeawayPrice(asked);
    });
    const std::optional<OrderPriceResponseModel> price = co_await std::move(pricing);
    if (!self)
        co_return;
    m_busy.write_loadingOrder(true);
    m_busy.write_isCalculating(true);
    // Into the cart as it is now, when it is still the cart that was priced: the prices of a cart
    // changed since (or emptied, or replaced) are not its prices, and the answer to a later
    // pricing may have come first.
    const bool current = !currentTakeawayOrders().empty() && turn > m_cartPricingTaken
                         && pricedState(currentTakeawayOrders().front()) == state;
    if (priced(price) && current) {
        m_cartPricingTaken = turn;
        std::vector<OrderModel> cart = currentTakeawayOrders();
        takePrices(cart.front(), *price, true);
        write_currentTakeawayOrders(cart);
        m_busy.write_loadingOrder(false);
        m_busy.write_isCalculating(false);
    }
    calculateTakeawayItems();
    m_busy.write_loadingOrder(false);
    m_busy.write_isCalculating(false);
}

QCoro::Task<> TakeawayCart::caclulateTakeawayOrder(OrderModel order)
{
    ActionRun run(this, "caclulateTakeawayOrder");
    QPointer<TakeawayCart> self(this);
    const quint64 turn = ++m_cartPricingsAsked;
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(order);
    if (!self)
        co_return;
    m_busy.write_loadingOrder(true);
    m_busy.write_isCalculating(true);
    if (priced(price)) {
        // A re-pricing asked before this one must not put the order's earlier prices back.
        m_cartPricingTaken = std::max(m_cartPricingTaken, turn);
        takePrices(order, *price, false);
        write_currentTakeawayOrders({order});
    } else {
        showActionError();
        // A discount the back end refused comes off, and the order is priced without it.
        order.totalDiscountAmount = std::nullopt;
        order.totalDiscountPercentage = std::nullopt;
        write_currentTakeawayOrders({order});
        startDetached(reCaclulateTakeawayOrder());
    }
    m_busy.write_loadingOrder(false);
    m_busy.write_isCalculating(false);
}

QCoro::Task<> TakeawayCart::setCurrentTakeawayOrder(OrderModel order)
{
    ActionRun run(this, "setCurrentTakeawayOrder");
    m_busy.write_loadingOrder(true);
    m_busy.write_isLoading(true);
    const bool open = order.orderStatus == order_status::open;
    write_currentTakeawayOrders(open ? std::vector<OrderModel>{order} : std::vector<OrderModel>{});
    if (open) {
        QPointer<TakeawayCart> self(this);
        co_await reCaclulateTakeawayOrder();
        if (!self)
            co_return;
        Q_EMIT openOrderTaken();
    }
    m_busy.write_loadingOrder(false);
    m_busy.write_isLoading(false);
    calculateTakeawayItems();
}

QCoro::Task<> TakeawayCart::setCurrentTakeawayOrders(std::vector<OrderModel> orders)
{
    ActionRun run(this, "setCurrentTakeawayOrders");
    QPointer<TakeawayCart> self(this);
    write_currentTakeawayOrders({});
    m_busy.write_isLoading(true);
    m_busy.write_loadingOrder(true);
    co_await app_clock::delay(100ms);
    if (!self)
        co_return;
    write_currentTakeawayOrders(orders);
    m_busy.write_loadingOrder(false);
    m_busy.write_isLoading(false);
    calculateTakeawayItems();
}

QCoro::Task<> TakeawayCart::getTakeawayOrder()
{
    ActionRun run(this, "getTakeawayOrder");
    QPointer<TakeawayCart> self(this);
    m_busy.write_isLoading(true);
    m_busy.write_isCalculating(true);
    m_busy.write_loadingOrder(true);
    if (!currentTakeawayOrders().empty()) {
        const std::optional<OrderModel> held = co_await m_service.updateOnHoldTakeAwayOrder(currentTakeawayOrders().front());
        if (!self)
            co_return;
        if (held)
            write_currentTakeawayOrders({*held});
    }
    m_busy.write_isLoading(false);
    m_busy.write_isCalculating(false);
    m_busy.write_loadingOrder(false);
    calculateTakeawayItems();
    co_await showPage(main_page::Catalogue);
}

QCoro::QmlTask TakeawayCart::getTakeawayOrderAsync() { return getTakeawayOrder(); }
