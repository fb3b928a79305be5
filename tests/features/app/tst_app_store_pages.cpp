// The app store's page, mode and navigation actions, log-out and app reset, against the sample
// back end (the reloads the pages ask for are real calls).
#include "app/store_registry.h"
#include "core/constants/app/main_pages.h"
#include "core/constants/app/nav_constants.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/local_preferences.h"
#include "core/init/utils/secure_storage.h"
#include "core/localization/lang.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QSettings>
#include <QTest>

namespace {

// Sentinel written to the breadcrumbs before an action. A row that expects it afterwards proves
// the action left the crumbs alone, which an empty list could not tell apart from crumbs that were
// cleared.
const QStringList untouched{QStringLiteral("untouched")};

// Builds the order through OrderModel::fromJson instead of setting fields, so it has the shape of
// parsed data. Each pair is a cart id and a status, and each line gets quantity 1. In the tests
// below status 0 marks a line that counts as unsent, while 3 and 5 do not.
OrderModel localOrder(const QString &tableId, std::initializer_list<std::pair<const char *, int>> lines)
{
    Json products = Json::array();
    for (const auto &[cartId, status] : lines)
        products.push_back(Json{{"CartId", cartId}, {"Quantity", 1}, {"OrderProductStatus", status}});
    auto order = OrderModel::fromJson(Json{{"DineInData", {{"TableId", tableId.toStdString()}}}, {"OrderProducts", products}});
    Q_ASSERT(order);
    return *order;
}

// Lists the cart ids in line order, so a test can compare which lines survived and in what
// sequence. An order without lines gives an empty list, and a line without an id gives an empty
// string, so the other entries keep their positions.
QStringList cartIds(const OrderModel &order)
{
    QStringList ids;
    // value_or returns a vector by value and the range-for keeps that temporary alive for the
    // whole loop, so a missing list needs no branch of its own.
    for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{}))
        ids.append(line.cartId.value_or(QString()));
    return ids;
}

} // namespace

// Drives the real stores against a local sample back end and checks three things: the state an
// action leaves, the requests it sends and the routes it changes. initTestCase() finds one table
// with order lines. init() then rebuilds the stores, router, settings and login before each test
// and each data row, and cleanup() waits for work still running. Tests put a starting state in
// place with the write_ methods, run one action with QCoro::waitFor and compare. Dialog questions
// are answered through DialogHost, so no screen is needed.
class TestAppStorePages : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // Members are constructed in declaration order and destroyed in reverse, so env exists before
    // the back end is built and until after it is gone.
    SampleBackend backend;
    // Found once in initTestCase() and used by the later tests, which count on the same id still
    // being there after backend.reset().
    QString occupiedTable;

    // These accessors ask the Locator on each call instead of keeping a reference in a member,
    // because init() resets the registry between tests.
    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }

    // Logs in through the service and copies the result into the store, without the store's own
    // log-in action. The API address has to be written first, since the login call goes to it. The
    // token is stored before isAuth is raised, so the store is never marked as logged in without
    // one.
    void logIn()
    {
        app().write_apiUrl(backend.baseUrl());
        const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), QStringLiteral("1111")));
        QVERIFY(auth && !auth->accessToken.isEmpty());
        app().write_token(auth->accessToken);
        app().write_isAuth(true);
    }

    // The paths the back end was asked for since the last clear.
    QStringList requestedPaths()
    {
        // Keeps the order in which the requests were recorded, because tests check first(). A
        // request without a path stays in as an empty string, so it still counts where a test
        // expects no requests at all.
        QStringList paths;
        for (const auto &request : backend.requests())
            paths.append(json::textAt(request, "Path").value_or(QString()));
        return paths;
    }

    // Waits for the detached work an action left behind (reloads it started without waiting) to
    // end: nothing on the wire and no store action running.
    void settle()
    {
        // The network is drained first, then the stores are polled, as an action may still be
        // finishing after its last reply. The poll allows 15 seconds for all four stores to be
        // idle at the same moment.
        QVERIFY(store_driving::quiesceNetwork());
        QTRY_VERIFY_WITH_TIMEOUT(app().runningActions().isEmpty() && orders().runningActions().isEmpty()
                                     && Locator::get<TakeawayCart>().runningActions().isEmpty()
                                     && tables().runningActions().isEmpty(),
                                 15000);
    }

    // Answers every ConfirmNavigate the way a user would once it is on screen (true CONTINUE,
    // false CANCEL) and notes where each said CONTINUE leads.
    QMetaObject::Connection answerNavigationQuestions(bool answer, QStringList &asked)
    {
        // The slot writes into the caller's list by reference, so the caller must disconnect the
        // returned connection before that list goes out of scope. An entry is the screen name, a
        // space and the changeMode property, for example "ConfirmNavigate Tables".
        return connect(&DialogHost::instance(), &DialogHost::dialogRequested, this,
                       [&asked, answer](const QString &screen, const QVariantMap &properties, int id) {
            asked.append(screen + QLatin1Char(' ') + properties.value(QStringLiteral("changeMode")).toString());
            // The zero timer sends the answer on a later pass of the event loop, when the code
            // that requested the dialog has returned to waiting. The id and answer are captured by
            // value because the slot has ended by then. CANCEL is an invalid QVariant, not false.
            QTimer::singleShot(0, [id, answer] { DialogHost::instance().reportClosed(id, answer ? QVariant(true) : QVariant()); });
        });
    }

private slots:
    // Runs once, before the first init(). The back end has to be started before logIn(), which
    // reads its base URL.
    void initTestCase()
    {
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        // A table with sent lines, so the order reload of the catalogue page has work.
        StoreRegistry::resetForTesting();
        logIn();
        QCoro::waitFor(tables().getTableCategories());
        for (const auto &category : tables().tableCategories()) {
            for (const auto &table : category.tables.value_or(std::vector<TableModel>{})) {
                // The isEmpty() test comes first so that the first match is kept and later tables
                // are passed over. The order and its line list are each checked before they are
                // dereferenced, since a free table may have neither.
                if (occupiedTable.isEmpty() && table.dineInOrder && table.dineInOrder->orderProducts
                    && !table.dineInOrder->orderProducts->empty())
                    occupiedTable = *table.id;
            }
        }
        // Stops here if the sample data has no table with lines. Rows that expect a Table/GetById
        // request, and those that expect a table to stay selected, would otherwise fail with
        // misleading messages.
        QVERIFY(!occupiedTable.isEmpty());
    }

    // Runs before each test function and each data row. The stores are reset before logIn(), which
    // writes its token into the fresh ones. The request log is cleared last so that the login call
    // is not counted: rows expecting no request, or checking the first one, would fail if it were.
    void init()
    {
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        env.clearSettings();
        logIn();
        QVERIFY(backend.clearRequests());
    }

    // Reloads that an action started without waiting could otherwise finish during the next row
    // and show up in its request log or change its stores.
    void cleanup() { settle(); }

    // A row gives the index asked for, the screen width and the starting mode, then the index,
    // mode and crumbs expected at the end. Index and shown differ on purpose in some rows, because
    // a wide screen swaps pages 1 and 4 depending on the flow.
    void selectingAPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("modeAfter");
        QTest::addColumn<QStringList>("crumbs");
        // The reload the page asks the back end for; empty when it asks for nothing.
        QTest::addColumn<QString>("request");

        const QString dineIn = QStringLiteral("dineIn");
        const QString takeaway = QStringLiteral("Takeaway");
        const QString delivery = QStringLiteral("Delivery");
        const QString tablesPath = QStringLiteral("TableCategory/GetAll");
        const QString cataloguePath = QStringLiteral("ProductCategory/GetAll");
        const QString tablePath = QStringLiteral("Table/GetById");
        const QStringList takeawayCrumbs{takeaway};

        QTest::newRow("0 wide from takeaway") << 0 << false << takeaway << 0 << dineIn << untouched << tablesPath;
        QTest::newRow("0 mobile") << 0 << true << delivery << 0 << dineIn << untouched << tablesPath;
        QTest::newRow("1 mobile keeps the mode") << 1 << true << dineIn << 1 << dineIn << untouched << cataloguePath;
        QTest::newRow("1 wide takeaway") << 1 << false << takeaway << 1 << takeaway << takeawayCrumbs << cataloguePath;
        // Trace: index 1 on a wide screen in dine-in ends on page 4, with mode and crumbs as they
        // were, and the first request is Table/GetById. The takeaway row above asks for the same
        // index and stays on 1 with the catalogue reload.
        QTest::newRow("1 wide dine-in shows the order") << 1 << false << dineIn << 4 << dineIn << untouched << tablePath;
        QTest::newRow("1 wide delivery shows the order") << 1 << false << delivery << 4 << delivery << untouched << tablePath;
        QTest::newRow("2 reloads the table") << 2 << false << dineIn << 2 << dineIn << untouched << tablePath;
        QTest::newRow("4 mobile") << 4 << true << dineIn << 4 << takeaway << takeawayCrumbs << cataloguePath;
        // Page 4 turns the mode into takeaway at either width, even from dine-in, and sets the
        // crumb to match. Only the index shown differs: 4 on a phone and 1 on a wide screen.
        QTest::newRow("4 wide shows 1") << 4 << false << dineIn << 1 << takeaway << takeawayCrumbs << cataloguePath;
        QTest::newRow("19 on hold keeps the mode") << 19 << false << takeaway << 19 << takeaway << QStringList{"On hold"}
                                                   << QStringLiteral("Takeaway/GetAllOnHoldTakeAwayOrders");
        // For these five pages the title serves twice: it becomes the mode text and the single
        // crumb. The literals are UTF-8 bytes, so they go through fromUtf8 below. At two widths
        // each they make ten rows, none of which may send a request.
        const std::pair<int, const char *> titled[] = {
            {5, "Delivery"}, {6, "Αποδείξεις"}, {7, "Παραγγελίες"}, {8, "Αναφορές"}, {17, "Dashboard"}};
        for (const auto &[index, title] : titled) {
            for (const bool mobile : {false, true}) {
                QTest::addRow("%d %s", index, mobile ? "mobile" : "wide")
                    << index << mobile << dineIn << index << QString::fromUtf8(title) << QStringList{QString::fromUtf8(title)}
                    << QString();
            }
        }
        // Pages that keep the flow they were opened from.
        for (const int index : {3, 9, 12, 16, 18, 20, 25}) {
            for (const bool mobile : {false, true}) {
                for (const QString &mode : {dineIn, takeaway}) {
                    // Seven pages, two widths and two starting modes give 28 rows. The mode is
                    // expected back unchanged, and running both modes shows that it is kept rather
                    // than set to a fixed value. All three variables go into the tag so that each
                    // row has its own name.
                    QTest::addRow("%d %s %s", index, mobile ? "mobile" : "wide", qPrintable(mode))
                        << index << mobile << mode << index << mode << untouched << QString();
                }
            }
        }
    }

    // Each starting value is chosen so that a missing write shows up in the comparison. The task
    // is first inspected without being waited for, to see the state during the reload, and only
    // then run to its end.
    void selectingAPage()
    {
        QFETCH(int, index);
        QFETCH(bool, mobile);
        QFETCH(QString, mode);
        QFETCH(int, shown);
        QFETCH(QString, modeAfter);
        QFETCH(QStringList, crumbs);
        QFETCH(QString, request);

        app().write_isMobile(mobile);
        app().write_mode(mode);
        app().write_breadcrumbs(untouched);
        // No row expects -1, so the index check cannot pass just because the store already held
        // the right page.
        app().write_selectedIndex(-1);
        // The table is chosen in all rows, so those that reload the order have an id to ask for.
        tables().setSelectedTable(occupiedTable);

        auto running = app().setSelectedIndex(index);
        // A page that waits for a reload is loading meanwhile; the others end at once.
        QCOMPARE(running.isReady(), request.isEmpty());
        // QCoro tasks start running at the call, so the flags can be read here, while a reload is
        // still pending. The task is move-only and is handed over to waitFor, so running must not
        // be used afterwards.
        QVERIFY(running.isReady() || (app().isLoading() && app().shouldRefresh()));
        QCoro::waitFor(std::move(running));

        QCOMPARE(app().selectedIndex(), shown);
        QCOMPARE(app().mode(), modeAfter);
        QCOMPARE(app().breadcrumbs(), crumbs);
        QVERIFY(!app().isLoading() && !app().shouldRefresh() && !app().showNotAvailable());
        // Only the first request is pinned down, and only by its beginning, so an action may send
        // more calls after it or add to the path. Rows without a request demand a completely empty
        // log.
        const QStringList paths = requestedPaths();
        if (request.isEmpty())
            QVERIFY2(paths.isEmpty(), qPrintable(paths.join(", ")));
        else
            QVERIFY2(!paths.isEmpty() && paths.first().startsWith(request), qPrintable(paths.join(", ")));
    }

    void theTablePlanForgetsTheChosenTable()
    {
        // init() has emptied the stores, so the categories are loaded again before front() is read
        // for an id.
        QCoro::waitFor(tables().getTableCategories());
        const QString category = *tables().tableCategories().front().id;
        for (const bool mobile : {false, true}) {
            // Set anew on both passes, so that the width is the only thing that differs between
            // them. The wide pass runs first and must keep the category, and the phone pass must
            // drop it.
            QCoro::waitFor(tables().setSelectedTableCategory(category));
            tables().setSelectedTable(occupiedTable);
            app().write_isMobile(mobile);
            QCoro::waitFor(app().setSelectedIndex(0));
            // The id and the loaded data of the table are held separately, and both have to go.
            // The category list itself must stay, or the plan would have nothing to show.
            QVERIFY(!tables().selectedTable() && !tables().selectedTableData());
            QVERIFY(!tables().tableCategories().empty());
            // Only a phone goes back from the category's tables to the category list.
            QTRY_COMPARE(tables().selectedTableCategory().has_value(), !mobile);
            // Ends the detached reload of the wide pass before the phone pass starts, so that its
            // result cannot land in the second set of checks.
            settle();
        }
    }

    void theCatalogueBesideTheOrderHoldsTheTablesLines()
    {
        // The test writes neither width nor mode, so the page 4 expected below rests on the values
        // the store starts with. The lines can only be non-empty because occupiedTable was picked
        // for having some.
        tables().setSelectedTable(occupiedTable);
        QCoro::waitFor(app().setSelectedIndex(1));
        QCOMPARE(app().selectedIndex(), 4);
        QVERIFY(!orders().orderProducts().empty());
        QVERIFY(!orders().isLoading());
    }

    void modes()
    {
        {
            // The mode is set at once; the busy flag stays up for the 100 ms pause.
            TestClock clock;
            // The clock is moved by hand to 99 ms and then by 1 more, which pins the end of the
            // pause to exactly 100 ms without a real wait. The clock lives only in this block,
            // because the setMode calls further down are waited for without anyone advancing it.
            auto running = app().setMode(QStringLiteral("dineIn"));
            QVERIFY(app().isLoading());
            QCOMPARE(app().mode(), QStringLiteral("dineIn"));
            clock.advance(std::chrono::milliseconds(99));
            QVERIFY(app().isLoading());
            clock.advance(std::chrono::milliseconds(1));
            QVERIFY(!app().isLoading());
            QCoro::waitFor(std::move(running));
        }
        // The crumb is the display text "Dine in", while the mode holds the key "dineIn".
        // Comparing one with the other would fail.
        QCOMPARE(app().breadcrumbs(), QStringList{"Dine in"});

        QCoro::waitFor(app().setMode(QStringLiteral("Takeaway")));
        QCOMPARE(app().breadcrumbs(), QStringList{"Takeaway"});
        // Another mode text is kept and leaves the crumbs alone.
        QCoro::waitFor(app().setMode(QStringLiteral("Delivery")));
        QCOMPARE(app().mode(), QStringLiteral("Delivery"));
        QCOMPARE(app().breadcrumbs(), QStringList{"Takeaway"});
    }

    // What CONTINUE of the unsent-lines confirmation runs for "Takeaway" on a wide screen.
    void changingIntoTakeaway()
    {
        app().write_mode(QStringLiteral("dineIn"));
        tables().setSelectedTable(occupiedTable);
        // When this returns the mode has changed and the busy flag is down, but page work that
        // changeMode() started may still be running. That is why the request checks below poll
        // instead of comparing at once.
        QCoro::waitFor(app().changeMode());
        QCOMPARE(app().mode(), QStringLiteral("Takeaway"));
        QVERIFY(!app().isLoading());
        QCoro::waitFor(app().setSelectedIndex(1));
        QCOMPARE(app().breadcrumbs(), QStringList{"Takeaway"});
        // The first run started with the old mode and asked for the table's order.
        QTRY_VERIFY(requestedPaths().contains(QStringLiteral("ProductCategory/GetAll")));
        QVERIFY(requestedPaths().first().startsWith(QStringLiteral("Table/GetById")));
        QTRY_VERIFY(!app().isLoading());
    }

    // Every page-changing control goes through navigate(): page × mode × unsent lines decide
    // whether it switches at once or asks, and the answer whether it switches.
    void navigating_data()
    {
        // page and mode are the arguments given to navigate(), and an empty mode means that no
        // mode is asked for. modeBefore and unsent describe the starting state. A refused row must
        // end as it began, on page 2 with modeBefore.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("modeBefore");
        QTest::addColumn<bool>("unsent");
        // What the dialog is answered, when it is asked: true CONTINUE, false CANCEL.
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("outcome");
        // Where the dialog says CONTINUE leads; empty when nothing is asked.
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("modeAfter");

        const QString dineIn = QStringLiteral("dineIn");
        const QString takeaway = QStringLiteral("Takeaway");
        const QString receipts = QStringLiteral("Αποδείξεις");
        // The enum values are copied into int variables because Qt Test requires the type streamed
        // into a row to match the type of its column.
        const int switched = AppViewModel::Switched;
        const int confirmed = AppViewModel::Confirmed;
        const int refused = AppViewModel::Refused;
        const QString none;
        // Start: dine-in, the table's order page (2).
        QTest::newRow("table plan, nothing unsent") << 0 << none << dineIn << false << false << switched << none << 0 << dineIn;
        // Trace: dine-in with an unsent line and page 0 asked for. The dialog is opened with
        // "Tables" and answered with true, so the outcome is Confirmed, page 0 is shown and the
        // mode stays dineIn.
        QTest::newRow("table plan, continue") << 0 << none << dineIn << true << true << confirmed << "Tables" << 0 << dineIn;
        QTest::newRow("table plan, cancel") << 0 << none << dineIn << true << false << refused << "Tables" << 2 << dineIn;
        QTest::newRow("dine-in item, continue") << 0 << dineIn << dineIn << true << true << confirmed << "Tables" << 0 << dineIn;
        QTest::newRow("receipts, nothing unsent") << 6 << none << dineIn << false << false << switched << none << 6 << receipts;
        // A page other than the plan is described to the dialog by two properties, changeMode
        // "changeIndex" and index 6. The handler in navigating() joins them into "changeIndex 6".
        QTest::newRow("receipts, continue") << 6 << none << dineIn << true << true << confirmed << "changeIndex 6" << 6 << receipts;
        QTest::newRow("receipts, cancel") << 6 << none << dineIn << true << false << refused << "changeIndex 6" << 2 << dineIn;
        QTest::newRow("takeaway, continue") << 1 << takeaway << dineIn << true << true << confirmed << "Takeaway" << 1 << takeaway;
        QTest::newRow("takeaway, cancel") << 1 << takeaway << dineIn << true << false << refused << "Takeaway" << 2 << dineIn;
        // The takeaway catalogue turns the mode into takeaway: it leaves the table too.
        QTest::newRow("4, continue") << 4 << none << dineIn << true << true << confirmed << "changeIndex 4" << 1 << takeaway;
        // The table's own pages keep it and its lines.
        QTest::newRow("catalogue beside the order") << 1 << none << dineIn << true << false << switched << none << 4 << dineIn;
        // Rows expecting Switched have the answer set to false. If a question did come up by
        // mistake, it would be cancelled and the row would end as Refused instead of passing
        // unnoticed.
        QTest::newRow("order") << 2 << none << dineIn << true << false << switched << none << 2 << dineIn;
        QTest::newRow("order actions") << 3 << none << dineIn << true << false << switched << none << 3 << dineIn;
        // Outside dine-in nothing is at stake.
        QTest::newRow("from takeaway to the table plan") << 0 << none << takeaway << true << false << switched << none << 0 << dineIn;
        QTest::newRow("from receipts to the cart") << 18 << none << receipts << true << false << switched << none << 18 << receipts;
    }

    // Sets up an order for the chosen table, calls navigate() and answers its dialog if one opens.
    // It then checks the outcome, the question asked, how often the preparation callback ran and
    // where the store ended.
    void navigating()
    {
        QFETCH(int, page);
        QFETCH(QString, mode);
        QFETCH(QString, modeBefore);
        QFETCH(bool, unsent);
        QFETCH(bool, answer);
        QFETCH(int, outcome);
        QFETCH(QString, asked);
        QFETCH(int, shown);
        QFETCH(QString, modeAfter);

        app().write_isMobile(false);
        app().write_selectedIndex(2);
        app().write_mode(modeBefore);
        tables().setSelectedTable(occupiedTable);
        // The order starts with one unsent and one sent line. Rows with nothing unsent replace it
        // by an order holding just the sent line, so both cases have a local order for the table.
        orders().write_currentOrders({localOrder(occupiedTable, {{"new1", 0}, {"sent", 3}})});
        if (!unsent)
            orders().write_currentOrders({localOrder(occupiedTable, {{"sent", 3}})});

        // The dialog the action opens, answered the way a user would, after it is on screen.
        QStringList questions;
        // This has its own handler instead of answerNavigationQuestions() because it also records
        // the index property. It captures locals by reference, so it is disconnected straight
        // after the call.
        const auto connection = connect(&DialogHost::instance(), &DialogHost::dialogRequested, this,
                                        [&](const QString &screen, const QVariantMap &properties, int id) {
            QCOMPARE(screen, QStringLiteral("ConfirmNavigate"));
            QString where = properties.value(QStringLiteral("changeMode")).toString();
            if (properties.contains(QStringLiteral("index")))
                where += QLatin1Char(' ') + properties.value(QStringLiteral("index")).toString();
            questions.append(where);
            // CONTINUE closes with true, CANCEL without a result.
            QTimer::singleShot(0, this, [id, answer] { DialogHost::instance().reportClosed(id, answer ? QVariant(true) : QVariant()); });
        });
        int prepared = 0;
        // The callback checks the order at the moment it runs. A page that keeps the table, such
        // as 2 with unsent lines, must still have "new1" there. After CONTINUE the line must
        // already be gone, so the preparation never sees lines about to be dropped.
        const auto result = QCoro::waitFor(app().navigate(page, mode, [&] {
            // Runs before the switch, after the unsent lines are gone.
            QCOMPARE(cartIds(orders().currentOrders().front()).contains(QStringLiteral("new1")), outcome == AppViewModel::Switched && unsent);
            ++prepared;
        }));
        disconnect(connection);

        QCOMPARE(static_cast<int>(result), outcome);
        // Comparing the whole list also catches a question that is asked twice.
        QCOMPARE(questions, asked.isEmpty() ? QStringList() : QStringList{asked});
        // The callback must run exactly once for both kinds of switch, and not at all after
        // CANCEL, as the caller's preparation would otherwise change state for a move that does
        // not happen.
        QCOMPARE(prepared, outcome == AppViewModel::Refused ? 0 : 1);
        QCOMPARE(app().selectedIndex(), shown);
        QCOMPARE(app().mode(), modeAfter);
        if (outcome == AppViewModel::Refused)
            QCOMPARE(cartIds(orders().currentOrders().front()), (QStringList{"new1", "sent"}));
        if (outcome == AppViewModel::Confirmed)
            QVERIFY(app().allowNavigate());
        // navigate() may return before its reload is over, so the busy flag is polled and not read
        // once.
        QTRY_VERIFY(!app().isLoading());
    }

    // The dine-in item of the menus forgets the table category and shows the plan once.
    void theDineInItemForgetsTheCategory()
    {
        QCoro::waitFor(tables().getTableCategories());
        QCoro::waitFor(tables().setSelectedTableCategory(tables().tableCategories().front().id));
        app().write_mode(QStringLiteral("Takeaway"));
        // The setup above has itself asked for the categories. Clearing the log here makes the
        // count of one below refer to openNavItem(0) alone, so a plan loaded twice, once for the
        // category and once for the page, would fail.
        QVERIFY(backend.clearRequests());
        QCOMPARE(QCoro::waitFor(app().openNavItem(0)), AppViewModel::Switched);
        QCOMPARE(app().selectedIndex(), 0);
        QCOMPARE(app().mode(), QStringLiteral("dineIn"));
        QVERIFY(!tables().selectedTableCategory());
        QCOMPARE(requestedPaths().filter(QStringLiteral("TableCategory/GetAll")).size(), 1);
        QCOMPARE(QCoro::waitFor(app().openNavItem(1)), AppViewModel::Switched);
        QCOMPARE(app().mode(), QStringLiteral("Takeaway"));
        QCOMPARE(app().selectedIndex(), 1);
    }

    // Where the back buttons and the crumbs lead from each page they show on.
    void backButtonsAndCrumbs_data()
    {
        // The action text is the method to call, followed for the two back methods by the screen
        // name they take, as in "dineInBack productView". pops counts the routes expected to
        // close, which separates leaving a product screen from changing the page beneath it.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("from");
        // What is open before the tap: "table category", "product category", "unsent", "copy".
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("pops");
        // The plan's table category after the tap: kept, or forgotten.
        QTest::addColumn<bool>("categoryKept");
        QTest::addColumn<QStringList>("asked");

        const QString dineIn = QStringLiteral("dineIn");
        const QString takeaway = QStringLiteral("Takeaway");
        const QStringList nothing;
        const QStringList category{QStringLiteral("table category")};
        const QStringList tablesAsked{QStringLiteral("ConfirmNavigate Tables")};
        // The phone's app bar.
        QTest::newRow("catalogue to the plan") << "dineInBack main" << dineIn << 1 << nothing << false << 0 << 0 << false << nothing;
        // Back undoes the innermost step first: with a product category open it closes the
        // category and stays on page 1, whereas the row above, with none open, goes on to page 0.
        QTest::newRow("catalogue category to its list")
            << "dineInBack main" << dineIn << 1 << QStringList{"product category"} << false << 1 << 0 << false << nothing;
        QTest::newRow("order to the catalogue, the plan's category closed")
            << "dineInBack main" << dineIn << 2 << category << false << 1 << 0 << false << nothing;
        QTest::newRow("order actions to the order") << "dineInBack main" << dineIn << 3 << nothing << false << 2 << 0 << false << nothing;
        QTest::newRow("a product screen closes") << "dineInBack productView" << dineIn << 1 << nothing << false << 1 << 1 << false << nothing;
        QTest::newRow("an edited line's copy is completed")
            << "dineInBack productEdit" << dineIn << 2 << QStringList{"copy"} << false << 2 << 1 << false << nothing;
        // Unlike the plain product screen row, this one closes no route: CONTINUE leads to page 0
        // with zero pops.
        QTest::newRow("a product screen over unsent lines asks")
            << "dineInBack productView" << dineIn << 1 << QStringList{"unsent"} << true << 0 << 0 << false << tablesAsked;
        QTest::newRow("takeaway cart to the catalogue") << "takeawayBack main" << takeaway << 18 << nothing << false << 1 << 0 << false << nothing;
        QTest::newRow("on hold to the cart") << "takeawayBack main" << takeaway << 19 << nothing << false << 18 << 0 << false << nothing;
        QTest::newRow("order info to the cart") << "takeawayBack main" << takeaway << 20 << nothing << false << 18 << 0 << false << nothing;
        QTest::newRow("the takeaway catalogue stays") << "takeawayBack main" << takeaway << 4 << nothing << false << 4 << 0 << false << nothing;
        QTest::newRow("a takeaway product screen closes")
            << "takeawayBack productView" << takeaway << 4 << nothing << false << 4 << 1 << false << nothing;
        // The wide breadcrumbs.
        QTest::newRow("dine-in crumb: the plan, its category forgotten") << "modeCrumb" << dineIn << 2 << category << false << 0 << 0 << false << nothing;
        QTest::newRow("takeaway crumb: the catalogue") << "modeCrumb" << takeaway << 18 << nothing << false << 1 << 0 << false << nothing;
        QTest::newRow("mode crumb over unsent lines, cancelled")
            << "modeCrumb" << dineIn << 2 << QStringList{"unsent"} << false << 2 << 0 << false << tablesAsked;
        QTest::newRow("category crumb: the plan showing that category")
            << "categoryCrumb" << dineIn << 2 << category << false << 0 << 0 << true << nothing;
        // CONTINUE drops the unsent lines but not the category, so the plan opens on the category
        // that was chosen before.
        QTest::newRow("category crumb over unsent lines, continued")
            << "categoryCrumb" << dineIn << 2 << QStringList{"table category", "unsent"} << true << 0 << 0 << true << tablesAsked;
        QTest::newRow("back beside the order actions") << "backToOrder" << dineIn << 3 << nothing << false << 2 << 0 << false << nothing;
    }

    // Runs one action per row and compares page, routes, questions and category. The width is
    // taken from the action text with a case-sensitive match: "Back" is found in dineInBack and
    // takeawayBack, while backToOrder has a small b and runs on the wide screen.
    void backButtonsAndCrumbs()
    {
        QFETCH(QString, action);
        QFETCH(QString, mode);
        QFETCH(int, from);
        QFETCH(QStringList, open);
        QFETCH(bool, answer);
        QFETCH(int, to);
        QFETCH(int, pops);
        QFETCH(bool, categoryKept);
        QFETCH(QStringList, asked);

        // The app bar is the phone's, the crumbs the wide screen's.
        app().write_isMobile(action.contains(u"Back"));
        app().write_mode(mode);
        app().write_selectedIndex(from);
        // Stays empty when the row opens no table category. When it does, the id is kept for the
        // comparison at the end, which asks for that same category and not just for some value.
        std::optional<QString> category;
        if (open.contains(u"table category")) {
            QCoro::waitFor(tables().getTableCategories());
            category = tables().tableCategories().front().id;
            QCoro::waitFor(tables().setSelectedTableCategory(category));
            QCOMPARE(tables().selectedTableCategory(), category);
        }
        tables().setSelectedTable(occupiedTable);
        if (open.contains(u"product category"))
            Locator::get<ProductCategoryViewModel>().write_selectedProductCategory(QStringLiteral("pc1"));
        if (open.contains(u"unsent"))
            orders().write_currentOrders({localOrder(occupiedTable, {{"new1", 0}})});
        if (open.contains(u"copy"))
            orders().write_cartIdToCopy(QStringLiteral("c-1"));
        // A product screen over the main screen, so that back has a route to close.
        AppRouter &router = AppRouter::instance();
        QVERIFY(router.pushPath(QStringLiteral("/app")) && router.pushPath(QStringLiteral("/product")));
        // The spy is created after the two pushes and counts from there, so popped holds only what
        // the action itself closes.
        QSignalSpy popped(&router, &AppRouter::popped);

        QStringList questions;
        const auto connection = answerNavigationQuestions(answer, questions);
        // Takes everything after the first space: "productView" from "dineInBack productView", and
        // an empty string from "modeCrumb", whose branch does not use it.
        const QString screen = action.section(u' ', 1);
        if (action.startsWith(u"dineInBack"))
            QCoro::waitFor(app().dineInBack(screen));
        else if (action.startsWith(u"takeawayBack"))
            QCoro::waitFor(app().takeawayBack(screen));
        else if (action == u"modeCrumb")
            QCoro::waitFor(app().openModeCrumb());
        else if (action == u"categoryCrumb")
            QCoro::waitFor(app().openTableCategoryCrumb());
        else
            QCoro::waitFor(app().backToOrder());
        disconnect(connection);

        QCOMPARE(app().selectedIndex(), to);
        QCOMPARE(popped.size(), pops);
        QCOMPARE(questions, asked);
        QCOMPARE(app().mode(), mode);
        // Polled because the category may be cleared by work that outlasts the action. In rows
        // that opened no category both sides are empty.
        QTRY_COMPARE(tables().selectedTableCategory(), categoryKept ? category : std::nullopt);
        // The plan shows the kept category's tables once they are read: the row ends after that.
        if (categoryKept)
            QTRY_VERIFY_WITH_TIMEOUT(tables().hasCategoryTables(), 10000);
        // Checked in all rows, though few set these values: no back button or crumb may leave a
        // product category open or a half-finished line copy behind.
        QVERIFY(!Locator::get<ProductCategoryViewModel>().selectedProductCategory());
        QVERIFY(!orders().cartIdToCopy());
        // Only the table plan lets the table go.
        if (mode == u"dineIn")
            QCOMPARE(tables().selectedTable().has_value(), to != main_page::TablePlan);
    }

    // The phone's dine-in bottom bar: without a table a tap only moves its mark; with one it
    // navigates, and gives its mark up for the page's just before the page shows.
    void theDineInBottomBar()
    {
        // The three taps form a sequence, and marks collects each position passed to the callback.
        // Since the list is never cleared, each comparison also shows that earlier taps added
        // nothing late.
        app().write_isMobile(true);
        app().write_selectedIndex(main_page::TablePlan);
        QList<int> marks;
        const auto mark = [&marks](int position) { marks.append(position); };

        QCoro::waitFor(app().openDineInBarItem(main_page::DineInOrder, mark));
        QCOMPARE(app().selectedIndex(), int(main_page::TablePlan));
        QCOMPARE(marks, QList<int>{2});
        // A tap on the plan while already there gives the mark up with -1, so the bar falls back
        // to the position of the page shown.
        QCoro::waitFor(app().openDineInBarItem(main_page::TablePlan, mark));
        QCOMPARE(marks, (QList<int>{2, -1}));

        tables().setSelectedTable(occupiedTable);
        // A leftover value from an earlier visit. Opening the page from the bar must put it back
        // to "main", or the user would land in the section used last.
        app().write_orderSettingsAction(QStringLiteral("customer"));
        QCoro::waitFor(app().openDineInBarItem(main_page::OrderSettings, mark));
        QCOMPARE(app().selectedIndex(), int(main_page::OrderSettings));
        QCOMPARE(app().orderSettingsAction(), QStringLiteral("main"));
        QCOMPARE(marks, (QList<int>{2, -1, -1}));

        // Back to the plan over unsent lines asks; CANCEL leaves the bar and the page as they were.
        orders().write_currentOrders({localOrder(occupiedTable, {{"new1", 0}})});
        QStringList questions;
        const auto connection = answerNavigationQuestions(false, questions);
        QCoro::waitFor(app().openDineInBarItem(main_page::TablePlan, mark));
        disconnect(connection);
        QCOMPARE(questions, QStringList{QStringLiteral("ConfirmNavigate Tables")});
        QCOMPARE(app().selectedIndex(), int(main_page::OrderSettings));
        // No fourth entry: the mark is given up only once the move is certain, so a cancelled tap
        // leaves the bar as it was.
        QCOMPARE(marks, (QList<int>{2, -1, -1}));
    }

    void unsentLines_data()
    {
        // allowed is the answer of allowNavigate() before the removal, and kept is what remains of
        // the chosen table's order after it. The two are independent: in takeaway mode nothing is
        // asked, yet the unsent lines still go.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("tableChosen");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QStringList>("kept");

        const QStringList all{"new1", "sent", "new2"};
        const QStringList sentOnly{"sent"};
        QTest::newRow("dine-in, unsent lines") << QStringLiteral("dineIn") << true << false << sentOnly;
        // The question is asked only in dine-in mode; the lines go in any mode.
        QTest::newRow("takeaway") << QStringLiteral("Takeaway") << true << true << sentOnly;
        QTest::newRow("receipts page") << QStringLiteral("Αποδείξεις") << true << true << sentOnly;
        QTest::newRow("no table chosen") << QStringLiteral("dineIn") << false << true << all;
    }

    void unsentLines()
    {
        QFETCH(QString, mode);
        QFETCH(bool, tableChosen);
        QFETCH(bool, allowed);
        QFETCH(QStringList, kept);

        // An order of another table is put first, with an unsent line of its own. It shows that
        // the removal finds the order by table id instead of taking the first, and that it leaves
        // foreign lines alone.
        const OrderModel other = localOrder(QStringLiteral("other"), {{"o1", 0}});
        orders().write_currentOrders({other, localOrder(QStringLiteral("t1"), {{"new1", 0}, {"sent", 3}, {"new2", 0}})});
        if (tableChosen)
            tables().setSelectedTable(QStringLiteral("t1"));
        app().write_mode(mode);

        // Must be asked before removeUnsentProducts(), which takes away the very lines that the
        // answer depends on.
        QCOMPARE(app().allowNavigate(), allowed);
        app().removeUnsentProducts();
        QCOMPARE(cartIds(orders().currentOrders()[1]), kept);
        QVERIFY(orders().currentOrders()[0] == other);
        app().write_mode(QStringLiteral("dineIn"));
        // In dine-in mode the way must now be free. The first three rows are down to "sent", and
        // in the last no table is chosen, so the expected value works out to true each time.
        QVERIFY(app().allowNavigate() == (kept == QStringList{"sent"} || !tableChosen));
    }

    void nothingToProtect()
    {
        // The mode is dine-in and a table is chosen throughout, the combination in which unsent
        // lines do block. Each step then takes away one other condition.
        app().write_mode(QStringLiteral("dineIn"));
        tables().setSelectedTable(QStringLiteral("t1"));
        QVERIFY(app().allowNavigate());  // no local orders
        orders().write_currentOrders({localOrder(QStringLiteral("t2"), {{"elsewhere", 0}})});
        QVERIFY(app().allowNavigate());  // none for the chosen table
        orders().write_currentOrders({localOrder(QStringLiteral("t1"), {{"sent", 3}, {"paid", 5}})});
        QVERIFY(app().allowNavigate());
        // Only the first order of the table counts.
        orders().write_currentOrders({localOrder(QStringLiteral("t1"), {{"sent", 3}}), localOrder(QStringLiteral("t1"), {{"new", 0}})});
        QVERIFY(app().allowNavigate());
        // const auto makes a copy, so the comparison below is against the earlier state and not
        // against the store's own list.
        const auto before = orders().currentOrders();
        app().removeUnsentProducts();
        QVERIFY(orders().currentOrders() == before);
    }

    void pinningNavigationItems()
    {
        TestClock clock;
        SecureStorage storage;
        // The stored list and the store's list are seeded alike, because updateActiveNav() affects
        // both and the checks compare each of them.
        QVERIFY(storage.setNav({0, 1, 6, 7, 8, 9}));
        app().write_activeNavItems(QList<int>{0, 1, 6, 7, 8, 9});

        auto call = app().updateActiveNav(9);
        // The caller is not held up; the list changes 200 ms later.
        QVERIFY(call.isReady());
        QVERIFY(app().isLoading());
        QCOMPARE(app().activeNavItems().value_or(QList<int>{}), (QList<int>{0, 1, 6, 7, 8, 9}));
        // 199 ms and then 1 more pin the delay to exactly 200 ms, without depending on real time.
        clock.advance(std::chrono::milliseconds(199));
        QVERIFY(app().isLoading());
        clock.advance(std::chrono::milliseconds(1));
        QVERIFY(!app().isLoading());
        QCOMPARE(app().activeNavItems().value_or(QList<int>{}), (QList<int>{0, 1, 6, 7, 8}));
        QCOMPARE(storage.getNav(), (QList<int>{0, 1, 6, 7, 8}));

        // The same call works as a toggle: 9 was just removed, so it is now added again, at the
        // end of the list.
        QCoro::waitFor(app().updateActiveNav(9));
        clock.advance(std::chrono::milliseconds(200));
        QVERIFY(!app().isLoading());
        QCOMPARE(storage.getNav(), (QList<int>{0, 1, 6, 7, 8, 9}));
        QCOMPARE(app().activeNavItems().value_or(QList<int>{}), (QList<int>{0, 1, 6, 7, 8, 9}));

        // An empty stored list pins just the item.
        QVERIFY(storage.setNav({}));
        // The store still lists six items here while the stored list is empty. The result {6}
        // shows that the toggle starts from the stored list; working from the store's list would
        // have removed 6 instead.
        QCoro::waitFor(app().updateActiveNav(6));
        clock.advance(std::chrono::milliseconds(200));
        QVERIFY(!app().isLoading());
        QCOMPARE(storage.getNav(), QList<int>{6});
    }

    void loggingOutDropsTheTokens()
    {
        auto &router = AppRouter::instance();
        QVERIFY(router.pushPath(QStringLiteral("/app")));
        app().write_permissionToken(QStringLiteral("supervisor"));
        orders().write_currentOrders({localOrder(QStringLiteral("t1"), {{"new", 0}})});
        tables().setSelectedTable(occupiedTable);

        QCoro::waitFor(app().logOut());
        // Logging out puts "/" on top of the stack and leaves the earlier routes beneath it.
        QCOMPARE(router.stackPaths(), (QStringList{"/", "/app", "/"}));
        QVERIFY(!app().isAuth());
        QVERIFY(!app().token() && !app().permissionToken());
        QVERIFY(orders().currentOrders().empty());
        QVERIFY(!tables().selectedTable());
        // Lets work started by the log-out finish before the log is cleared, so that only
        // getInitialData() is recorded for the header check below.
        settle();

        // The next call goes out without the old user's token.
        QVERIFY(backend.clearRequests());
        QCoro::waitFor(AppService().getInitialData());
        const Json recorded = backend.requests();
        QVERIFY(!recorded.empty());
        // A missing header and an empty one both read as an empty string, so either is accepted.
        // The check for a non-empty log above keeps this loop from passing without looking at
        // anything.
        for (const auto &request : recorded)
            QCOMPARE(json::textAt(request, "Authorization").value_or(QString()), QString());

        // Logging in again stacks the main screen once more.
        logIn();
        QVERIFY(router.pushPath(QStringLiteral("/app")));
        QCOMPARE(router.stackPaths(), (QStringList{"/", "/app", "/", "/app"}));
    }

    void theAppResetKeepsOnlyTheDeviceId()
    {
        // Fills the preferences, the secure storage and the store before the reset. Without these
        // values the checks afterwards would pass even if nothing were deleted.
        QVERIFY(auth_utils::setDeviceId(QStringLiteral("device-7")));
        QVERIFY(auth_utils::setApiUrl(backend.baseUrl()));
        auth_utils::setTheme(QStringLiteral("dark"));
        SecureStorage().setDefaultMode(QStringLiteral("dineIn"));
        app().write_permissionToken(QStringLiteral("supervisor"));
        app().write_proceedToApp(true);
        app().write_authError(QStringLiteral("old"));

        app().deleteStorage();
        // Comparing the complete key list, and not the single keys written above, also catches a
        // setting that is added later and forgotten by the reset.
        QCOMPARE(local_preferences::open()->allKeys(), QStringList{"deviceId"});
        QCOMPARE(auth_utils::getDeviceId(), QStringLiteral("device-7"));
        QVERIFY(!app().token() && !app().permissionToken() && !app().apiUrl());
        QVERIFY(!app().isAuth() && !app().proceedToApp() && !app().authError());
        // With the API address gone the log-in flow has to begin at its first question again.
        QVERIFY(app().step() == AuthSteps::setApiUrl);
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/"}));
    }

    void notices()
    {
        app().setSnackMessage(QVariantMap{{"message", "Saved"}, {"type", "success"}, {"duration", 2500}});
        const SnackMessageModel saved{QStringLiteral("Saved"), QStringLiteral("success"), 2500};
        QVERIFY(app().snackMessage() == saved);
        app().setSnackMessage(QVariant());
        QVERIFY(!app().snackMessage());
        // A QVariant holding nullptr is a valid variant, unlike the default-built one above, so
        // the two ways of passing nothing are tried separately.
        app().setSnackMessage(QVariant::fromValue(nullptr));
        QVERIFY(!app().snackMessage());
    }

    void topNavigationItems()
    {
        const auto items = nav_constants::topNav();
        QList<int> ids;
        for (const auto &item : items)
            ids.append(item.id);
        QCOMPARE(ids, (QList<int>{1, 0, 6, 9}));
        QCOMPARE(items[0].title, QStringLiteral("Takeaway"));
        QCOMPARE(items[2].title, QStringLiteral("Receipts"));
        QVERIFY(!items[0].children && !items[2].children);
        QVERIFY(!items[0].icon.isEmpty() && !items[3].icon.isEmpty());

        // value_or returns a new vector, and binding it to a const reference keeps that vector
        // alive to the end of the function.
        const auto &tools = items[3].children.value_or(std::vector<NavModel>{});
        QStringList kinds;
        QList<int> toolIds;
        for (const auto &tool : tools) {
            toolIds.append(tool.id);
            kinds.append(tool.navType.value_or(QString()));
            QVERIFY(tool.icon.isEmpty() && !tool.children);
        }
        QCOMPARE(toolIds, (QList<int>{12, 16, 17, 18}));
        QCOMPARE(kinds, (QStringList{"cashierDeposit", "endOfShift", "fiscalReport", "revenueByUser"}));

        // Built anew for the current language, the two flows' names included.
        Lang::load({QStringLiteral("el")});
        const auto greek = nav_constants::topNav();
        QCOMPARE(greek[2].title, Lang::current().receipts());
        // Needed beside the comparison above, which would also hold if Greek had not been loaded,
        // since both sides would then be the English text.
        QVERIFY(greek[2].title != QStringLiteral("Receipts"));
        QCOMPARE(greek[3].children->at(1).title, Lang::current().tool_endofshift_title());
        QCOMPARE(greek[0].title, QStringLiteral("Πακέτο"));
        QCOMPARE(greek[1].title, QStringLiteral("Εστιατόριο"));
        Lang::load({QStringLiteral("es")});
        QCOMPARE(nav_constants::topNav()[0].title, QStringLiteral("Para llevar"));
        QCOMPARE(nav_constants::topNav()[1].title, QStringLiteral("En el local"));
        // English is loaded again at the end because the language outlives this function, and
        // other tests compare English texts such as the crumb "Dine in".
        Lang::load({QStringLiteral("en")});
        QCOMPARE(nav_constants::topNav()[0].title, QStringLiteral("Takeaway"));
        QCOMPARE(nav_constants::topNav()[1].title, QStringLiteral("Dine in"));
    }
};

// Runs the tests under a QCoreApplication, which provides the event loop for the network calls,
// timers and coroutines without needing a display.
QTEST_GUILESS_MAIN(TestAppStorePages)
#include "tst_app_store_pages.moc"
