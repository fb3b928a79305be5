/*
 * Drives the table and order stores through their own setters and small JSON literals, with no
 * back end behind them. Each case starts after StoreRegistry has reset the stores, and the cases
 * about tables first write a one-category plan straight into the table store. The two stores meet
 * in the item count: the table store holds the chosen table and its back-end order, while the
 * order store holds the local order and the cart ids to hide.
 */
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/order/viewmodel/order_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/test_environment.h"

#include <QTest>

namespace {
// The parse result is dereferenced at once, so the literal must describe a table that the model
// can read.
TableModel table(const char *json) { return *TableModel::fromJson(Json::parse(json)); }
} // namespace

class TestStoreSurfaces : public QObject {
    Q_OBJECT

    TestEnvironment env;

    // Puts the store in the state of a loaded plan with category c1 open. The list, the chosen id
    // and the shown tables are separate fields, so all three are written. Table t1 has status 1
    // and no order; t2 has three lines, one of them meant to be hidden.
    void loadPlan()
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        auto category = TableCategoryModel::fromJson(Json::parse(R"({"Id":"c1","Text":[{"Language":1,"Text":"Terrace"}],
            "Tables":[{"Id":"t1","TableCategoryId":"c1","TableStatus":1},
                      {"Id":"t2","TableCategoryId":"c1","TableStatus":2,"DineInOrder":{"OrderProducts":[
                          {"CartId":"a","Quantity":2,"OrderProductStatus":3},{"CartId":"b","Quantity":1,"OrderProductStatus":5},
                          {"CartId":"hidden","Quantity":4,"OrderProductStatus":3}]}}]})"));
        QVERIFY(category);
        tables.write_tableCategories({*category});
        tables.write_selectedTableCategory(QStringLiteral("c1"));
        tables.write_selectedTableCategoryTables(*category->tables);
    }

private slots:
    void init() { StoreRegistry::resetForTesting(); }

    void choosingATableFromTheShownList()
    {
        loadPlan();
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.setSelectedTable(QStringLiteral("t2"));
        QCOMPARE(tables.selectedTable(), QStringLiteral("t2"));
        QCOMPARE(tables.selectedTableData()->id, QStringLiteral("t2"));
        QCOMPARE(tables.selectedTableCategoryName(), QStringLiteral("Terrace"));

        // An active search with results is where the table is taken from.
        tables.write_isSearching(true);
        // t9 is in the results but not in the plan, so a record with that id can only have come
        // from the search.
        tables.write_searchResults(std::vector<TableModel>{table(R"({"Id":"t9","TableCategoryId":"c1"})")});
        tables.setSelectedTable(QStringLiteral("t9"));
        QCOMPARE(tables.selectedTableData()->id, QStringLiteral("t9"));
    }

    void resets()
    {
        loadPlan();
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.setSelectedTable(QStringLiteral("t1"));
        // With false only the category and its tables go; the chosen table survives. With true the
        // table and the whole plan go as well.
        tables.resetTableView(false);
        QVERIFY(!tables.selectedTableCategory() && !tables.selectedTableCategoryTables());
        QCOMPARE(tables.selectedTable(), QStringLiteral("t1"));

        tables.resetTableView(true);
        QVERIFY(!tables.selectedTable() && !tables.selectedTableData() && !tables.selectedTableCategoryName());
        QVERIFY(tables.tableCategories().empty());

        // The full reset emptied the plan, so it has to be written again before t1 can be chosen.
        loadPlan();
        tables.setSelectedTable(QStringLiteral("t1"));
        tables.write_selectedCategoryColor(QStringLiteral("#123456"));
        tables.resetTableCategory();
        QVERIFY(!tables.selectedTable() && !tables.selectedCategoryColor() && !tables.selectedTableCategory());
    }

    void tableItemCount()
    {
        loadPlan();
        auto &tables = Locator::get<TableCategoryViewModel>();
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_cartIdsToHide({QStringLiteral("hidden")});
        // Line a is also in the back end's order and must not count twice. Line new2 has no
        // quantity and counts as one.
        auto local = OrderModel::fromJson(Json::parse(R"({"DineInData":{"TableId":"t2"},"OrderProducts":[
            {"CartId":"a","Quantity":2,"OrderProductStatus":3},{"CartId":"new1","Quantity":3,"OrderProductStatus":0},
            {"CartId":"new2","OrderProductStatus":0}]})"));
        orders.write_currentOrders({*local});
        tables.setSelectedTable(QStringLiteral("t2"));
        // Back end 2 + 1 (the hidden 4 left out), local lines it does not hold 3 + 1.
        QCOMPARE(orders.totalTableItems(), 7);
    }

    void editFlowEnds()
    {
        auto &orders = Locator::get<OrderViewModel>();
        orders.changeNeedAccess(true);
        orders.setTmpToken(QStringLiteral("one-call"));
        orders.setIsNavigate();
        orders.completeEdit();
        QVERIFY(!orders.needAccess() && !orders.tempToken() && orders.isNavigate() == false);
        // The token must also be gone from the store's printed form, not only from its getter.
        QVERIFY(!orders.toString().contains(QStringLiteral("one-call")));
    }
};

QTEST_GUILESS_MAIN(TestStoreSurfaces)
#include "tst_store_surfaces.moc"
