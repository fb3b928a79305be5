// The order store's side of a payment: the cart follows the paid order, and the units chosen for
// a partial payment are forgotten.
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/constants/app/main_pages.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/payment/viewmodel/payment_screen.h"
#include "features/payment/viewmodel/payment_viewmodel.h"
#include "features/widgets/dialog_host.h"

#include <QPointer>

void OrderViewModel::resetPartialPaymentProducts()
{
    ActionRun run(this, "resetPartialPaymentProducts");
    write_partialPaymentProducts({});
}

QCoro::Task<> OrderViewModel::reCaclulateTakeawayOrder()
{
    ActionRun run(this, "reCaclulateTakeawayOrder");
    if (currentTakeawayOrders().empty())
        co_return;
    QPointer<OrderViewModel> self(this);
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(currentTakeawayOrders().front());
    if (!self)
        co_return;
    write_loadingOrder(true);
    write_isCalculating(true);
    // The cart may have been emptied while the price was asked for.
    if (price && !price->error && !currentTakeawayOrders().empty()) {
        std::vector<OrderModel> cart = currentTakeawayOrders();
        OrderModel &order = cart.front();
        order.calculatedPrice = price->totalPrice;
        order.totalPrice = price->totalPrice;
        order.totalDiscountAmount = price->totalDiscountAmount;
        order.totalDiscountPercentage = price->totalDiscountPercentage
            ? std::optional<QString>(QString::number(*price->totalDiscountPercentage)) : std::nullopt;
        order.discountPercentage = price->discountPercentage;
        order.paidAmount = price->paidAmount;
        order.remainingPrice = price->remainingPrice;
        write_currentTakeawayOrders(cart);
        write_loadingOrder(false);
        write_isCalculating(false);
    }
    calculateTakeawayItems();
    write_loadingOrder(false);
    write_isCalculating(false);
}

QCoro::Task<> OrderViewModel::setCurrentTakeawayOrder(OrderModel order)
{
    ActionRun run(this, "setCurrentTakeawayOrder");
    write_loadingOrder(true);
    write_isLoading(true);
    const bool open = order.orderStatus == order_status::open;
    write_currentTakeawayOrders(open ? std::vector<OrderModel>{order} : std::vector<OrderModel>{});
    if (open) {
        QPointer<OrderViewModel> self(this);
        co_await reCaclulateTakeawayOrder();
        if (!self)
            co_return;
        Locator::get<PaymentViewModel>().clearPayment();
    }
    write_loadingOrder(false);
    write_isLoading(false);
    calculateTakeawayItems();
}

void OrderViewModel::setPartialPaymentProducts(std::vector<PartialOrderProductModel> units, bool asDialog)
{
    ActionRun run(this, "setPartialPaymentProducts");
    write_partialPaymentProducts(units);
    // The sheet the units were chosen in.
    DialogHost::instance().closeTop();
    PaymentScreen::instance().open(PaymentScreen::ChosenUnits, asDialog);
}

void OrderViewModel::setPartialPaymentProducts(const QVariantList &units, bool asDialog)
{
    std::vector<PartialOrderProductModel> chosen;
    chosen.reserve(std::size_t(units.size()));
    for (const QVariant &entry : units) {
        const QVariantMap unit = entry.toMap();
        PartialOrderProductModel model;
        if (const QVariant id = unit.value(QStringLiteral("orderProductId")); id.isValid() && !id.isNull())
            model.orderProductId = id.toString();
        model.quantity = unit.value(QStringLiteral("quantity"), 1).toInt();
        chosen.push_back(model);
    }
    setPartialPaymentProducts(std::move(chosen), asDialog);
}

QCoro::Task<> OrderViewModel::getTakeawayOrder()
{
    ActionRun run(this, "getTakeawayOrder");
    QPointer<OrderViewModel> self(this);
    write_isLoading(true);
    write_isCalculating(true);
    write_loadingOrder(true);
    if (!currentTakeawayOrders().empty()) {
        const std::optional<OrderModel> held = co_await m_service.updateOnHoldTakeAwayOrder(currentTakeawayOrders().front());
        if (!self)
            co_return;
        if (held)
            write_currentTakeawayOrders({*held});
    }
    write_isLoading(false);
    write_isCalculating(false);
    write_loadingOrder(false);
    calculateTakeawayItems();
    co_await Locator::get<AppViewModel>().navigate(main_page::Catalogue);
}

QCoro::QmlTask OrderViewModel::getTakeawayOrderAsync() { return getTakeawayOrder(); }
