// The selected table's dine-in order: the lines shown, the counters, and the line edits.
#include "features/order/viewmodel/order_store.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/logger.h"
#include "core/helpers/money.h"
#include "core/init/di/locator.h"
#include "core/models/order/order_lines.h"
#include "core/network/wire_failure.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"

#include <algorithm>

namespace {

bool isDineInMode(const AppReads &app) { return app.mode() == app_mode::dineIn; }

// The order type of a quick-added line: the default of the dine-in origin (2) in dine-in mode,
// of the takeaway origin (1) otherwise; without order origins, the table's first order type.
std::optional<QString> quickAddOrderType(const AppReads &app)
{
    const std::optional<InitialDataModel> &branch = app.branchData();
    const int origin = isDineInMode(app) ? order_origin::dineIn : order_origin::takeaway;
    if (branch && branch->orderOrigins) {
        for (const auto &candidate : *branch->orderOrigins) {
            if (candidate.value == origin)
                return candidate.defaultOrderTypeId;
        }
        return std::nullopt;
    }
    const auto &table = Locator::get<DineInSession>().selectedTableData();
    if (table && table->orderTypeIds && !table->orderTypeIds->isEmpty())
        return table->orderTypeIds->front();
    return std::nullopt;
}

bool hasExtras(const OrderProductModel &line) { return line.orderProductModifiers && !line.orderProductModifiers->empty(); }

// Adding one more goes into an unsent line only when the new line would be the same line: same
// product, size, weight, extras (none), comments, tag, course and order type.
bool takesOneMore(const OrderProductModel &line, const OrderProductModel &added)
{
    return order_lines::isUnsent(line) && line.productId == added.productId && line.productSizeId == added.productSizeId
           && line.weight.value_or(0) == added.weight.value_or(0) && !hasExtras(line)
           && line.comments.value_or(QString()).isEmpty() && line.tagText.value_or(QString()).isEmpty()
           && (line.dineInOrderProductData ? line.dineInOrderProductData->plateOrder.value_or(0) : 0)
                  == added.dineInOrderProductData->plateOrder.value_or(0)
           && line.orderTypeId == added.orderTypeId;
}

} // namespace

QCoro::Task<> OrderViewModel::getOrder(std::vector<OrderProductModel> firstLines)
{
    ActionRun run(this, "getOrder");
    write_loadingOrder(true);
    write_isLoading(true);
    write_orderProducts({});
    auto &session = Locator::get<DineInSession>();
    const std::optional<QString> tableId = session.selectedTable();
    // A one-call token was given for another table: the flow that asked for it is over.
    if (tempToken() && m_tokenTable != tableId)
        completeEdit();
    if (!tableId) {
        write_loadingOrder(false);
        write_isLoading(false);
        co_return;
    }
    ++m_orderLoads;
    // Through the session: a reload of the table on its way (the table store's) serves both.
    const DineInSession::TableRecord fetched = co_await session.fetchTable(*tableId);
    std::optional<TableModel> table = fetched.record;
    --m_orderLoads;
    // A reload that gets no answer shows the table as last read, rather than as if its sent lines
    // were gone (a waiter would type them again).
    if (!table && session.selectedTableData() && session.selectedTableData()->id == tableId)
        table = session.selectedTableData();
    // Another table was chosen while this one loaded (or the answer is of another table): its
    // lines must not take the place of the chosen table's. The load of the chosen table shows
    // them; the busy flags are left to it unless no load is running any more.
    if (session.selectedTable() != tableId || (table && table->id && *table->id != *tableId)) {
        if (m_orderLoads == 0) {
            write_loadingOrder(false);
            write_isLoading(false);
        }
        co_return;
    }
    std::vector<OrderProductModel> backEnd;
    if (table && table->dineInOrder && table->dineInOrder->orderProducts)
        backEnd = *table->dineInOrder->orderProducts;
    // A new line the back end holds was placed, whatever its placement was told: it shows once,
    // as the back end's, and counts once.
    if (table && table->dineInOrder)
        adoptPlacedLines(*tableId, *table->dineInOrder);

    std::vector<OrderProductModel> shown = std::move(firstLines);
    const OrderModel *local = currentOrderOf(*tableId);
    if (local && local->orderProducts && !local->orderProducts->empty()) {
        for (const auto &line : *local->orderProducts) {
            if (order_lines::isUnsent(line))
                shown.push_back(line);
        }
        for (const auto &line : backEnd) {
            const bool hidden = line.cartId && cartIdsToHide().contains(*line.cartId);
            // A sent line that a bulk edit made unsent again shows once, as edited.
            const OrderProductModel *edited = line.cartId ? order_lines::lineWithCartId(local->orderProducts, *line.cartId) : nullptr;
            const bool replaced = edited && order_lines::isUnsent(*edited);
            if (line.orderProductStatus == order_product_status::paid || (!hidden && !replaced))
                shown.push_back(line);
        }
    } else {
        // Without local lines every back-end line shows, once.
        shown.insert(shown.end(), backEnd.begin(), backEnd.end());
    }
    write_orderProducts(shown);
    calculateTableItems();
    // The record just fetched is the table's record too: it is not fetched a second time.
    session.takeTableRecord(*tableId, fetched);
    write_loadingOrder(false);
    write_isLoading(false);
}

QCoro::QmlTask OrderViewModel::getOrderAsync() { return getOrder(); }

void OrderViewModel::calculateTableItems()
{
    ActionRun run(this, "calculateTableItems");
    write_isCalculating(true);
    recountTableItems();
    write_isCalculating(false);
    write_isLoading(false);
}

void OrderViewModel::recountTableItems()
{
    const auto &session = Locator::get<DineInSession>();
    int total = 0;
    QStringList counted;
    if (const auto &table = session.selectedTableData(); table && table->dineInOrder && table->dineInOrder->orderProducts) {
        for (const auto &line : *table->dineInOrder->orderProducts) {
            if (line.cartId && cartIdsToHide().contains(*line.cartId))
                continue;
            if (line.cartId)
                counted.append(*line.cartId);
            total += line.quantity.value_or(0);
        }
    }
    if (session.selectedTable()) {
        if (const OrderModel *local = currentOrderOf(*session.selectedTable()); local && local->orderProducts) {
            for (const auto &line : *local->orderProducts) {
                if (!line.cartId || !counted.contains(*line.cartId))
                    total += line.quantity.value_or(1);
            }
        }
    }
    write_totalTableItems(total);
}

double OrderViewModel::calculateDineInOrder() const
{
    const std::optional<QString> tableId = selectedTableId();
    const OrderModel *local = tableId ? currentOrderOf(*tableId) : nullptr;
    if (!local || !local->orderProducts)
        return 0;
    const auto &table = Locator::get<DineInSession>().selectedTableData();
    const std::optional<OrderModel> backEnd = table && table->id == tableId ? table->dineInOrder : std::nullopt;
    Money total;
    for (const auto &line : *local->orderProducts) {
        if (!order_lines::isUnsent(line))
            continue;
        if (!line.id) {
            // A new line the back end holds before its placement has been answered is in the
            // back end's total already.
            if (backEnd && order_lines::isPlacedIn(line, *backEnd))
                continue;
            total += Money::fromDouble(line.tmpPrice.value_or(0));
            continue;
        }
        // A sent line made unsent again by a bulk edit is in the back end's total already, at its
        // old price: only what its new price (an order type of its own) changes is added.
        if (line.tmpPrice && line.totalProductsPrice)
            total += Money::fromDouble(*line.tmpPrice) - Money::fromDouble(*line.totalProductsPrice);
    }
    return total.toDouble();
}

QCoro::Task<> OrderViewModel::quickAddToCart(QString productId, std::optional<QString> productSizeId, std::optional<double> weight)
{
    ActionRun run(this, "quickAddToCart");
    write_isAddingProduct(true);
    write_loadingOrder(true);
    write_isLoading(true);
    const order_add::Target target = addTarget();
    if (target == order_add::Target::TakeawayCart) {
        startDetached(quickAddToTakeawayCart(productId, productSizeId, weight));
        write_isAddingProduct(false);
        co_return;
    }
    if (target == order_add::Target::NoTable)
        tellNoTableChosen();
    const std::optional<QString> tableId = selectedTableId();
    if (tableId) {
        const CatalogueProductModel *product = Locator::get<ProductCategoryViewModel>().productById(productId);
        const SizeModel *firstSize = product && product->sizes && !product->sizes->empty() ? &product->sizes->front() : nullptr;

        OrderProductModel added;
        added.productId = productId;
        added.orderProductStatus = order_product_status::newLine;
        added.cartId = order_lines::newCartId();
        added.orderTypeId = quickAddOrderType(m_app);
        added.quantity = 1;
        added.productSizeId = productSizeId ? productSizeId : (firstSize ? firstSize->productSizeId : std::nullopt);
        added.dineInOrderProductData.emplace().plateOrder = 0;
        added.totalProductsPrice = firstSize ? firstSize->price : std::nullopt;
        added.dtInitial = order_lines::timeNow();
        if (weight && *weight > 0)
            added.weight = weight;

        // One more of the same unsent line, or the new line; either joins the local order at once
        // so that a placement or another add meanwhile sees it.
        const OrderModel *local = currentOrderOf(*tableId);
        const OrderProductModel *same = nullptr;
        if (local && local->orderProducts) {
            // Never into a line on its way to the back end: the one more would leave with it.
            const auto found = std::find_if(local->orderProducts->begin(), local->orderProducts->end(), [&](const OrderProductModel &line) {
                return takesOneMore(line, added) && !m_inFlight.contains(*line.cartId);
            });
            same = found == local->orderProducts->end() ? nullptr : &*found;
        }
        OrderProductModel priced;
        if (same) {
            const QString cartId = *same->cartId;
            updateTableLine(cartId, [](OrderProductModel &line) { line.quantity = line.quantity.value_or(1) + 1; });
            priced = *order_lines::lineWithCartId(currentOrderOf(*tableId)->orderProducts, cartId);
        } else {
            appendToLocalOrder(*tableId, added);
            priced = added;
        }
        // A failed price leaves the line's quoted price as it was.
        if (const std::optional<double> price = co_await m_service.calculateProductPrice(priced))
            quotePrice(*tableId, priced, price);
    }
    completeEdit();
    calculateTableItems();
    Locator::get<ProductViewModel>().clearProduct();
    write_isLoading(false);
    write_loadingOrder(false);
    write_isAddingProduct(false);
    // Last, so that the busy flags stay up until the lines are reloaded.
    startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::quickAddToCartAsync(const QString &productId, const QVariant &productSizeId, const QVariant &weight)
{
    const bool sized = productSizeId.isValid() && !productSizeId.isNull();
    const bool weighed = weight.isValid() && !weight.isNull();
    return quickAddToCart(productId, sized ? std::optional(productSizeId.toString()) : std::nullopt,
                          weighed ? std::optional(weight.toDouble()) : std::nullopt);
}

QCoro::Task<> OrderViewModel::addEditedProductToCart()
{
    ActionRun run(this, "addEditedProductToCart");
    const order_add::Target target = addTarget();
    if (target == order_add::Target::TakeawayCart) {
        startDetached(addEditedProductToTakeawayCart());
        co_return;
    }
    // The configured line stays with the product store; nothing is lost.
    if (target == order_add::Target::NoTable)
        tellNoTableChosen();
    auto &products = Locator::get<ProductViewModel>();
    const std::optional<QString> tableId = selectedTableId();
    if (std::optional<OrderProductModel> line = products.cartProduct(); line && tableId) {
        write_isLoading(true);
        write_loadingOrder(true);
        if (!line->productSizeId && products.product() && products.product()->sizes && !products.product()->sizes->empty())
            line->productSizeId = products.product()->sizes->front().productSizeId;
        // Never merged: the configured line joins as it is, and the product screen is done with it.
        appendToLocalOrder(*tableId, *line);
        products.clearProductIf(*line->cartId);
        const std::optional<double> price = co_await m_service.calculateProductPrice(*line);
        quotePrice(*tableId, *line, price);
    }
    calculateTableItems();
    write_isLoading(false);
    write_loadingOrder(false);
    startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::addEditedProductToCartAsync() { return addEditedProductToCart(); }

QCoro::Task<> OrderViewModel::updateEditedProductDineIn()
{
    ActionRun run(this, "updateEditedProductDineIn");
    const order_add::Target target = addTarget();
    if (target == order_add::Target::TakeawayCart) {
        updateEditedTakeawayProduct();
        co_return;
    }
    if (target == order_add::Target::NoTable)
        tellNoTableChosen();
    auto &products = Locator::get<ProductViewModel>();
    const std::optional<OrderProductModel> edited = products.cartProduct();
    const std::optional<QString> tableId = selectedTableId();
    if (!edited || !edited->cartId || !tableId)
        co_return;
    write_isLoading(true);
    write_loadingOrder(true);
    const QString replaced = *edited->cartId;
    // Priced as it stands, before it becomes a line of its own.
    const std::optional<double> price = co_await m_service.calculateProductPrice(*edited);

    std::vector<OrderModel> orders = currentOrders();
    OrderModel *local = order_lines::localOrderOf(orders, *tableId);
    if (!local) {
        // The table's back-end order becomes its local order, so that placing it cancels the
        // edited sent line; a table without one gets a new local order.
        const auto &table = Locator::get<DineInSession>().selectedTableData();
        orders.push_back(table && table->dineInOrder && table->id == tableId ? *table->dineInOrder : newLocalOrder(*tableId));
        local = &orders.back();
        if (!local->dineInData)
            local->dineInData = DineInDataModel{};
        local->dineInData->tableId = tableId;
    }
    if (!local->orderProducts)
        local->orderProducts.emplace();
    auto &lines = *local->orderProducts;
    if (OrderProductModel *old = order_lines::lineWithCartId(local->orderProducts, replaced)) {
        if (old->orderProductStatus == order_product_status::sent)
            old->quantity = 0;
        else if (order_lines::isUnsent(*old))
            lines.erase(lines.begin() + (old - lines.data()));
    }
    OrderProductModel line = *edited;
    line.cartId = order_lines::newCartId();
    line.tmpPrice = price;
    line.orderProductStatus = order_product_status::newLine;
    line.id.reset();
    lines.push_back(line);
    write_currentOrders(orders);

    products.clearProductIf(replaced);
    calculateTableItems();
    co_await getOrder();
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::QmlTask OrderViewModel::updateEditedProductDineInAsync() { return updateEditedProductDineIn(); }

QCoro::Task<> OrderViewModel::copyExistingProduct(QString cartId)
{
    ActionRun run(this, "copyExistingProduct");
    write_loadingOrder(true);
    write_isLoading(true);
    const std::optional<QString> tableId = selectedTableId();
    const auto &table = Locator::get<DineInSession>().selectedTableData();
    const OrderProductModel *source =
        table && table->dineInOrder ? order_lines::lineWithCartId(table->dineInOrder->orderProducts, cartId) : nullptr;
    if (source && tableId) {
        // A copy: the table store's record keeps its line as the back end sent it.
        OrderProductModel copy = *source;
        copy.cartId = order_lines::newCartId();
        copy.id.reset();
        copy.quantity = 1;
        copy.orderProductStatus = order_product_status::newLine;
        appendToLocalOrder(*tableId, copy);
        if (const std::optional<double> price = co_await m_service.calculateProductPrice(copy))
            quotePrice(*tableId, copy, price);
    }
    completeEdit();
    calculateTableItems();
    Locator::get<ProductViewModel>().clearProduct();
    write_isLoading(false);
    write_loadingOrder(false);
    startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::copyExistingProductAsync(const QString &cartId) { return copyExistingProduct(cartId); }

QCoro::Task<> OrderViewModel::removeFromCart(QString cartId, bool fromLocalOrder)
{
    ActionRun run(this, "removeFromCart");
    write_isLoading(true);
    write_loadingOrder(true);
    bool repriceCart = true;
    if (takeawayMode()) {
        if (!currentTakeawayOrders().empty()) {
            OrderModel cart = currentTakeawayOrders().front();
            std::vector<OrderProductModel> lines = cart.orderProducts.value_or(std::vector<OrderProductModel>{});
            if (!cart.id) {
                // Never stored: the line goes here only.
                std::erase_if(lines, [&](const OrderProductModel &line) { return line.cartId == cartId; });
                cart.orderProducts = lines;
                write_currentTakeawayOrders({cart});
                repriceCart = false;
                co_await reCaclulateTakeawayOrder();
            } else if (lines.size() == 1) {
                // Held with one line: cancelling the line cancels the held order. The cart itself
                // keeps its line until the back end agrees.
                OrderModel cancel = cart;
                (*cancel.orderProducts)[0].quantity = 0;
                if (co_await m_service.cancelOnHoldTakeAwayOrder(cancel))
                    write_currentTakeawayOrders({});
                else
                    showActionError();
            } else if (!lines.empty()) {
                OrderModel changed = cart;
                if (OrderProductModel *line = order_lines::lineWithCartId(changed.orderProducts, cartId))
                    line->quantity = 0;
                const std::optional<OrderModel> held = co_await m_service.updateOnHoldTakeAwayOrder(changed);
                if (!held) {
                    showActionError();
                } else if (held->orderProducts && !held->orderProducts->empty()) {
                    write_currentTakeawayOrders({*held});
                } else {
                    write_currentTakeawayOrders({});
                }
            }
        }
    } else if (const std::optional<QString> tableId = selectedTableId()) {
        auto &session = Locator::get<DineInSession>();
        if (fromLocalOrder && currentOrderOf(*tableId)) {
            std::vector<OrderModel> orders = currentOrders();
            OrderModel *local = order_lines::localOrderOf(orders, *tableId);
            if (local->orderProducts)
                std::erase_if(*local->orderProducts, [&](const OrderProductModel &line) { return line.cartId == cartId; });
            write_currentOrders(orders);
            const auto &record = session.selectedTableData();
            const bool sentLines = record && record->dineInOrder && record->dineInOrder->orderProducts;
            // The last line of a table the back end holds nothing for: back to the table plan.
            if ((!local->orderProducts || local->orderProducts->empty()) && !sentLines)
                Q_EMIT tablePlanPageWanted();
        }
        Q_EMIT tableReloadWanted();
        calculateTableItems();
    }
    if (repriceCart)
        startDetached(reCaclulateTakeawayOrder());
    write_isLoading(false);
    write_loadingOrder(false);
    if (!takeawayMode())
        startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::removeFromCartAsync(const QString &cartId, bool fromLocalOrder)
{
    return removeFromCart(cartId, fromLocalOrder);
}

QCoro::Task<> OrderViewModel::removeSelectedFromCart(QStringList cartIds)
{
    ActionRun run(this, "removeSelectedFromCart");
    if (cartIds.isEmpty())
        co_return;
    if (takeawayMode()) {
        co_await removeFromCart(cartIds.front(), false);
        co_return;
    }
    if (!isDineInMode(m_app))
        co_return;
    if (m_removing) {
        qCInfo(lcPellory) << "a removal of sent lines is on the way; nothing sent";
        co_return;
    }
    auto &session = Locator::get<DineInSession>();
    const std::optional<TableModel> record = session.selectedTableData();
    const std::optional<OrderModel> backEnd = record ? record->dineInOrder : std::nullopt;
    QStringList noted;
    for (const QString &cartId : cartIds) {
        const OrderProductModel *line = backEnd ? order_lines::lineWithCartId(backEnd->orderProducts, cartId) : nullptr;
        if (!line || order_lines::isUnsent(*line))
            startDetached(removeFromCart(cartId, true));
        else if (line->orderProductStatus == order_product_status::sent)
            noted.append(cartId);
    }
    if (!noted.isEmpty()) {
        const OrderModel request = cancellationOf(*backEnd, noted);
        const std::size_t zeroedCount = request.orderProducts->size();
        const QString tableId = record->id.value_or(QString());
        m_removing = true;
        const Either<OrderModel, QString> answer = co_await m_service.placeOrder(request, std::nullopt);
        m_removing = false;
        if (isLeft(answer)) {
            write_needAccess(false);
            write_pendingOrder(std::nullopt);
            write_accessType(std::nullopt);
            Q_EMIT permissionTokenSpent();
            dropSentLines(tableId, noted, false);
        } else if (asRight(answer) == OrderService::noRecord) {
            // The order has no line left.
            dropSentLines(tableId, noted, false);
            const auto &shown = orderProducts();
            const bool onlySent = std::all_of(shown.begin(), shown.end(), [](const OrderProductModel &line) {
                return line.orderProductStatus == order_product_status::sent;
            });
            if (zeroedCount == 1 && onlySent) {
                Q_EMIT tablePlanPageWanted();
                co_return;
            }
        } else if (wire_failure::ofError(asRight(answer)) == wire_failure::Kind::sessionEnded) {
            // Not a refusal of the user's right: the back end ended the login, and the PIN entry
            // asks for it again. The lines stay as they were; the user removes them again.
        } else if (asRight(answer) == QLatin1String("400")) {
            write_needAccess(false);
            write_pendingOrder(std::nullopt);
            forgetToken();
            write_accessType(std::nullopt);
            showActionError();
        } else {
            // Refused (or not answered): a supervisor's PIN may send it again.
            write_needAccess(true);
            write_pendingOrder(request);
            forgetToken();
            write_accessType(QStringLiteral("removeItem"));
            Q_EMIT pinErrorClearWanted();
        }
    }
    write_selectedCartItems({});
    calculateTableItems();
    Q_EMIT tableReloadWanted();
    startDetached(getOrder());
}

QCoro::QmlTask OrderViewModel::removeSelectedFromCartAsync(const QStringList &cartIds) { return removeSelectedFromCart(cartIds); }
