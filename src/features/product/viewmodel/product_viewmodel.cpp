/*
 * Loads a catalogue product priced for the current service and prepares the order line to
 * configure with it. getProductById drives the rest: it fetches, publishes the product, looks for
 * the line in the table's or the takeaway order, optionally opens the editor, and creates a new
 * line for "view". The order store, table store and app state are looked up through the Locator at
 * the time of use. The line held here is a copy; clearProduct drops it together with the product.
 */
#include "features/product/viewmodel/product_viewmodel.h"

#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/models/order/order_lines.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/order/viewmodel/order_viewmodel.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"
#include "features/widgets/dialog_host.h"

#include <QDateTime>

namespace {

// The order type whose prices the product screen shows: the default of the dine-in origin (2)
// in dine-in mode, of the takeaway origin (1) otherwise.
QString serviceOrderTypeId()
{
    const auto &app = Locator::get<AppViewModel>();
    const int origin = app.mode() == QLatin1String("dineIn") ? 2 : 1;
    if (app.initialData() && app.initialData()->orderOrigins) {
        for (const auto &candidate : *app.initialData()->orderOrigins) {
            // The first origin with the wanted value decides. If it has no default order type the
            // result is an empty string, the same as when the branch data or the origin is
            // missing; later origins are not tried.
            if (candidate.value == origin)
                return candidate.defaultOrderTypeId.value_or(QString());
        }
    }
    return QString();
}

// Gives back a copy, so configuring the line leaves the order it was found in unchanged.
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
    const std::optional<CatalogueProductModel> fetched = co_await m_service.fetchProductById(productId, serviceOrderTypeId());
    if (!fetched) {
        write_isLoading(false);
        co_return false;
    }
    write_product(fetched);
    // Cleared before the search, so that an id found in no order cannot leave the previously
    // configured line on the new product.
    write_cartProduct(std::nullopt);

    auto &app = Locator::get<AppViewModel>();
    auto &orders = Locator::get<OrderViewModel>();
    const bool edit = mode == QLatin1String("edit");
    if (edit && cartId && app.mode() == QLatin1String("dineIn")) {
        const auto &tables = Locator::get<TableCategoryViewModel>();
        const OrderModel *local = tables.selectedTable() ? orders.currentOrderOf(*tables.selectedTable()) : nullptr;
        // The unsent local order is asked first; the back-end order serves only for a line that
        // the local one does not have.
        std::optional<OrderProductModel> line = local ? lineWithCartId(local->orderProducts, *cartId) : std::nullopt;
        if (line) {
            // A line without a quantity counts as one, in the local order itself too.
            if (!line->quantity) {
                line->quantity = 1;
                // The line in hand is a copy, so the held line has to be changed through the order
                // store as well, or the two would disagree about the quantity.
                orders.updateTableLine(*cartId, [](OrderProductModel &held) { held.quantity = 1; });
            }
            write_cartProduct(line);
        } else if (tables.selectedTableData() && tables.selectedTableData()->dineInOrder) {
            write_cartProduct(lineWithCartId(tables.selectedTableData()->dineInOrder->orderProducts, *cartId));
        }
    }
    if (openScreen) {
        if (forTakeaway && edit && cartId && !orders.currentTakeawayOrders().empty()) {
            // Only the first takeaway order is searched, and only a match overwrites the line
            // chosen above.
            if (auto line = lineWithCartId(orders.currentTakeawayOrders().front().orderProducts, *cartId))
                write_cartProduct(line);
        }
        if (app.isMobile()) {
            AppRouter::instance().push(ProductViewArgs{std::nullopt, productId, QStringLiteral("edit"), cartId});
        } else {
            // Started detached, so this coroutine goes on and ends the loading state while the
            // sheet is still open.
            startDetached(DialogHost::instance().bottomSheet(
                QStringLiteral("ProductView"), {{QStringLiteral("id"), productId}, {QStringLiteral("mode"), QStringLiteral("edit")}}));
        }
    }
    if (mode == QLatin1String("view"))
        createCartProduct();
    write_isLoading(false);
    co_return true;
}

QCoro::QmlTask ProductViewModel::getProductByIdAsync(const QString &mode, const QString &productId, const QVariant &cartId,
                                                     bool openScreen, bool forTakeaway)
{
    // An undefined or null value from QML becomes "no cart id"; an empty string remains an id.
    const std::optional<QString> cart = cartId.isValid() && !cartId.isNull() ? std::optional(cartId.toString()) : std::nullopt;
    return getProductById(mode, productId, cart, openScreen, forTakeaway);
}

void ProductViewModel::createCartProduct()
{
    OrderProductModel line;
    // Takes the id of the product on show, so the product must be written before this is called;
    // without one the line has no product id.
    line.productId = product() ? product()->id : std::nullopt;
    line.cartId = order_lines::newCartId();
    line.orderProductStatus = 0;
    line.quantity = 1;
    line.dtInitial = app_clock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    write_cartProduct(line);
}

void ProductViewModel::clearProduct()
{
    ActionRun run(this, "clearProduct");
    write_product(std::nullopt);
    write_cartProduct(std::nullopt);
}
