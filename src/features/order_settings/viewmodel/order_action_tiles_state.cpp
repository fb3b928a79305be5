/*
 * Works out which tiles the order actions sheet shows and supplies the values they display. The
 * functions in the namespace decide from a table and the settings alone, while OrderActionTiles
 * listens to the stores and calls them again on a change. Only the tile list is cached; the
 * persons, name, comments and busy values are read from the stores at each call.
 */
#include "features/order_settings/viewmodel/order_action_tiles_state.h"

#include "core/helpers/responsive.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <algorithm>

namespace order_action_tiles {

namespace {
bool hasDineInOrder(const std::optional<TableModel> &table) { return table && table->dineInOrder; }
} // namespace

bool partialPaymentOffered(const std::optional<TableModel> &table, const AppSettingsModel &settings)
{
    // This has to come first, since the next line dereferences both the table and its order. A
    // setting that is absent counts as off.
    if (!hasDineInOrder(table) || !settings.enablePartialPayment.value_or(false))
        return false;
    const OrderModel &order = *table->dineInOrder;
    if (!order.orderProducts)
        return false;
    const auto &lines = *order.orderProducts;
    // none_of() is also true for an empty list, so an order without lines is refused here.
    if (std::none_of(lines.begin(), lines.end(), [](const OrderProductModel &line) { return line.orderProductStatus == order_product_status::sent; }))
        return false;
    // A full payment (an entry not marked partial, or unmarked) ends partial payments.
    if (order.paymentTypeHistories) {
        const auto &payments = *order.paymentTypeHistories;
        if (std::any_of(payments.begin(), payments.end(), [](const PaymentHistoryModel &p) { return !p.isPartialPayment.value_or(false); }))
            return false;
    }
    // An order without any payment gets here too. With one payment marked partial the tile stays;
    // adding one whose mark is absent removes it.
    return true;
}

QStringList visibleTiles(const std::optional<TableModel> &table, const AppSettingsModel &settings)
{
    const bool order = hasDineInOrder(table);
    QStringList shown;
    // Walking `allTiles` keeps the grid order. A tile with no branch below is shown even without a
    // table, so a new name needs its own branch if it depends on one. That gives 5 tiles without a
    // table, 6 with one, 12 with an open order and 13 when partial payment is offered too.
    for (const QString &tile : allTiles) {
        bool show = true;
        if (tile == u"partialPayment")
            show = partialPaymentOffered(table, settings);
        else if (tile == u"tableName")
            show = table.has_value();
        else if (tile == u"comments" || tile == u"receiptLanguage" || tile == u"move" || tile == u"split" || tile == u"merge"
                 || tile == u"deleteOrder")
            show = order;
        if (show)
            shown.append(tile);
    }
    return shown;
}

int columns(double width) { return Responsive::isMobile(width) ? 3 : 5; }

} // namespace order_action_tiles

OrderActionTiles::OrderActionTiles(QObject *parent) : QObject(parent)
{
    auto &tables = Locator::get<TableCategoryViewModel>();
    connect(&tables, &TableCategoryViewModel::selectedTableDataChanged, this, &OrderActionTiles::follow);
    connect(&Locator::get<AppViewModel>(), &AppViewModel::appSettingsChanged, this, &OrderActionTiles::follow);
    auto &store = Locator::get<OrderSettingsViewModel>();
    // busy() depends on both flags, so a change of either one has to announce it.
    connect(&store, &OrderSettingsViewModel::isServiceRequestLoadingChanged, this, &OrderActionTiles::busyChanged);
    connect(&store, &OrderSettingsViewModel::isLoadingChanged, this, &OrderActionTiles::busyChanged);
    // The list is filled here directly, so it is right from the start and follow() has something
    // to compare with.
    m_tiles = order_action_tiles::visibleTiles(tables.selectedTableData(), Locator::get<AppViewModel>().appSettings());
}

// The list is stored before tilesChanged() goes out, so handlers read the new one. changed() goes
// out on every call, because the persons, name or comments may differ while the set of tiles stays
// the same.
void OrderActionTiles::follow()
{
    const QStringList tiles = order_action_tiles::visibleTiles(Locator::get<TableCategoryViewModel>().selectedTableData(),
                                                               Locator::get<AppViewModel>().appSettings());
    if (tiles != m_tiles) {
        m_tiles = tiles;
        Q_EMIT tilesChanged();
    }
    Q_EMIT changed();
}

int OrderActionTiles::persons() const
{
    const auto &table = Locator::get<TableCategoryViewModel>().selectedTableData();
    return table ? table->numberOfPersons.value_or(0) : 0;
}

QString OrderActionTiles::tableName() const
{
    const auto &table = Locator::get<TableCategoryViewModel>().selectedTableData();
    return table ? table->tempText.value_or(QString()) : QString();
}

QString OrderActionTiles::comments() const
{
    const auto &table = Locator::get<TableCategoryViewModel>().selectedTableData();
    return table && table->dineInOrder ? table->dineInOrder->comments.value_or(QString()) : QString();
}

bool OrderActionTiles::busy() const
{
    const auto &store = Locator::get<OrderSettingsViewModel>();
    // Both flags must be up; one alone leaves the grid in place.
    return store.isServiceRequestLoading() && store.isLoading();
}
