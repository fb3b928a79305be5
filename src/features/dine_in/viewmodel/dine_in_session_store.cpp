#include "features/dine_in/viewmodel/dine_in_session_store.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/network/api_client.h"

#include <QPointer>

DineInSession::DineInSession(QObject *parent)
    : QObject(parent)
{
}

DineInSession *DineInSession::create(QQmlEngine *, QJSEngine *)
{
    DineInSession *session = &Locator::get<DineInSession>();
    Locator::shareWithQml(session);
    return session;
}

void DineInSession::setSelectedTable(const std::optional<QString> &tableId)
{
    if (m_selectedTable == tableId)
        return;
    m_selectedTable = tableId;
    Q_EMIT selectedTableChanged();
}

void DineInSession::setSelectedTableData(const std::optional<TableModel> &record)
{
    if (m_selectedTableData == record)
        return;
    m_selectedTableData = record;
    Q_EMIT selectedTableDataChanged();
}

void DineInSession::openTable(const QString &tableId, const QVariant &categoryId)
{
    setSelectedTable(tableId);
    Q_EMIT tableChosen(tableId);
    if (categoryId.isValid() && !categoryId.isNull())
        Q_EMIT categoryChosen(categoryId.toString());
    const bool orderShown = m_showsOrderOnOpen && m_showsOrderOnOpen();
    if (orderShown)
        startDetached(loadOpenedTable(tableId));
    Q_EMIT tablePageWanted(orderShown);
}

QCoro::Task<> DineInSession::loadOpenedTable(QString tableId)
{
    QPointer<DineInSession> self(this);
    QCoro::Task<TableRecord> loading = fetchTable(tableId);
    const TableRecord fetched = co_await std::move(loading);
    if (self)
        takeTableRecord(tableId, fetched);
}

void DineInSession::closeTable()
{
    setSelectedTable(std::nullopt);
    setSelectedTableData(std::nullopt);
}

QCoro::Task<DineInSession::TableRecord> DineInSession::fetchTable(QString tableId)
{
    const quint64 load = ++m_tableLoadsStarted;
    // Only a load asked for with the same number of changes sent may wait for one on its way: a
    // record read before a change would bring the change back undone.
    const QString key = tableId + u'|' + QString::number(apiChangeRequestsSent());
    QCoro::Task<std::optional<TableModel>> loading = m_tableLoads.ask(key, [this, tableId] {
        return m_service.fetchTableById(tableId);
    });
    // Awaited on a statement of its own: g++ 12 ends the awaited answer too early when the await
    // sits inside a braced initializer.
    TableRecord fetched;
    fetched.record = co_await std::move(loading);
    fetched.load = load;
    co_return fetched;
}

bool DineInSession::takeTableRecord(const QString &tableId, const TableRecord &fetched)
{
    // A waiter who chose another table meanwhile must not get this table's record (and order)
    // under the new one; nor may an answer to a load older than the record shown (a slow reload
    // from before a payment would bring the old amounts back).
    const std::optional<TableModel> &record = fetched.record;
    const bool stillOpen = m_selectedTable == tableId && record && record->id.value_or(tableId) == tableId;
    if (!stillOpen || fetched.load <= m_tableLoadShown)
        return false;
    m_tableLoadShown = fetched.load;
    setSelectedTableData(record);
    Q_EMIT recordTaken(tableId);
    return true;
}
