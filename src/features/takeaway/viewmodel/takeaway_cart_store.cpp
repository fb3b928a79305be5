// The takeaway cart's lines: quick adds, lines configured or edited on the product screen, one
// more of a line, the price of one line, the order type of the whole cart and the item count.
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "features/order/viewmodel/action_notice_rules.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/takeaway/viewmodel/takeaway_rules.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString lineTime = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// The order type of a quick-added takeaway line: the default of the first order origin that has
// one, whichever flow it belongs to; "" without one.
QString quickAddOrderType(const std::optional<InitialDataModel> &data)
{
    if (data && data->orderOrigins) {
        for (const auto &origin : *data->orderOrigins) {
            if (origin.defaultOrderTypeId)
                return *origin.defaultOrderTypeId;
        }
    }
    return QString();
}

// A new takeaway order holding `line`, as the cart starts one.
OrderModel newCartOrder(const OrderProductModel &line)
{
    OrderModel order;
    order.offline = false;
    order.orderOrigin = order_origin::takeaway;
    order.orderStatus = order_status::open;
    order.language = 2;
    order.orderProducts = std::vector<OrderProductModel>{line};
    return order;
}

} // namespace

TakeawayCart::TakeawayCart(OrderBusy &busy, QObject *parent) : Store(QStringLiteral("_TakeawayCartBase"), parent), m_busy(busy)
{
    // The prices of an emptied cart's lines serve no one.
    connect(this, &TakeawayCart::currentTakeawayOrdersChanged, this, [this] {
        if (currentTakeawayOrders().empty())
            m_linePrices.forget();
    });
}

PELLORY_STORE_SINGLETON(TakeawayCart)

void TakeawayCart::showActionError() { Q_EMIT cartNeedsNotice(action_notices::error(Lang::current().error_action())); }

QCoro::Task<> TakeawayCart::showPage(int page)
{
    if (!m_showPage)
        co_return;
    QCoro::Task<> switching = m_showPage(page);
    co_await std::move(switching);
}

bool TakeawayCart::updateCartLine(const QString &cartId, const std::function<void(OrderProductModel &)> &change)
{
    if (currentTakeawayOrders().empty())
        return false;
    std::vector<OrderModel> cart = currentTakeawayOrders();
    OrderProductModel *line = order_lines::lineWithCartId(cart.front().orderProducts, cartId);
    if (!line)
        return false;
    change(*line);
    write_currentTakeawayOrders(cart);
    return true;
}

QCoro::Task<> TakeawayCart::quickAddToTakeawayCart(QString productId, std::optional<QString> productSizeId, std::optional<double> weight)
{
    ActionRun run(this, "quickAddToTakeawayCart");
    QPointer<TakeawayCart> self(this);
    m_busy.write_loadingOrder(true);
    m_busy.write_isLoading(true);
    // A weight of 0 is no weight to match: such a line is never merged into.
    const std::optional<double> matchWeight = weight && *weight != 0 ? weight : std::nullopt;
    const CatalogueProductModel *product = Locator::get<ProductCategoryViewModel>().productById(productId);
    if (!productSizeId && product && product->sizes && !product->sizes->empty())
        productSizeId = product->sizes->front().productSizeId;
    if (!productSizeId) {
        // Neither the catalogue nor the caller names a size: nothing the back end could price.
        qCWarning(lcPellory) << "quick add of a product without a size:" << productId;
        showActionError();
        m_busy.write_isLoading(false);
        m_busy.write_loadingOrder(false);
        co_return;
    }

    OrderProductModel added;
    added.productId = productId;
    added.orderProductStatus = order_product_status::newLine;
    added.cartId = order_lines::newCartId();
    added.orderTypeId = quickAddOrderType(m_app.branchData());
    added.quantity = 1;
    added.productSizeId = productSizeId;
    added.weight = weight;
    added.dtInitial = app_clock::now().toString(lineTime);

    // The cart's line that takes one more of the product, in the cart as it stands now; none when
    // the cart is empty or its order is closed (the back end keeps that one).
    const auto lineTaking = [&](std::vector<OrderModel> &cart) -> OrderProductModel * {
        if (cart.empty() || cart.front().orderStatus != order_status::open || !cart.front().orderProducts)
            return nullptr;
        auto &lines = *cart.front().orderProducts;
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const OrderProductModel &line) {
            return takeaway_rules::takesQuickAdd(line, productId, productSizeId, matchWeight);
        });
        return same == lines.end() ? nullptr : &*same;
    };

    std::vector<OrderModel> cart = currentTakeawayOrders();
    // Only a new line needs the price of one: one more of a line is that line's price, asked once
    // it is in the cart.
    if (!lineTaking(cart)) {
        added.finalProductPrice = co_await m_linePrices.price(added);
        if (!self)
            co_return;
        cart = currentTakeawayOrders();
    }

    OrderProductModel priced;
    if (OrderProductModel *same = lineTaking(cart)) {
        same->quantity = same->quantity.value_or(0) + 1;
        priced = *same;
    } else if (!cart.empty() && cart.front().orderStatus == order_status::open) {
        if (!cart.front().orderProducts)
            cart.front().orderProducts.emplace();
        added.cartId = order_lines::newCartId();
        added.dtInitial = app_clock::now().toString(lineTime);
        cart.front().orderProducts->push_back(added);
        priced = added;
    } else {
        // An empty cart, or one whose order is closed (the back end keeps that one): a new order.
        cart = {newCartOrder(added)};
        priced = added;
    }
    // A new line is the line just priced, under the cart id and time it joined with: its price
    // is not asked twice.
    if (priced.cartId == added.cartId && added.finalProductPrice)
        m_linePrices.remember(priced, *added.finalProductPrice);
    write_currentTakeawayOrders(cart);

    Q_EMIT editFlowEnded();
    co_await reCaclulateTakeawayOrder();
    if (!self)
        co_return;
    Q_EMIT productLineTaken();
    m_busy.write_isLoading(false);
    m_busy.write_loadingOrder(false);
    // Counted once the flags are down: the counts on the way were skipped while they were up.
    calculateTakeawayItems();
    startDetached(calculatePrice(priced));
}

QCoro::QmlTask TakeawayCart::quickAddToTakeawayCartAsync(const QString &productId, const QVariant &productSizeId, const QVariant &weight)
{
    const bool sized = productSizeId.isValid() && !productSizeId.isNull();
    const bool weighed = weight.isValid() && !weight.isNull();
    return quickAddToTakeawayCart(productId, sized ? std::optional(productSizeId.toString()) : std::nullopt,
                                  weighed ? std::optional(weight.toDouble()) : std::nullopt);
}

QCoro::Task<> TakeawayCart::addEditedProductToTakeawayCart(std::optional<OrderProductModel> line)
{
    ActionRun run(this, "addEditedProductToTakeawayCart");
    QPointer<TakeawayCart> self(this);
    m_busy.write_isLoading(true);
    m_busy.write_loadingOrder(true);
    if (line) {
        line->cartId = order_lines::newCartId();
        if (const std::optional<double> price = co_await m_linePrices.price(*line))
            line->tmpPrice = price;
        if (!self)
            co_return;
        std::vector<OrderModel> cart = currentTakeawayOrders();
        if (!cart.empty()) {
            // A takeaway line has no course.
            line->dineInOrderProductData.reset();
            if (!cart.front().orderProducts)
                cart.front().orderProducts.emplace();
            cart.front().orderProducts->push_back(*line);
        } else {
            cart = {newCartOrder(*line)};
        }
        write_currentTakeawayOrders(cart);
        co_await calculatePrice(*line);
        if (!self)
            co_return;
        Q_EMIT productLineTaken();
        Q_EMIT editFlowEnded();
        co_await reCaclulateTakeawayOrder();
        if (!self)
            co_return;
    }
    m_busy.write_isLoading(false);
    calculateTakeawayItems();
    // The cart screens wait a moment longer, so that the product screen has closed first.
    startDetached([](QPointer<TakeawayCart> store) -> QCoro::Task<> {
        co_await app_clock::delay(100ms);
        if (store) {
            store->m_busy.write_isLoading(false);
            store->m_busy.write_loadingOrder(false);
            store->calculateTakeawayItems();
        }
    }(self));
}

void TakeawayCart::updateEditedTakeawayProduct(std::optional<OrderProductModel> edited)
{
    ActionRun run(this, "updateEditedTakeawayProduct");
    m_busy.write_loadingOrder(true);
    m_busy.write_isLoading(true);
    if (!edited) {
        m_busy.write_isLoading(false);
        m_busy.write_loadingOrder(false);
        return;
    }
    edited->orderProductStatus = order_product_status::newLine;
    std::vector<OrderModel> cart = currentTakeawayOrders();
    OrderProductModel *held = cart.empty() || !edited->cartId ? nullptr : order_lines::lineWithCartId(cart.front().orderProducts, *edited->cartId);
    if (held) {
        // In its place, under its cart id.
        *held = *edited;
    } else {
        edited->cartId = order_lines::newCartId();
        if (cart.empty()) {
            // Saved into a cart emptied meanwhile: the line starts a new order rather than being lost.
            cart = {newCartOrder(*edited)};
        } else {
            if (!cart.front().orderProducts)
                cart.front().orderProducts.emplace();
            cart.front().orderProducts->push_back(*edited);
        }
    }
    write_currentTakeawayOrders(cart);
    Q_EMIT productLineTaken();
    m_busy.write_isLoading(false);
    m_busy.write_loadingOrder(false);
    calculateTakeawayItems();
    startDetached(calculatePrice(*edited));
    startDetached(reCaclulateTakeawayOrder());
    Q_EMIT cartNeedsNotice(SnackMessageModel{Lang::current().message_product_updated(), QStringLiteral("success"), 800});
}

void TakeawayCart::copyTakeawayProduct(const QString &cartId)
{
    ActionRun run(this, "copyTakeawayProduct");
    std::optional<OrderProductModel> copied;
    updateCartLine(cartId, [&](OrderProductModel &line) {
        line.quantity = line.quantity.value_or(0) + 1;
        copied = line;
    });
    Q_EMIT editFlowEnded();
    if (copied)
        startDetached(reCaclulateTakeawayOrder());
    Q_EMIT productLineTaken();
    m_busy.write_isLoading(false);
    m_busy.write_loadingOrder(false);
    calculateTakeawayItems();
    if (copied)
        startDetached(calculatePrice(*copied));
}

QCoro::Task<> TakeawayCart::calculatePrice(OrderProductModel line)
{
    ActionRun run(this, "calculatePrice");
    QPointer<TakeawayCart> self(this);
    write_loadItemPrice(line.cartId);
    if (!currentTakeawayOrders().empty()) {
        // A line priced already as it stands (by the tile that shows it, or before it joined)
        // is not asked again.
        const std::optional<double> price = co_await m_linePrices.price(line);
        if (!self)
            co_return;
        // On the cart's line with that cart id, if the cart still holds it; a failure stores none.
        if (line.cartId)
            updateCartLine(*line.cartId, [&](OrderProductModel &held) { held.totalProductsPrice = price; });
    }
    write_loadItemPrice(std::nullopt);
}

QCoro::Task<> TakeawayCart::updateTakeawayOrderType(QString orderTypeId)
{
    ActionRun run(this, "updateTakeawayOrderType");
    QPointer<TakeawayCart> self(this);
    m_busy.write_isLoading(true);
    m_busy.write_loadingOrder(true);
    if (!currentTakeawayOrders().empty()) {
        const auto &data = m_app.branchData();
        if (data && data->orderTypes) {
            const auto &types = *data->orderTypes;
            const auto type = std::find_if(types.begin(), types.end(), [&](const OrderTypesModel &t) { return t.id == orderTypeId; });
            if (type != types.end()) {
                std::vector<OrderModel> cart = currentTakeawayOrders();
                cart.front().paymentTypeID = type->defaultPaymentTypeId;
                write_currentTakeawayOrders(cart);
            }
        }
        QStringList cartIds;
        for (const auto &line : currentTakeawayOrders().front().orderProducts.value_or(std::vector<OrderProductModel>{}))
            cartIds.append(line.cartId.value_or(QString()));
        if (!cartIds.isEmpty()) {
            // One line at a time, each priced with its new type before the next.
            for (const QString &cartId : cartIds) {
                std::optional<OrderProductModel> retyped;
                updateCartLine(cartId, [&](OrderProductModel &line) {
                    line.orderTypeId = orderTypeId;
                    retyped = line;
                });
                if (!retyped)
                    continue;
                const std::optional<double> price = co_await m_linePrices.price(*retyped);
                if (!self)
                    co_return;
                updateCartLine(cartId, [&](OrderProductModel &line) { line.totalProductsPrice = price; });
            }
            if (!currentTakeawayOrders().empty())
                co_await caclulateTakeawayOrder(currentTakeawayOrders().front());
            if (!self)
                co_return;
        }
    }
    m_busy.write_loadingOrder(false);
    m_busy.write_isLoading(false);
}

QCoro::QmlTask TakeawayCart::updateTakeawayOrderTypeAsync(const QString &orderTypeId) { return updateTakeawayOrderType(orderTypeId); }

QCoro::Task<> TakeawayCart::resetCurrentTakeawayOrders()
{
    ActionRun run(this, "resetCurrentTakeawayOrders");
    write_currentTakeawayOrders({});
    // Both leave an empty cart as it is; the count keeps its last value.
    calculateTakeawayItems();
    co_await reCaclulateTakeawayOrder();
}

QCoro::QmlTask TakeawayCart::resetCurrentTakeawayOrdersAsync() { return resetCurrentTakeawayOrders(); }

void TakeawayCart::calculateTakeawayItems()
{
    ActionRun run(this, "calculateTakeawayItems");
    if (m_busy.isLoading() || m_busy.loadingOrder() || currentTakeawayOrders().empty())
        return;
    const auto &lines = currentTakeawayOrders().front().orderProducts;
    if (!lines || lines->empty())
        return;
    int total = 0;
    for (const auto &line : *lines)
        total += line.quantity.value_or(0);
    write_totalTakeawayItems(total);
}
