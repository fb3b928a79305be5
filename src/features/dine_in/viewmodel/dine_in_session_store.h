#pragma once
// The open table: which table the waiter works on, its record as last read from the back end,
// and the loads of that record (the table's order rides in it). The table plan, the order page,
// the payment and the app store read the table here; the table store's `selectedTable` and
// `selectedTableData` forward to it, so that QML keeps binding where it always has.
//
// Opening a table is one sequence, here: the screens call openTable and closeTable. Where the
// table's page shows its order, opening loads the table's record (its order rides in it) through
// the table service. The steps that other stores carry out (the plan's category, the page switch,
// the order page's lines) are asked for by signal, connected where the stores are built, so that
// the session calls no store.
#include "core/helpers/shared_requests.h"
#include "core/models/tables/table_model.h"
#include "features/table_categories/service/table_categories_service.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

class DineInSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit DineInSession(QObject *parent);
    static DineInSession *create(QQmlEngine *, QJSEngine *);

    const std::optional<QString> &selectedTable() const { return m_selectedTable; }
    const std::optional<TableModel> &selectedTableData() const { return m_selectedTableData; }
    // Each writes only a changed value, then notifies.
    void setSelectedTable(const std::optional<QString> &tableId);
    void setSelectedTableData(const std::optional<TableModel> &record);

    // Whether the page a table opens on shows its order (asked at each opening; none: never).
    void setShowsOrderOnOpen(std::function<bool()> shows) { m_showsOrderOnOpen = std::move(shows); }

    // A tap on a table: the table is chosen first, then its category (when given), then its
    // record is loaded when its page shows the order, then the page is shown. The order
    // matters: the page loads the chosen table's order as it opens, and would otherwise load
    // none (or the table chosen before); its load shares the one started here.
    Q_INVOKABLE void openTable(const QString &tableId, const QVariant &categoryId = QVariant());
    // No table is open any more: neither its id nor its record is kept.
    Q_INVOKABLE void closeTable();

    // A table's record as fetched (none when it could not be had), with the number of its load.
    struct TableRecord {
        std::optional<TableModel> record;
        quint64 load = 0;
    };
    // The back end's record of table `tableId`, shared with a fetch of it on its way (the order
    // page and the plan ask for it at the same moment as a table opens).
    QCoro::Task<TableRecord> fetchTable(QString tableId);
    // Takes `fetched`, from fetchTable, as the open table's record, when `tableId` is still the
    // open table and no later load has been shown; true when it was taken.
    bool takeTableRecord(const QString &tableId, const TableRecord &fetched);

Q_SIGNALS:
    void selectedTableChanged();
    void selectedTableDataChanged();
    // The steps of openTable that stores carry out, emitted in the sequence's order.
    void tableChosen(const QString &tableId);
    void categoryChosen(const QString &categoryId);
    // `orderLoading`: the table's record is on its way, and the page shows its order.
    void tablePageWanted(bool orderLoading);
    // A fetched record became the open table's record (its quick tags follow).
    void recordTaken(const QString &tableId);

private:
    // The load openTable starts: the record becomes the open table's when it is still open.
    QCoro::Task<> loadOpenedTable(QString tableId);

    std::function<bool()> m_showsOrderOnOpen;
    TableCategoriesService m_service;
    std::optional<QString> m_selectedTable;
    std::optional<TableModel> m_selectedTableData;
    SharedRequests<QString, std::optional<TableModel>> m_tableLoads;
    // The record loads, numbered as they start: an answer older than the one shown is dropped,
    // so that a slow reload from before a payment never brings back the old amounts.
    quint64 m_tableLoadsStarted = 0;
    quint64 m_tableLoadShown = 0;
};
