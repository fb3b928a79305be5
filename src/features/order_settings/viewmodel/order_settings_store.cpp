// The order-settings store: state, the persons rule, and the actions on tables and orders.
#include "features/order_settings/viewmodel/order_settings_store.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order_settings/viewmodel/order_settings_store_shared.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include <QRegularExpression>

#include <chrono>
#include <exception>

namespace {
// Runs the table and order actions as coroutines that send a request and then ask the stores
// holding the data to reload. The QML-facing wrappers take references and pass them to coroutines
// with by-value parameters, so the texts outlive the first suspension. Ids taken from the current
// selection are read before the request is awaited, since the selection can change in the
// meantime. Reloads are started without waiting, so an action can end before the fresh data is
// there. The busy flags are shared state: an early return belongs before they are raised, or it
// has to lower them itself.
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
} // namespace

using namespace std::chrono_literals;
using namespace order_settings_shared;

namespace {

// Merge and split get a status number from the service, where the other requests here give a flag
// or an optional order. Merge acts on this code alone; split also tells a refusal apart, and other
// numbers end both without a notice.
constexpr int statusOk = 200;
constexpr int statusRefused = 400;

} // namespace

// Filters in three steps: the pattern rejects what is not a plain whole number, toInt rejects what
// does not fit an int, and the range check rejects the rest. So " 007 " gives 7, "+12" gives 12
// and "-0" gives 0, while "-5" passes the pattern and fails the range.
std::optional<int> order_settings::personsFromText(const QString &text)
{
    // Decimal digits only, so "2.5", "1e2", "0x10" and "٣" are no numbers here.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return std::nullopt;
    // Digits alone do not make the number usable: "99999999999" matches the pattern but overflows
    // int, and then ok is false and value is 0. Without testing ok, that text would be accepted as
    // 0 persons.
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok || value < minPersons || value > maxPersons)
        return std::nullopt;
    return value;
}

OrderSettingsViewModel::OrderSettingsViewModel(QObject *parent) : Store(QStringLiteral("_OrderSettingsViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(OrderSettingsViewModel)

bool OrderSettingsViewModel::selectedTableIsFree() const
{
    // With no table selected the answer is false, the same as for an occupied table.
    const std::optional<TableModel> &table = Locator::get<DineInSession>().selectedTableData();
    return table && table->tableStatus == TableModel::freeStatus;
}

QVariant OrderSettingsViewModel::personsFromText(const QString &text) const
{
    const std::optional<int> persons = order_settings::personsFromText(text);
    // An invalid QVariant reaches QML as undefined. Zero is a valid result and falsy in
    // JavaScript, so a caller has to compare with undefined and not test for truth.
    return persons ? QVariant(*persons) : QVariant();
}

// The table's status picks the request: a free table has no order to update, so it goes through
// addTableParameters, while an occupied one gets its number changed. With no selected table or a
// number out of range, the code still runs through to the end, where the flags are lowered.
QCoro::Task<> OrderSettingsViewModel::updateNumberOfPersons(int persons)
{
    ActionRun run(this, "updateNumberOfPersons");
    // This flips the flag and the next line sets it, so it is true during the request whatever it
    // was before. The pair at the end works the same way and leaves it false.
    changeRequest();
    write_isServiceRequestLoading(true);
    const auto &session = Locator::get<DineInSession>();
    // The id and the table are copied here, so the status check and the request body keep
    // describing the same table even if another one is selected during the wait.
    const std::optional<QString> tableId = session.selectedTable();
    const std::optional<TableModel> table = session.selectedTableData();
    // Out of range goes nowhere: a table never gets a negative or four-digit number of guests.
    const bool inRange = persons >= order_settings::minPersons && persons <= order_settings::maxPersons;
    if (table && tableId && inRange) {
        std::optional<OrderModel> answer;
        if (table->tableStatus == TableModel::freeStatus) {
            answer = co_await m_service.addTableParameters(*tableId, persons);
        } else {
            NumberOfPersonsModel body;
            body.tableId = tableId;
            body.numberOfPersons = persons;
            answer = co_await m_service.updateNumberOfPersons(body);
        }
        // The returned order serves just as a sign of success; its content is not used, and the
        // reloads fetch the new state.
        if (answer) {
            reloadOrder();
            reloadTable();
        }
    }
    changeRequest();
    write_isServiceRequestLoading(false);
    write_isLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::updateNumberOfPersonsAsync(int persons) { return updateNumberOfPersons(persons); }

// The caller says whether the table is free; unlike updateNumberOfPersons, the stored table status
// is not looked at. No busy flag is raised, which is why the early return has nothing to lower.
QCoro::Task<> OrderSettingsViewModel::updateTableName(QString tableName, bool isFree)
{
    ActionRun run(this, "updateTableName");
    const std::optional<QString> tableId = Locator::get<DineInSession>().selectedTable();
    if (!tableId)
        co_return;
    bool saved = false;
    if (isFree) {
        // No number of persons is passed along, so opening the order for its name does not set the
        // guests.
        saved = (co_await m_service.addTableParameters(*tableId, std::nullopt, tableName)).has_value();
    } else {
        TableNameModel body;
        body.tableId = tableId;
        body.tempText = tableName;
        saved = co_await m_service.updateTableName(body);
    }
    if (saved) {
        reloadOrder();
        // The categories are reloaded too, unlike after a change of persons.
        reloadCategories();
        reloadTable();
    }
}

QCoro::QmlTask OrderSettingsViewModel::updateTableNameAsync(const QString &tableName, bool isFree)
{
    return updateTableName(tableName, isFree);
}

QCoro::Task<> OrderSettingsViewModel::updateOrderComments(QString comments)
{
    ActionRun run(this, "updateOrderComments");
    write_isServiceRequestLoading(true);
    write_isLoading(true);
    // The mode is copied once, so both branches judge the same value even if the app switches mode
    // while the dine-in request is waiting.
    const QString mode = Locator::get<AppViewModel>().mode();
    if (mode == service_mode::dineIn) {
        const std::optional<QString> tableId = Locator::get<DineInSession>().selectedTable();
        if (tableId) {
            OrderCommentsModel body;
            body.tableId = tableId;
            // No comment is sent as null, not as "".
            body.orderComments = comments.isEmpty() ? std::nullopt : std::optional(comments);
            if (co_await m_service.updateOrderComments(body)) {
                reloadCategories();
                reloadOrder();
            }
        }
    }
    if (mode == service_mode::takeaway) {
        // The text is changed on a copy of the whole cart, and handing that copy back keeps the
        // other orders in it. The emptiness check has to come first, because front() on an empty
        // vector is undefined.
        std::vector<OrderModel> cart = takeawayCart().currentTakeawayOrders();
        if (!cart.empty()) {
            cart.front().comments = comments;
            startDetached(takeawayCart().setCurrentTakeawayOrders(std::move(cart)));
        }
    }
    write_isLoading(false);
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::updateOrderCommentsAsync(const QString &comments) { return updateOrderComments(comments); }

// The language belongs to the order, so without an open order nothing is sent. On success the
// order alone is reloaded, as neither the table nor the categories carry this setting in the
// request.
QCoro::Task<> OrderSettingsViewModel::updateReceiptLanguage(int languageId)
{
    ActionRun run(this, "updateReceiptLanguage");
    const std::optional<QString> orderId = dineInOrderId();
    if (!orderId)
        co_return;
    ReceiptLanguageModel body;
    body.orderId = orderId;
    body.language = languageId;
    if (co_await m_service.updateReceiptLanguage(body))
        reloadOrder();
}

QCoro::QmlTask OrderSettingsViewModel::updateReceiptLanguageAsync(int languageId) { return updateReceiptLanguage(languageId); }

QCoro::Task<> OrderSettingsViewModel::cancelOrder()
{
    ActionRun run(this, "cancelOrder");
    write_isLoading(true);
    const std::optional<QString> orderId = dineInOrderId();
    const std::optional<QString> tableId = selectedTableId();
    // Both ids are needed for the request. If either is missing the method falls through, so
    // isLoading is lowered on that path as well.
    if (orderId && tableId) {
        CancelOrderModel body;
        body.tableId = tableId;
        body.orderId = orderId;
        if (co_await m_service.cancelOrder(body)) {
            // Leaving the order screen is started first, then the reloads; none of them is waited
            // for.
            startDetached(Locator::get<AppViewModel>().setSelectedIndex(0));
            reloadOrder();
            reloadCategories();
            reloadTable();
        }
    }
    write_isLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::cancelOrderAsync() { return cancelOrder(); }

// Without an open order on a selected table it ends without a notice. Otherwise exactly one notice
// follows, for success or for failure.
QCoro::Task<> OrderSettingsViewModel::getOrderAnalysis()
{
    // A plain method: not one of the store's named actions.
    const std::optional<QString> orderId = dineInOrderId();
    if (!orderId || !selectedTableId())
        co_return;
    // Starts as false, so an exception from the service ends in the same failure notice as a
    // refusal; the catch block only has to log it.
    bool sent = false;
    try {
        sent = co_await m_service.getOrderAnalysis(orderId);
    } catch (const std::exception &error) {
        qCWarning(lcPellory) << "order analysis failed:" << error.what();
    }
    const Lang lang = Lang::current();
    if (sent)
        notify(lang.action_order_analysis_success(), QStringLiteral("info"), 4000);
    else
        notify(lang.action_order_analysis_fail(), QStringLiteral("error"), 4000);
}

QCoro::QmlTask OrderSettingsViewModel::getOrderAnalysisAsync() { return getOrderAnalysis(); }

// Both table ids come from the caller and the current selection is not consulted. On failure there
// is no reload and no change of screen.
QCoro::Task<> OrderSettingsViewModel::moveTable(bool setTableAAvailable, QString tableAId, QString tableBId)
{
    ActionRun run(this, "moveTable");
    write_isServiceRequestLoading(true);
    if (co_await m_service.moveTable(setTableAAvailable, tableAId, tableBId)) {
        write_isLoading(false);
        reloadOrder();
        reloadCategories();
        reloadTable();
        startDetached(Locator::get<AppViewModel>().setSelectedIndex(0));
    }
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::moveTableAsync(bool setTableAAvailable, const QString &tableAId, const QString &tableBId)
{
    return moveTable(setTableAAvailable, tableAId, tableBId);
}

QCoro::Task<> OrderSettingsViewModel::mergeTable(QString tableAId, QString tableBId)
{
    ActionRun run(this, "mergeTable");
    // Merging a table into itself would empty it into its own order: never sent.
    if (tableAId == tableBId)
        co_return;
    // The flags go up after the check for equal ids, so that early return leaves them as they
    // were.
    write_isServiceRequestLoading(true);
    write_isLoading(true);
    const int status = co_await m_service.mergeTable(tableAId, tableBId);
    if (status == statusOk) {
        auto &tables = Locator::get<TableCategoryViewModel>();
        reloadCategories();
        // The selection moves to table B before the table and order reloads are asked for. Table
        // A's order has just been joined into B's, so reloading with A still selected would not
        // show the merged order.
        tables.setSelectedTable(tableBId);
        reloadTable();
        reloadOrder();
    }
    write_isServiceRequestLoading(false);
    write_isLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::mergeTableAsync(const QString &tableAId, const QString &tableBId)
{
    return mergeTable(tableAId, tableBId);
}

QCoro::Task<> OrderSettingsViewModel::splitTable(QStringList orderProductIds, bool allUnits, QString tableAId, QString tableBId)
{
    ActionRun run(this, "splitTable");
    write_isServiceRequestLoading(true);
    write_isLoading(true);
    const int status = co_await m_service.splitTable(orderProductIds, tableAId, tableBId);
    if (status == statusOk && allUnits) {
        // Table A is empty now: back to the plan, on the category it was in.
        auto &tables = Locator::get<TableCategoryViewModel>();
        // Read before the screen changes and before the delay, since either can lead to a
        // different selected category. This copy is what the comparison below restores.
        const std::optional<QString> category = tables.selectedTableCategory();
        startDetached(Locator::get<AppViewModel>().setSelectedIndex(0));
        co_await app_clock::delay(50ms);
        // The plan's own reload shows the change; it comes back to the category the plan is to
        // show, so the category is chosen again only when the plan has forgotten it (a phone's
        // plan opens on the category list).
        if (tables.intendedCategory() != category)
            startDetached(tables.setSelectedTableCategory(category));
    } else if (status == statusOk) {
        reloadCategories();
        reloadTable();
        reloadOrder();
    } else if (status == statusRefused) {
        // The panel is set back to "main" before the notice is shown, and no reload follows, as a
        // refused split has changed nothing.
        write_type(QStringLiteral("main"));
        notify(Lang::current().message_split_cannot_be_applied(), QStringLiteral("error"), 2000);
    }
    write_isServiceRequestLoading(false);
    write_isLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::splitTableAsync(const QStringList &orderProductIds, bool allUnits, const QString &tableAId,
                                                       const QString &tableBId)
{
    return splitTable(orderProductIds, allUnits, tableAId, tableBId);
}

void OrderSettingsViewModel::setType(const QString &)
{
    ActionRun run(this, "setType");
}

void OrderSettingsViewModel::setShouldRefresh()
{
    ActionRun run(this, "setShouldRefresh");
    write_shouldRefresh(false);
}

// The outcome depends on the current value, so two calls cancel each other out. Code that needs a
// definite state has to write the flag afterwards, as updateNumberOfPersons does.
void OrderSettingsViewModel::changeRequest()
{
    ActionRun run(this, "changeRequest");
    write_isServiceRequestLoading(!isServiceRequestLoading());
}
