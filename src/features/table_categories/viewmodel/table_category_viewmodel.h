#pragma once
// The table plan: table categories, their tables and the selected table.
#include "core/init/di/store.h"
#include "core/models/tables/table_category_model.h"
#include "features/table_categories/service/table_categories_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>

#include <QtQml/qqmlregistration.h>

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
    PELLORY_OPTIONAL_STATE(QString, selectedTable)
    PELLORY_OPTIONAL_STATE(QStringList, tableTags)
    PELLORY_OPTIONAL_STATE(TableModel, selectedTableData)
    PELLORY_OPTIONAL_STATE(std::vector<TableModel>, selectedTableCategoryTables)
    PELLORY_STATE(bool, isSearching, false)
    PELLORY_STATE(bool, loadingTables, false)
    PELLORY_OPTIONAL_STATE(QString, selectedCategoryColor)
    PELLORY_OPTIONAL_STATE(std::vector<TableModel>, searchResults)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit TableCategoryViewModel(QObject *parent);
    static TableCategoryViewModel *create(QQmlEngine *, QJSEngine *);

    // Reloads every category and then chooses the previously chosen one again.
    QCoro::Task<> getTableCategories();
    Q_INVOKABLE QCoro::QmlTask getTableCategoriesAsync();
    // Fetches the category and makes its tables the shown ones.
    QCoro::Task<> setSelectedTableCategory(std::optional<QString> categoryId);
    Q_INVOKABLE QCoro::QmlTask setSelectedTableCategoryAsync(const QVariant &categoryId);
    // Fetches the chosen table into selectedTableData and rebuilds the quick tags.
    QCoro::Task<> getTableById();
    Q_INVOKABLE QCoro::QmlTask getTableByIdAsync();

    // Searches the tables of every category by name and temporary name.
    Q_INVOKABLE void tableSearch(const QString &text);
    Q_INVOKABLE void addTagToTable(const QString &tag);
    // Changes nothing: the search flag follows the search field.
    Q_INVOKABLE void setIsSearching(bool isSearching);
    // Back from a category's tables to the category list; with `all` also forgets the table and
    // the categories and reloads them.
    Q_INVOKABLE void resetTableView(bool all);
    Q_INVOKABLE void resetTableCategory();
    Q_INVOKABLE void resetSelectedTable();
    Q_INVOKABLE void setSelectedTable(const QString &tableId);
    Q_INVOKABLE void setSelectedCategoryColor(const QVariant &color);

private:
    TableCategoriesService m_service;
};
