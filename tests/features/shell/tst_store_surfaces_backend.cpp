// The store actions the shell calls, against the sample back end.
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QTest>

class TestStoreSurfacesBackend : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // One back end serves every case, so whatever a case changes in it has to be undone by the
    // reset in init.
    SampleBackend backend;

    AppViewModel &app() { return Locator::get<AppViewModel>(); }

    // The steps depend on each other: the address must be set before the login call, and the token
    // stored before the initial data is asked for. QVERIFY leaves this helper when the login gives
    // nothing, so the answer is not read in that case.
    void logIn()
    {
        app().write_apiUrl(backend.baseUrl());
        const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), QStringLiteral("1111")));
        QVERIFY(auth);
        app().write_token(auth->accessToken);
        app().write_initialData(QCoro::waitFor(AppService().getInitialData()));
    }

    // The first table of the plan that has sent lines, and its category.
    std::pair<QString, QString> occupiedTable()
    {
        // Reads the plan already in the store, so getTableCategories must have finished first. A
        // category without tables counts as an empty list.
        for (const auto &category : Locator::get<TableCategoryViewModel>().tableCategories()) {
            for (const auto &table : category.tables.value_or(std::vector<TableModel>{})) {
                // The order and its lines are both optional and are tested before they are read. A
                // table with status 1 is passed over even if it carries an order.
                if (table.tableStatus != 1 && table.dineInOrder && table.dineInOrder->orderProducts
                    && !table.dineInOrder->orderProducts->empty())
                    return {*category.id, *table.id};
            }
        }
        // Two empty strings mean that no such table was found; the caller tests the table id
        // before going on.
        return {};
    }

private slots:
    // Runs once before the cases; the back end's own start error becomes the failure text.
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        // The back end and the stores are reset before logging in, because the login writes its
        // address and token into the app store and these would be lost if the stores were reset
        // afterwards.
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        logIn();
    }

    void tablePlanLoadsAndKeepsTheChosenCategory()
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        QCoro::waitFor(tables.getTableCategories());
        QVERIFY(!tables.tableCategories().empty());
        const QString category = *tables.tableCategories().front().id;

        QCoro::waitFor(tables.setSelectedTableCategory(category));
        QCOMPARE(tables.selectedTableCategory(), category);
        QVERIFY(tables.selectedTableCategoryTables() && !tables.selectedTableCategoryTables()->empty());
        QVERIFY(tables.selectedTableCategoryName());

        // A reload chooses the same category again once its own fetch is back.
        QCoro::waitFor(tables.getTableCategories());
        // The reload can finish before the category fetch it starts, so both the choice and the
        // busy flag are polled instead of read once.
        QTRY_COMPARE(tables.selectedTableCategory(), category);
        QTRY_VERIFY(!tables.isServiceRequestLoading());
    }

    void anOccupiedTableShowsItsLines()
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        auto &orders = Locator::get<OrderViewModel>();
        QCoro::waitFor(tables.getTableCategories());
        const auto [category, table] = occupiedTable();
        QVERIFY(!table.isEmpty());
        // The category is opened first so that its tables are the shown list from which
        // setSelectedTable takes the record.
        QCoro::waitFor(tables.setSelectedTableCategory(category));
        tables.setSelectedTable(table);
        QCoro::waitFor(orders.getOrder());
        QVERIFY(!orders.orderProducts().empty());
        QVERIFY(orders.totalTableItems() > 0);
        // Waits for table requests still running, then checks that their answers did not replace
        // the chosen table's record.
        QTRY_VERIFY(!tables.isServiceRequestLoading());
        QCOMPARE(tables.selectedTableData()->id, table);
    }

    void catalogueLoadsSearchesAndAProductOpens()
    {
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        QCoro::waitFor(catalogue.resetCatalogue());
        QVERIFY(!catalogue.productCategories().empty());
        QVERIFY(catalogue.productList() && !catalogue.productList()->empty());
        QVERIFY(!catalogue.isLoadingCatalogue());

        const CatalogueProductModel first = catalogue.productList()->front();
        const QString name = *first.text->front().text;
        // The first three letters in lower case must find a product even though its name may be
        // written with capitals.
        catalogue.productSearch(name.left(3).toLower());
        QVERIFY(catalogue.isSearching());
        QVERIFY(catalogue.searchResults() && !catalogue.searchResults()->empty());
        // Two letters are too few to search for, and they also end the search that was active.
        catalogue.productSearch(QStringLiteral("ab"));
        QVERIFY(!catalogue.isSearching());

        auto &product = Locator::get<ProductViewModel>();
        QVERIFY(QCoro::waitFor(product.getProductById(QStringLiteral("view"), *first.id)));
        QCOMPARE(product.product()->id, first.id);
        // Opening a product also prepares a cart line for it, with a cart id of its own and status
        // 0.
        QVERIFY(product.cartProduct() && product.cartProduct()->cartId && product.cartProduct()->orderProductStatus == 0);
        // An unknown id is reported through the false result of the awaited call.
        QVERIFY(!QCoro::waitFor(product.getProductById(QStringLiteral("view"), QStringLiteral("no-such-product"))));
    }

    void onHoldOrdersLoad()
    {
        auto &orders = Locator::get<OrderViewModel>();
        // Set to true beforehand so that the check below proves the load itself switches it off
        // again.
        orders.write_showOnHold(true);
        QCoro::waitFor(orders.getOnHoldTakeAwayOrders());
        QVERIFY(!orders.onHoldOrders().empty());
        QVERIFY(!orders.showOnHold() && !orders.isLoading() && !orders.loadingOrder());
    }
};

// The runner has an event loop but needs no display. The moc include below is required because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestStoreSurfacesBackend)
#include "tst_store_surfaces_backend.moc"
