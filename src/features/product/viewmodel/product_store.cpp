/*
 * Keeps two pieces of state in step: the catalogue product on show and a private copy of the order
 * line being configured. getProductById fills both, taking the line from an existing order or from
 * createCartProduct, and may open the editor. The option setters then go through changeLine, which
 * does nothing while no line is held, so a line has to be prepared before options are set. Nothing
 * here writes the line back to an order; clearProduct and clearProductIf drop the state. The Async
 * variants turn QML values into C++ types and pass them on to the coroutines.
 */
#include "features/product/viewmodel/product_store.h"

#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/models/order/order_lines.h"
#include "features/product/viewmodel/product_options_rules.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"

#include <QDateTime>
#include <QPointer>

namespace {
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
} // namespace

namespace {

// The order type whose prices the product screen shows: the default of the service's origin.
QString serviceOrderTypeId(const AppReads &app)
{
    // The branch data may be absent, in which case the rule gets a null pointer. When it finds no
    // default order type, the result is an empty string, and the product is requested with that.
    const std::optional<InitialDataModel> &branch = app.branchData();
    return product_options::defaultOrderTypeId(branch ? &*branch : nullptr, app.mode()).value_or(QString());
}

// Returns a copy of the first line with this cart id, so later option changes never reach the
// order it came from. An absent list and a list without the line give the same empty result.
std::optional<OrderProductModel> lineWithCartId(const std::optional<std::vector<OrderProductModel>> &lines, const QString &cartId)
{
    if (!lines)
        return std::nullopt;
    for (const auto &line : *lines) {
        if (line.cartId == cartId)
            return line;
    }
    return std::nullopt;
}

} // namespace

ProductViewModel::ProductViewModel(QObject *parent) : Store(QStringLiteral("_ProductViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(ProductViewModel)

QCoro::Task<bool> ProductViewModel::getProductById(QString mode, QString productId, std::optional<QString> cartId,
                                                    bool openScreen, bool forTakeaway)
{
    ActionRun run(this, "getProductById");
    write_isLoading(true);
    write_showWeight(false);
    // The coroutine suspends here. Its arguments are taken by value, so they live in its own frame
    // and can still be read afterwards, whatever the caller has done with its strings.
    const std::optional<CatalogueProductModel> fetched = co_await m_service.fetchProductById(productId, serviceOrderTypeId(m_app));
    // On a failed load the previous product and line stay as they were; only the weight display
    // has been reset by now.
    if (!fetched) {
        write_isLoading(false);
        co_return false;
    }
    write_product(fetched);
    // The old line goes before the search below, so a cart id found nowhere leaves no line rather
    // than the one configured earlier.
    write_cartProduct(std::nullopt);

    const bool edit = mode == QLatin1String("edit");
    if (edit && cartId && m_app.mode() == QLatin1String("dineIn")) {
        const auto &tables = Locator::get<TableCategoryViewModel>();
        // The lookup function is injected through setLocalOrders and may be unset. Calling an
        // empty std::function throws, so it is tested first, and a missing one counts as a table
        // without a local order.
        const OrderModel *local = tables.selectedTable() && m_localOrderOf ? m_localOrderOf(*tables.selectedTable()) : nullptr;
        std::optional<OrderProductModel> line = local ? lineWithCartId(local->orderProducts, *cartId) : std::nullopt;
        // The local order wins. The back-end order is searched only if the local one lacks the
        // line, so a line present in both is opened with its unsent state.
        if (line) {
            // A line without a quantity counts as one, in the local order itself too.
            if (!line->quantity) {
                line->quantity = 1;
                // The local order is reachable here only as const, so the change to it is asked
                // for by signal. The copy in hand was corrected separately and does not depend on
                // how the signal is handled.
                Q_EMIT tableLineQuantityWanted(*cartId, 1);
            }
            write_cartProduct(line);
        } else if (tables.selectedTableData() && tables.selectedTableData()->dineInOrder) {
            write_cartProduct(lineWithCartId(tables.selectedTableData()->dineInOrder->orderProducts, *cartId));
        }
    }
    if (openScreen) {
        // The takeaway cart is searched only when the screen is being opened, and only in its
        // first order. A match replaces what the dine-in lookup found; no match leaves that as it
        // is.
        if (forTakeaway && edit && cartId && !takeawayCart().currentTakeawayOrders().empty()) {
            if (auto line = lineWithCartId(takeawayCart().currentTakeawayOrders().front().orderProducts, *cartId))
                write_cartProduct(line);
        }
        openProductEditor(productId, cartId);
    }
    if (mode == QLatin1String("view"))
        createCartProduct();
    // The flag falls last, so whoever waits for loading to end finds the product and its line
    // already in place.
    write_isLoading(false);
    co_return true;
}

QCoro::QmlTask ProductViewModel::getProductByIdAsync(const QString &mode, const QString &productId, const QVariant &cartId,
                                                     bool openScreen, bool forTakeaway)
{
    // Undefined and null from QML both mean that no cart id was given. An empty string is still
    // passed on as an id.
    const std::optional<QString> cart = cartId.isValid() && !cartId.isNull() ? std::optional(cartId.toString()) : std::nullopt;
    return getProductById(mode, productId, cart, openScreen, forTakeaway);
}

void ProductViewModel::openProductEditor(const QString &productId, const std::optional<QString> &cartId)
{
    // The route carries the cart id in its arguments. This path returns before the sheet code, so
    // copyEditorClosed is not emitted for a page opened as a route.
    if (m_app.onPhone()) {
        AppRouter::instance().push(ProductViewArgs{std::nullopt, productId, QStringLiteral("edit"), cartId});
        return;
    }
    QVariantMap properties{{QStringLiteral("id"), productId}, {QStringLiteral("mode"), QStringLiteral("edit")}};
    if (cartId)
        properties.insert(QStringLiteral("cartId"), *cartId);
    // Nobody waits for the sheet; when it closes the copy flow it served may have to end (told
    // only by a store still there: tests drop the stores while a sheet may be open).
    startDetached([](QPointer<ProductViewModel> self, QVariantMap shown, std::optional<QString> copied) -> QCoro::Task<> {
        // The lambda captures nothing on purpose: a coroutine reaches captures through its closure
        // object, which is gone once this statement ends, while parameters are kept in the
        // coroutine frame. The QPointer turns null if the store is destroyed during the wait.
        co_await DialogHost::instance().bottomSheet(QStringLiteral("ProductView"), shown);
        if (copied && self)
            Q_EMIT self->copyEditorClosed(*copied);
    }(QPointer<ProductViewModel>(this), properties, cartId));
}

void ProductViewModel::createCartProduct()
{
    ActionRun run(this, "createCartProduct");
    OrderProductModel line;
    // Without a loaded product the line gets no product id, so the product has to be written
    // first, as getProductById does.
    line.productId = product() ? product()->id : std::nullopt;
    line.cartId = order_lines::newCartId();
    line.orderProductStatus = order_product_status::newLine;
    line.quantity = 1;
    line.dtInitial = order_lines::timeNow();
    write_cartProduct(line);
}

// Works on a copy and writes it back whole, so a change made of several assignments is published
// once and never half done. The callback runs before this returns, which is why callers may
// capture their locals by reference.
void ProductViewModel::changeLine(const std::function<void(OrderProductModel &)> &change)
{
    if (!cartProduct())
        return;
    OrderProductModel line = *cartProduct();
    change(line);
    write_cartProduct(line);
}

// There is no suspension between the two flag writes. The co_return is what makes this a
// coroutine, so it can be awaited like the other option changes.
QCoro::Task<> ProductViewModel::updateSize(QString sizeId)
{
    ActionRun run(this, "updateSize");
    write_updatingProduct(true);
    changeLine([&](OrderProductModel &line) { line.productSizeId = sizeId; });
    write_updatingProduct(false);
    co_return;
}

QCoro::QmlTask ProductViewModel::updateSizeAsync(const QString &sizeId) { return updateSize(sizeId); }

QCoro::Task<> ProductViewModel::updateWeight(double kg)
{
    ActionRun run(this, "updateWeight");
    write_updatingProduct(true);
    changeLine([&](OrderProductModel &line) { line.weight = kg; });
    if (cartProduct()) {
        // Copied into the coroutine frame, because the line held by the store can be changed or
        // cleared while the price calculation is suspended. The new weight is already in the copy.
        const OrderProductModel line = *cartProduct();
        co_await Locator::get<TakeawayCart>().calculatePrice(line);
    }
    write_updatingProduct(false);
}

QCoro::QmlTask ProductViewModel::updateWeightAsync(double kg) { return updateWeight(kg); }

namespace {

// An empty qualifier id counts as none wherever qualifiers are compared.
QString qualifierKey(const std::optional<QString> &id) { return id.value_or(QString()); }

} // namespace

QCoro::Task<> ProductViewModel::updateModifiers(ModifiersModel modifier, std::optional<QString> qualifierId)
{
    ActionRun run(this, "updateModifiers");
    write_isLoading(true);
    // Points into the shown product, so it may be read only before the co_await below; afterwards
    // the product may have been replaced. A qualifier id the product does not know leaves it null,
    // which gives an empty qualifier text and a price factor of 1.0.
    const QualifiersModel *qualifier = nullptr;
    if (qualifierId && product() && product()->qualifiers) {
        for (const auto &candidate : *product()->qualifiers) {
            if (candidate.id == qualifierId) {
                qualifier = &candidate;
                break;
            }
        }
    }
    OrderProductModifiersModel added;
    added.modifierId = modifier.id;
    added.quantity = 1;
    added.modifierText = modifier.text;
    added.qualifierText = qualifier && qualifier->text ? *qualifier->text : TextList{};
    added.finalPrice = modifier.price;
    added.qualifierId = qualifierId;
    const bool unqualified = qualifierKey(qualifierId).isEmpty();
    changeLine([&](OrderProductModel &line) {
        std::vector<OrderProductModifiersModel> entries = line.orderProductModifiers.value_or(std::vector<OrderProductModifiersModel>{});
        if (entries.empty()) {
            added.qualifierPriceFactor = qualifier ? qualifier->priceFactor : 1.0;
            entries.push_back(added);
        } else {
            // Example: with extra A held once unqualified, adding A again makes its quantity 2 and
            // appends nothing. Adding A with qualifier Q then finds no equal pair and appends a
            // second entry with quantity 1. Adding A with Q once more matches that entry and
            // leaves the list unchanged.
            bool matched = false;
            for (auto &entry : entries) {
                if (entry.modifierId != modifier.id)
                    continue;
                const bool entryUnqualified = qualifierKey(entry.qualifierId).isEmpty();
                // Only an unqualified pair is counted up. An entry without a quantity starts from
                // 0 here and becomes 1.
                if (entryUnqualified && unqualified)
                    entry.quantity = entry.quantity.value_or(0) + 1;
                if (qualifierKey(entry.qualifierId) == qualifierKey(qualifierId))
                    matched = true;
            }
            if (!matched) {
                added.qualifierPriceFactor = qualifier ? qualifier->priceFactor : 1.0;
                entries.push_back(added);
            }
        }
        line.orderProductModifiers = entries;
    });
    // The new list is published before the busy flag goes, on the next turn.
    co_await app_clock::delay(std::chrono::milliseconds(0));
    write_isLoading(false);
}

QCoro::QmlTask ProductViewModel::updateModifiersAsync(const QString &modifierId, const QVariant &qualifierId)
{
    // QML names the extra by id only. Its text and price come from the shown product, and the
    // record is copied so that the coroutine owns what it works with.
    ModifiersModel modifier;
    if (product() && product()->modifiers) {
        for (const auto &candidate : *product()->modifiers) {
            if (candidate.id == modifierId) {
                modifier = candidate;
                break;
            }
        }
    }
    const bool qualified = qualifierId.isValid() && !qualifierId.isNull();
    return updateModifiers(modifier, qualified ? std::optional(qualifierId.toString()) : std::nullopt);
}

QCoro::Task<> ProductViewModel::removeModifier(OrderProductModifiersModel entry)
{
    ActionRun run(this, "removeModifier");
    write_isLoading(true);
    changeLine([&](OrderProductModel &line) {
        std::vector<OrderProductModifiersModel> kept;
        for (const auto &held : line.orderProductModifiers.value_or(std::vector<OrderProductModifiersModel>{})) {
            // An entry is touched only if both the extra and its qualifier match; others keep
            // their place and quantity.
            if (held.modifierId != entry.modifierId || qualifierKey(held.qualifierId) != qualifierKey(entry.qualifierId)) {
                kept.push_back(held);
                continue;
            }
            // One less; a qualified entry goes at once.
            OrderProductModifiersModel fewer = held;
            fewer.quantity = held.quantity.value_or(0) - 1;
            // An unqualified quantity of 2 becomes 1 and stays; 1 becomes 0 and the entry goes; a
            // missing quantity becomes -1 and goes too. The last removal leaves an empty list,
            // which updateModifiers treats like an absent one.
            if (*fewer.quantity > 0 && qualifierKey(held.qualifierId).isEmpty())
                kept.push_back(fewer);
        }
        line.orderProductModifiers = kept;
    });
    co_await app_clock::delay(std::chrono::milliseconds(0));
    write_isLoading(false);
}

QCoro::QmlTask ProductViewModel::removeModifierAsync(const QString &modifierId, const QVariant &qualifierId)
{
    // The two ids are enough, since removeModifier compares nothing else of the entry it is given.
    OrderProductModifiersModel entry;
    entry.modifierId = modifierId;
    if (qualifierId.isValid() && !qualifierId.isNull())
        entry.qualifierId = qualifierId.toString();
    return removeModifier(entry);
}

QCoro::Task<> ProductViewModel::updateOrderType(OrderTypesModel orderType)
{
    ActionRun run(this, "updateOrderType");
    if (!cartProduct())
        co_return;
    write_isUpdatingProduct(true);
    // The line takes the new order type before the request is sent and keeps it if the request
    // fails; the product on show then stays the one loaded earlier.
    changeLine([&](OrderProductModel &line) { line.orderTypeId = orderType.id; });
    // Both ids are copied before the suspension, since the line they come from may no longer be
    // there when the answer arrives.
    const std::optional<QString> started = cartProduct()->cartId;
    const QString productId = cartProduct()->productId.value_or(QString());
    const std::optional<CatalogueProductModel> fetched =
        co_await m_service.fetchProductById(productId, orderType.id.value_or(QString()));
    // A late answer for a line that was saved, cleared or replaced meanwhile changes nothing.
    if (fetched && cartProduct() && cartProduct()->cartId == started)
        write_product(fetched);
    write_isUpdatingProduct(false);
}

QCoro::QmlTask ProductViewModel::updateOrderTypeAsync(const QString &orderTypeId)
{
    OrderTypesModel orderType;
    orderType.id = orderTypeId;
    return updateOrderType(orderType);
}

void ProductViewModel::updatePlateOrder(int plateOrder)
{
    ActionRun run(this, "updatePlateOrder");
    changeLine([&](OrderProductModel &line) {
        // Starts from a fresh record, so whatever dine-in data the line held before does not carry
        // over.
        line.dineInOrderProductData = DineInOrderProductDataModel{};
        line.dineInOrderProductData->plateOrder = plateOrder;
    });
}

void ProductViewModel::updateQuantity(int quantity)
{
    ActionRun run(this, "updateQuantity");
    // Stored as given: no lower or upper bound is applied here.
    changeLine([&](OrderProductModel &line) { line.quantity = quantity; });
}

void ProductViewModel::setComments(const QString &comments)
{
    ActionRun run(this, "setComments");
    changeLine([&](OrderProductModel &line) { line.comments = comments; });
}

void ProductViewModel::setTagText(const QString &tag)
{
    ActionRun run(this, "setTagText");
    changeLine([&](OrderProductModel &line) { line.tagText = tag; });
    Locator::get<TableCategoryViewModel>().addTagToTable(tag);
}

void ProductViewModel::setShowWeight(bool show)
{
    ActionRun run(this, "setShowWeight");
    write_showWeight(show);
}

void ProductViewModel::clearProduct()
{
    ActionRun run(this, "clearProduct");
    write_product(std::nullopt);
    write_cartProduct(std::nullopt);
}

void ProductViewModel::clearProductIf(const QString &cartId)
{
    // With line "b" held, a call for "a" does nothing. With "a" held, or no line at all, both the
    // product and the line are cleared.
    if (!cartProduct() || cartProduct()->cartId == cartId)
        clearProduct();
}
