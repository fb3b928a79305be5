/*
 * Runs searches and receipt actions through m_service and publishes their outcome as the store's
 * state. The filter setters only write state; getReceipts reads the filters at the moment it
 * sends, so they must be set before it is called. A successful cancel or change of type leaves the
 * rows alone and raises shouldRefesh, on which ReceiptsPageState clears the flag and searches
 * again. The Async methods hand the same coroutines to QML as tasks.
 */
#include "features/receipts/viewmodel/receipts_store.h"

#include "core/helpers/clock.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"

#include <QDate>

namespace {

// A refused action, told as an error snack: the cashier has left the panel that asked.
void tell(const QString &message, const QString &type)
{
    SnackMessageModel notice;
    notice.message = message;
    notice.type = type;
    notice.duration = 4000;
    Locator::get<AppViewModel>().setSnackMessage(notice);
}

void tellRefused(const QString &message) { tell(message, QStringLiteral("error")); }
void tellDone(const QString &message) { tell(message, QStringLiteral("success")); }

// The back end's refusal to cancel the receipt of an order that is not closed yet.
constexpr QLatin1String orderStillOpen("OrderStillOpen");

} // namespace

ReceiptsViewModel::ReceiptsViewModel(QObject *parent) : Store(QStringLiteral("_ReceiptsViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(ReceiptsViewModel)

QString ReceiptsViewModel::dayText(const QDate &day)
{
    // The year as a plain number, month and day zero-padded.
    return QString::number(day.year()) + u'-' + QStringLiteral("%1").arg(day.month(), 2, 10, QLatin1Char('0')) + u'-'
        + QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0'));
}

void ReceiptsViewModel::setSelectedDay(const QVariant &day)
{
    ActionRun run(this, "setSelectedDay");
    // An undefined or null value from QML becomes no day at all. Other text is stored unchecked,
    // so the caller must pass it in dayText's form.
    write_selectedDay(day.isValid() && !day.isNull() ? std::optional(day.toString()) : std::nullopt);
}

void ReceiptsViewModel::setSelectedOrigins(const QList<int> &origins)
{
    ActionRun run(this, "setSelectedOrigins");
    write_selectedOrigins(origins);
}

void ReceiptsViewModel::setSelectedTypes(const QList<int> &types)
{
    ActionRun run(this, "setSelectedTypes");
    write_selectedTypes(types);
}

void ReceiptsViewModel::setSelectedPayments(const QStringList &payments)
{
    ActionRun run(this, "setSelectedPayments");
    write_selectedPayments(payments);
}

// A search already waiting for its answer is not stopped here. The page calls getReceipts right
// after this, and the new search number makes the older answer stale.
void ReceiptsViewModel::resetFilters()
{
    ActionRun run(this, "resetFilters");
    write_selectedDay(std::nullopt);
    write_selectedOrigins({});
    write_selectedTypes({});
    write_selectedPayments({});
    write_receipts(std::vector<PastReceiptModel>{});
}

void ReceiptsViewModel::setShouldRefesh()
{
    ActionRun run(this, "setShouldRefesh");
    write_shouldRefesh(false);
}

QCoro::Task<> ReceiptsViewModel::getReceipts(bool today)
{
    ActionRun run(this, "getReceipts");
    // Each call keeps its own number across the wait. If search 4 is waiting when search 5 starts,
    // m_search is 5 when the answer to 4 arrives, and 4 != 5 drops it.
    const quint64 search = ++m_search;
    // The old rows go before the wait, so the page title carries no count from the previous search
    // while this one runs.
    write_receipts(std::nullopt);
    write_searchFailed(false);
    if (today)
        write_selectedDay(dayText(app_clock::now().date()));
    // Read after the write above, so that a search for today uses the new day. The local copy
    // stays the same if the selected day changes during the wait.
    const std::optional<QString> day = selectedDay();
    if (!day)
        co_return;
    write_isLoading(true);
    auto found = co_await m_service.fetchAllReceipts(*day, selectedOrigins(), selectedPayments(), selectedTypes());
    // A later search has started meanwhile: its answer is the one to show, and it clears the flag.
    if (search != m_search)
        co_return;
    // An empty list is a successful answer for a day without receipts; a missing list alone counts
    // as a failure.
    write_searchFailed(!found.has_value());
    write_receipts(std::move(found));
    // Lowered last: listState() reports Busy while this flag is set, so the page goes straight to
    // the final cards, empty or failed state without passing through a wrong one.
    write_isLoading(false);
}

QCoro::QmlTask ReceiptsViewModel::getReceiptsAsync(bool today) { return getReceipts(today); }

// The id is taken by value, as in the reprint, cancel and transform coroutines: the suspended
// coroutine owns its copy, while the caller's string may be gone by the time it resumes.
QCoro::Task<std::optional<ReceiptDetailsModel>> ReceiptsViewModel::getReceiptById(QString receiptId)
{
    ActionRun run(this, "getReceiptById");
    write_isLoadingReceipt(true);
    std::optional<ReceiptDetailsModel> receipt = co_await m_service.getReceiptById(receiptId);
    write_isLoadingReceipt(false);
    co_return receipt;
}

QCoro::QmlTask ReceiptsViewModel::getReceiptByIdAsync(const QString &receiptId)
{
    // Store and id are parameters, not captures. Parameters are copied into the coroutine's frame,
    // but captures would die with this temporary lambda at the end of the statement.
    return [](ReceiptsViewModel *store, QString id) -> QCoro::Task<QVariant> {
        co_return qml::value(co_await store->getReceiptById(std::move(id)));
    }(this, receiptId);
}

QCoro::Task<> ReceiptsViewModel::reprintReceipt(QString receiptId)
{
    ActionRun run(this, "reprintReceipt");
    // The page's grid turns Busy for a reprint too, since listState() looks at this flag. The rows
    // are not touched, so the same cards come back afterwards.
    write_isLoading(true);
    const ReceiptActionAnswer answer = co_await m_service.reprintReceipt(receiptId);
    write_isLoading(false);
    // The printer may stand elsewhere: without a word the cashier cannot tell a reprint that went
    // out from a tap that was missed.
    if (answer.done)
        tellDone(Lang::current().receipts_reprint_done());
    else
        tellRefused(Lang::current().receipts_reprint_failed());
}

QCoro::QmlTask ReceiptsViewModel::reprintReceiptAsync(const QString &receiptId) { return reprintReceipt(receiptId); }

QCoro::Task<> ReceiptsViewModel::cancelReceipt(QString receiptId)
{
    ActionRun run(this, "cancelReceipt");
    write_isLoading(true);
    const ReceiptActionAnswer answer = co_await m_service.cancelReceipt(receiptId);
    if (answer.done)
        write_shouldRefesh(true);
    write_isLoading(false);
    // One error code has its own text; a failure with any other code gets the general message.
    if (!answer.done)
        tellRefused(answer.errorCode == orderStillOpen ? Lang::current().receipts_cancel_order_open()
                                                       : Lang::current().receipts_cancel_failed());
}

QCoro::QmlTask ReceiptsViewModel::cancelReceiptAsync(const QString &receiptId) { return cancelReceipt(receiptId); }

QCoro::Task<> ReceiptsViewModel::transformReceipt(QString customerId, QString receiptId)
{
    ActionRun run(this, "transformReceipt");
    // listState() does not look at this flag, so the change itself does not turn the grid Busy.
    write_isLoadingReceipt(true);
    const ReceiptActionAnswer answer = co_await m_service.transformReceipt(customerId, receiptId);
    // Neither the row nor the open details are altered here; the page fetches both again once the
    // flag is up.
    if (answer.done)
        write_shouldRefesh(true);
    write_isLoadingReceipt(false);
    if (!answer.done)
        tellRefused(Lang::current().receipts_alter_failed());
}

QCoro::QmlTask ReceiptsViewModel::transformReceiptAsync(const QString &customerId, const QString &receiptId)
{
    return transformReceipt(customerId, receiptId);
}
