// The open table through its session against the sample back end: one tap opens the table, its
// category and its page in that order, the table's record is read once however many ask for it,
// and an answer for a table the waiter has left changes nothing.
#include "app/store_registry.h"
#include "core/constants/app/main_pages.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QTest>

class TestDineInSession : public QObject {
    Q_OBJECT

    TestEnvironment env;
    SampleBackend backend;

    DineInSession &session() { return Locator::get<DineInSession>(); }
    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }

    void settle()
    {
        QVERIFY(store_driving::quiesceNetwork());
        QTRY_VERIFY(!orders().loadingOrder() && !tables().isServiceRequestLoading() && !tables().loadingTables());
    }

    // Reads of table `tableId`'s record since the requests were last cleared.
    int recordReads(const QString &tableId)
    {
        int reads = 0;
        for (const auto &request : backend.requests()) {
            if (json::textAt(request, "Path") == QStringLiteral("Table/GetById/") + tableId
                && json::textAt(request, "Method") == QLatin1String("GET"))
                ++reads;
        }
        return reads;
    }

private slots:
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        QVERIFY(store_driving::logIn(backend.baseUrl()));
        app().write_mode(QString(app_mode::dineIn));
        QCoro::waitFor(tables().getTableCategories());
        settle();
        QVERIFY(!tables().tableCategories().empty());
    }

    void cleanup() { settle(); }

    void aTapOpensTheTableThenItsCategoryThenItsPage()
    {
        const QString category = *tables().tableCategories().front().id;
        QVERIFY(backend.clearRequests());
        // What the order page sees as it opens: the table already chosen.
        std::optional<QString> chosenWhenThePageOpened;
        connect(&app(), &AppViewModel::selectedIndexChanged, this, [&] { chosenWhenThePageOpened = session().selectedTable(); });

        session().openTable(QStringLiteral("t-1"), category);
        // The plan's own reload of the record, asked for as the page opens, rides on the order's.
        QCoro::Task<> planReload = tables().loadSelectedTableData();
        QCoro::waitFor(std::move(planReload));
        settle();

        QCOMPARE(chosenWhenThePageOpened, QStringLiteral("t-1"));
        QCOMPARE(app().selectedIndex(), int(main_page::TableCatalogue));
        QCOMPARE(tables().selectedTableCategory(), category);
        QCOMPARE(tables().selectedTable(), QStringLiteral("t-1"));
        QVERIFY(session().selectedTableData());
        QCOMPARE(session().selectedTableData()->id, QStringLiteral("t-1"));
        QCOMPARE(recordReads(QStringLiteral("t-1")), 1);

        session().closeTable();
        QCOMPARE(tables().selectedTable(), std::nullopt);
        QCOMPARE(tables().selectedTableData(), std::nullopt);
    }

    // The session reads the table's record as it opens only where the page shows the order; a
    // phone's catalogue shows none, and a tap there asks the back end for nothing of the table.
    void theTableIsReadAsItOpensWhereThePageShowsItsOrder_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("page");
        QTest::newRow("wide") << false << 1 << int(main_page::TableCatalogue);
        QTest::newRow("phone") << true << 0 << int(main_page::Catalogue);
    }

    void theTableIsReadAsItOpensWhereThePageShowsItsOrder()
    {
        QFETCH(bool, phone);
        QFETCH(int, reads);
        QFETCH(int, page);
        app().write_isMobile(phone);
        QVERIFY(backend.clearRequests());
        // The page stays busy until the table's lines are in.
        bool linesInWhilePageBusy = false;
        connect(&orders(), &OrderViewModel::orderProductsChanged, this, [&] {
            if (!orders().orderProducts().empty() && app().isLoading())
                linesInWhilePageBusy = true;
        });

        session().openTable(QStringLiteral("t-1"));
        settle();
        QTRY_VERIFY(!app().isLoading());

        QCOMPARE(recordReads(QStringLiteral("t-1")), reads);
        QCOMPARE(app().selectedIndex(), page);
        QCOMPARE(session().selectedTable(), QStringLiteral("t-1"));
        if (!phone) {
            QVERIFY(session().selectedTableData());
            QCOMPARE(session().selectedTableData()->id, QStringLiteral("t-1"));
        }
        QCOMPARE(orders().orderProducts().empty(), phone);
        QCOMPARE(linesInWhilePageBusy, !phone);
    }

    void aLateAnswerForATableLeftIsDropped_data()
    {
        QTest::addColumn<QString>("next");  // the table opened next, none for closing
        QTest::newRow("another table opened") << QStringLiteral("t-2");
        QTest::newRow("table closed") << QString();
    }

    void aLateAnswerForATableLeftIsDropped()
    {
        QFETCH(QString, next);
        QVERIFY(backend.force(Json{{"Path", "Table/GetById/t-1"}, {"Method", "GET"}, {"DelayMs", 600}}));
        session().openTable(QStringLiteral("t-1"));
        if (next.isEmpty())
            session().closeTable();
        else
            session().openTable(next);
        settle();

        QCOMPARE(recordReads(QStringLiteral("t-1")), 1);  // the slow answer did come in
        if (next.isEmpty()) {
            QCOMPARE(session().selectedTable(), std::nullopt);
            QCOMPARE(session().selectedTableData(), std::nullopt);
            QVERIFY(orders().orderProducts().empty());
        } else {
            QCOMPARE(session().selectedTable(), next);
            QVERIFY(session().selectedTableData());
            QCOMPARE(session().selectedTableData()->id, next);
        }
    }
};

QTEST_GUILESS_MAIN(TestDineInSession)
#include "tst_dine_in_session.moc"
