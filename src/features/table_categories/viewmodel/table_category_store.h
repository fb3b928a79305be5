#pragma once
// The table plan: table categories, their tables and the selected table.
#include "core/helpers/shared_requests.h"
#include "core/init/di/store.h"
#include "core/models/tables/table_category_model.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/table_categories/viewmodel/table_plan_models.h"

#include <QCoroQmlTask>
#include <QCoroTask>

#include <functional>

#include <QtQml/qqmlregistration.h>

#include <map>
#include <vector>

class QQmlEngine;
class QJSEngine;

class TableCategoryViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_VALUE_STATE(std::vector<TableCategoryModel>, tableCategories)
    PELLORY_STATE(bool, isServiceRequestLoading, false)
    PELLORY_OPTIONAL_STATE(QString, selectedTableCategory)
    PELLORY_OPTIONAL_STATE(QString, selectedTableCategoryName)
    // The open table and its record are the session's; the store forwards them.
    Q_PROPERTY(QVariant selectedTable READ qml_selectedTable NOTIFY selectedTableChanged)
    PELLORY_OPTIONAL_STATE(QStringList, tableTags)
    Q_PROPERTY(QVariant selectedTableData READ qml_selectedTableData NOTIFY selectedTableDataChanged)
    PELLORY_OPTIONAL_STATE(std::vector<TableModel>, selectedTableCategoryTables)
    PELLORY_STATE(bool, isSearching, false)
    PELLORY_STATE(bool, loadingTables, false)
    PELLORY_OPTIONAL_STATE(QString, selectedCategoryColor)
    PELLORY_OPTIONAL_STATE(std::vector<TableModel>, searchResults)

    // The plan's grids read these models rather than the lists above, which reach QML as whole
    // copies: the categories, and the tables shown (the search results while a search is on, else
    // the chosen category's tables; held back while tables are being fetched).
    Q_PROPERTY(TableCategoryListModel *categoryList READ categoryList CONSTANT STORED false)
    Q_PROPERTY(TableListModel *shownTables READ shownTables CONSTANT STORED false)
    // Whether the chosen category's tables are held (selectedTableCategoryTables is set).
    Q_PROPERTY(bool hasCategoryTables READ hasCategoryTables NOTIFY selectedTableCategoryTablesChanged STORED false)
    // The first text of the category that holds selectedTableData ("" when none is loaded), so that
    // the table's strip names it without a copy of the whole plan.
    Q_PROPERTY(QString selectedTableDataCategoryName READ selectedTableDataCategoryName NOTIFY selectedTableDataCategoryNameChanged STORED false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit TableCategoryViewModel(QObject *parent);
    static TableCategoryViewModel *create(QQmlEngine *, QJSEngine *);

    // Reloads every category and then chooses the chosen one again (the one asked for last,
    // should another be asked for meanwhile), fetching it afresh unless its record came after
    // this reload began.
    //
    // Every load of the plan is asked once for one reason: a load asked for while the same one
    // is on its way (and nothing was sent to the back end since it was asked) waits for it.
    // The language the plan is read in (the back end's id); handed in where the stores are
    // built. Without one, the plan is read in language 1.
    void setPlanLanguage(std::function<int()> languageId) { m_planLanguage = std::move(languageId); }
    QCoro::Task<> getTableCategories();
    Q_INVOKABLE QCoro::QmlTask getTableCategoriesAsync();
    // Fetches the category and makes its tables the shown ones.
    QCoro::Task<> setSelectedTableCategory(std::optional<QString> categoryId);
    Q_INVOKABLE QCoro::QmlTask setSelectedTableCategoryAsync(const QVariant &categoryId);
    // Fetches the chosen table into selectedTableData and rebuilds the quick tags. An answer that
    // arrives once another table was chosen is dropped.
    QCoro::Task<> loadSelectedTableData();
    Q_INVOKABLE QCoro::QmlTask loadSelectedTableDataAsync();

    // The session's open table and record, read and written through the store.
    const std::optional<QString> &selectedTable() const { return m_session.selectedTable(); }
    const std::optional<TableModel> &selectedTableData() const { return m_session.selectedTableData(); }
    void write_selectedTable(const std::optional<QString> &tableId) { m_session.setSelectedTable(tableId); }
    void write_selectedTableData(const std::optional<TableModel> &record) { m_session.setSelectedTableData(record); }
    QVariant qml_selectedTable() const { return ::qml::value(selectedTable()); }
    QVariant qml_selectedTableData() const { return ::qml::value(selectedTableData()); }

    // Searches the tables of every category by name and temporary name.
    Q_INVOKABLE void tableSearch(const QString &text);
    // Offers `tag` as a quick tag of the chosen table (until another table is chosen).
    Q_INVOKABLE void addTagToTable(const QString &tag);
    // Changes nothing: the search flag follows the search field.
    Q_INVOKABLE void setIsSearching(bool isSearching);
    // Back from a category's tables to the category list; with `all` also forgets the table and
    // the categories and reloads them.
    Q_INVOKABLE void resetTableView(bool all);
    Q_INVOKABLE void resetTableCategory();
    Q_INVOKABLE void resetSelectedTable();
    Q_INVOKABLE void setSelectedTable(const QString &tableId);
    // The plan's part of opening `tableId` once it is chosen: its record and category name as the
    // plan holds them, and its quick tags.
    void takeChosenTable(const QString &tableId);
    Q_INVOKABLE void setSelectedCategoryColor(const QVariant &color);

    // The category the plan shows, or is about to show once the loads on their way are in.
    const std::optional<QString> &intendedCategory() const { return m_intendedCategory; }

    TableCategoryListModel *categoryList() { return &m_categoryList; }
    TableListModel *shownTables() { return &m_shownTables; }
    bool hasCategoryTables() const { return selectedTableCategoryTables().has_value(); }
    QString selectedTableDataCategoryName() const;

Q_SIGNALS:
    void selectedTableDataCategoryNameChanged();
    void selectedTableChanged();
    void selectedTableDataChanged();
    // The plan's records changed under the chosen table (a reload, a category fetched, a table
    // chosen): the order store counts the table's items again.
    void tableRecordsChanged();

public:

private:
    // The quick tags are the chosen table's own tags followed by those added for it, each once;
    // choosing another table (or none) starts them afresh.
    void rebuildTableTags(const std::optional<QString> &tableId, const std::optional<QStringList> &ownTags);
    void followSelectedTable();
    void updateShownTables();
    // setSelectedTableCategory; with `freshSince`, a record of the category that came after that
    // turn is taken as it is rather than fetched again.
    QCoro::Task<> showCategory(std::optional<QString> categoryId, std::optional<quint64> freshSince);
    // Whether a record of `categoryId` came after `turn`, with nothing sent since.
    bool categoryArrivedAfter(const QString &categoryId, quint64 turn) const;

    DineInSession &m_session;
    std::function<int()> m_planLanguage;
    TableCategoriesService m_service;
    // The loads of the plan on their way, by what they load (and how many changes had been sent
    // when they were asked).
    SharedRequests<QString, std::vector<TableCategoryModel>> m_planLoads;
    SharedRequests<QString, std::optional<TableCategoryModel>> m_categoryLoads;
    // Counts the plan's reloads and the categories' records as they come, in order.
    quint64 m_turn = 0;
    struct Arrival {
        quint64 turn = 0;
        quint64 changesSent = 0;
    };
    std::map<QString, Arrival> m_categoryArrivals;
    // The category the plan is to show: asked for last, kept while a reload clears the choice.
    std::optional<QString> m_intendedCategory;
    TableCategoryListModel m_categoryList;
    TableListModel m_shownTables;
    bool m_shownTablesStale = false;
    // The selected table's record loads on their way.
    int m_tableLoadsRunning = 0;
    std::optional<QString> m_tagsTable;
    QStringList m_ownTags;
    QStringList m_addedTags;
};
