// What the plan's tiles and cards show, read through their models as the grids read them.
#include "core/helpers/json.h"
#include "core/helpers/settings.h"
#include "core/helpers/string_helper.h"
#include "features/table_categories/viewmodel/table_plan_models.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Feeds table and category JSON through fromJson into the list models, then reads single cells
// back by role name, so a test sees what a grid card would be given. Elapsed times depend on a
// TestClock that a test creates before it fills its model. init() gives each test, and each data
// row of aCard, a new session whose branch data knows one course, number 2. The later tests also
// watch the models' signals, because those decide whether a grid repaints a card or rebuilds its
// rows.
TableModel table(const Json &json)
{
    auto t = TableModel::fromJson(json);
    // The JSON has to parse into a table. An empty result stops a debug build here, before it is
    // dereferenced.
    Q_ASSERT(t);
    return *t;
}

// Finds the role's number from its name. For a name that no role has, key() gives 0, which is
// Qt::DisplayRole, so a misspelt name reads a different role instead of stopping the test.
QVariant role(const QAbstractItemModel &model, int row, const char *name)
{
    return model.data(model.index(row, 0), model.roleNames().key(name));
}

} // namespace

class TestTablePlanModels : public QObject {
    Q_OBJECT

    TestEnvironment env;

private slots:
    void init()
    {
        env.session = TestSession();
        // With this one course, number 2 resolves to a name and number 7 does not. The accents in
        // the name give the row about capitals something to strip.
        env.session.initialData = InitialDataModel::fromJson(Json::parse(R"({"PlateOrders":[
            {"Value":2,"Text":[{"Language":1,"Text":"Κυρίως πιάτο"}],"SortOrder":2}]})"));
        env.installApiContext();
        settings::resetForTesting();
    }

    void aCard_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasTempName");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("amount");

        // The clock reads 13 March 2025, 12:00 local time.
        const QByteArray opened = R"("DTStampOrderCreated":"2025-03-13T10:55:00")";
        // From 10:55 to 12:00 is 65 minutes, shown as 01:05.
        QTest::newRow("in use for 1 h 05") << R"({"TableStatus":2,)" + opened + R"(,"Text":[{"Text":"T1"}]})" << "T1" << false
                                          << "01:05" << "" << "";
        // From 12 March 10:55 to 13 March 12:00 is 25 h 05. Taking off 24 h leaves the same 01:05
        // as in the row above.
        QTest::newRow("in use for 25 h 05: whole days dropped")
            << QByteArray(R"({"TableStatus":2,"DTStampOrderCreated":"2025-03-12T10:55:00","Text":[{"Text":"T1"}]})") << "T1"
            << false << "01:05" << "" << "";
        // The terminal's clock behind the back end's: no time has passed yet.
        QTest::newRow("opened in the future") << QByteArray(R"({"TableStatus":2,"DTStampOrderCreated":"2025-03-13T12:30:00"})")
                                              << "" << false << "00:00" << "" << "";
        QTest::newRow("in use without an opening time") << QByteArray(R"({"TableStatus":2,"Text":[{"Text":"T1"}]})") << "T1"
                                                        << false << "" << "" << "";
        // A remaining price of 0 is not shown as such; the amount falls back to TotalPrice. The
        // expected text goes through formatCurrency, so the row does not depend on how money is
        // written.
        QTest::newRow("nothing left to pay shows the total")
            << QByteArray(R"({"TableStatus":2,"DineInOrder":{"RemainingPrice":0,"TotalPrice":12.5}})") << "" << false << ""
            << "" << string_helper::formatCurrency(12.5);
        QTest::newRow("what is left to pay")
            << QByteArray(R"({"TableStatus":2,"DineInOrder":{"RemainingPrice":4,"TotalPrice":12.5}})") << "" << false << ""
            << "" << string_helper::formatCurrency(4.0);
        // An order read without a remaining price has 0 left to pay.
        QTest::newRow("no remaining price shows the total")
            << QByteArray(R"({"TableStatus":2,"DineInOrder":{"TotalPrice":12.5}})") << "" << false << "" << ""
            << string_helper::formatCurrency(12.5);
        QTest::newRow("in use without an order, no amount") << QByteArray(R"({"TableStatus":2})") << "" << false << "" << ""
                                                            << "";
        QTest::newRow("the course in capitals without accents")
            << QByteArray(R"({"TableStatus":2,"DineInOrder":{"RemainingPrice":3.2,"DineInData":{"PlateOrderNumber":2}}})") << ""
            << false << "" << "ΚΥΡΙΩΣ ΠΙΑΤΟ" << string_helper::formatCurrency(3.2);
        QTest::newRow("a course not in the branch data shows its number")
            << QByteArray(R"({"TableStatus":2,"DineInOrder":{"RemainingPrice":3.2,"DineInData":{"PlateOrderNumber":7}}})") << ""
            << false << "" << "7" << string_helper::formatCurrency(3.2);
        // This table has an opening time, 4 left to pay and the known course 2, all of which a
        // table in use would show. The blanks therefore come from its TableStatus of 1.
        QTest::newRow("a free table shows no time, course or amount")
            << R"({"TableStatus":1,)" + opened
                   + R"(,"Text":[{"Text":"T2"}],"DineInOrder":{"RemainingPrice":4,"DineInData":{"PlateOrderNumber":2}}})"
            << "T2" << false << "" << "" << "";
        QTest::newRow("a temporary name in place of the name")
            << QByteArray(R"({"TableStatus":1,"Text":[{"Text":"T3"}],"TempText":"Smith party"})") << "Smith party" << true << ""
            << "" << "";
        QTest::newRow("an empty temporary name is none")
            << QByteArray(R"({"TableStatus":1,"Text":[{"Text":"T3"}],"TempText":""})") << "T3" << false << "" << "" << "";
    }

    void aCard()
    {
        QFETCH(QByteArray, json);
        TestClock clock;
        TableListModel model;
        model.setTables(std::vector<TableModel>{table(Json::parse(json.toStdString()))});
        QCOMPARE(model.count(), 1);
        // The data columns bear the names of the roles, so the second argument of QTEST picks the
        // column that holds the expected value for the role just read.
        QTEST(role(model, 0, "name").toString(), "name");
        QTEST(role(model, 0, "hasTempName").toBool(), "hasTempName");
        QTEST(role(model, 0, "elapsed").toString(), "elapsed");
        QTEST(role(model, 0, "course").toString(), "course");
        QTEST(role(model, 0, "amount").toString(), "amount");
    }

    void theTimeIsReadWhenACardIsDrawn()
    {
        TestClock clock;
        TableListModel model;
        model.setTables(std::vector<TableModel>{table(Json::parse(R"({"TableStatus":2,"DTStampOrderCreated":"2025-03-13T11:00:00"})"))});
        QCOMPARE(role(model, 0, "elapsed").toString(), QStringLiteral("01:00"));
        // The tables are not set again between the two reads. Going from 01:00 to 01:20 shows that
        // the model works the text out on each read and does not keep it from setTables.
        clock.setNow(clock.now().addSecs(20 * 60));
        QCOMPARE(role(model, 0, "elapsed").toString(), QStringLiteral("01:20"));
    }

    // Found at 1280x800: T1 read 01:02 five minutes apart, its row unchanged by a move or a
    // payment elsewhere; a table opened five minutes before read 00:00. Every card's time is read
    // again as the application clock passes a whole minute.
    void theTimesAreRedrawnAsTheMinutePasses()
    {
        TestClock clock;
        TableListModel model;
        // At 12:00 these tables read 01:02 and 00:00. Five minutes later they must read 01:07 and
        // 00:05.
        model.setTables(std::vector<TableModel>{
            table(Json::parse(R"({"Id":"t-1","TableStatus":2,"DTStampOrderCreated":"2025-03-13T10:58:00"})")),
            table(Json::parse(R"({"Id":"t-2","TableStatus":2,"DTStampOrderCreated":"2025-03-13T12:00:00"})"))});
        // Created after setTables, so signals from filling the model are not mistaken for the
        // minute's redraw.
        QSignalSpy redrawn(&model, &QAbstractItemModel::dataChanged);
        clock.advance(std::chrono::minutes(5));
        // The signal may need a turn of the event loop, so the check is retried. The last emission
        // is the one examined, as moving five minutes may cause more than one.
        QTRY_VERIFY(!redrawn.isEmpty());
        const QList<QVariant> change = redrawn.takeLast();
        QCOMPARE(change.at(0).toModelIndex().row(), 0);
        QCOMPARE(change.at(1).toModelIndex().row(), 1);
        // The third argument of dataChanged lists the changed roles. It has to name elapsed, or a
        // view that honours the list would leave the time as it was.
        QVERIFY(change.at(2).value<QList<int>>().contains(model.roleNames().key("elapsed")));
        QCOMPARE(role(model, 0, "elapsed").toString(), QStringLiteral("01:07"));
        QCOMPARE(role(model, 1, "elapsed").toString(), QStringLiteral("00:05"));
    }

    void aCategoryTileCountsItsFreeTables()
    {
        Json tables = Json::array();
        // Tables t0 to t2 get status 1, which counts as free, and t3 to t7 get status 2: 3 free of
        // 8.
        for (int i = 0; i < 8; ++i)
            tables.push_back(Json{{"Id", "t" + std::to_string(i)}, {"TableStatus", i < 3 ? 1 : 2}});
        const auto category = TableCategoryModel::fromJson(
            Json{{"Id", "hall"}, {"Text", Json::array({Json{{"Text", "Hall"}}})}, {"Color", "#3d76da"}, {"Tables", tables}});
        // A category with nothing but an id must still make a row, with an empty name and 0
        // tables.
        const auto bare = TableCategoryModel::fromJson(Json{{"Id", "bare"}});
        TableCategoryListModel model;
        model.setCategories({*category, *bare});
        QCOMPARE(model.count(), 2);
        QCOMPARE(role(model, 0, "name").toString(), QStringLiteral("Hall"));
        QCOMPARE(role(model, 0, "freeCount").toInt(), 3);
        QCOMPARE(role(model, 0, "tableCount").toInt(), 8);
        QCOMPARE(role(model, 0, "isDark").toBool(), false);  // black reads 4.8:1 on #3d76da, white 4.4:1
        QCOMPARE(role(model, 1, "name").toString(), QString());
        QCOMPARE(role(model, 1, "tableCount").toInt(), 0);
    }

    // A reload that brings the same tables changes rows in place, so the grid keeps its cards;
    // other tables replace the rows.
    void aReloadOfTheSameTablesKeepsTheRows()
    {
        TableListModel model;
        // Builds the same two tables each time, t1 with status 1 and t2 with the status passed in
        // as JSON text, so two calls differ in t2's status at most.
        const auto plan = [](const char *secondStatus) {
            return std::vector<TableModel>{table(Json{{"Id", "t1"}, {"TableStatus", 1}}),
                                           table(Json::parse(std::string(R"({"Id":"t2","TableStatus":)") + secondStatus + "}"))};
        };
        model.setTables(plan("1"));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // An equal list must emit neither signal, so a reload without news does not disturb the
        // grid.
        model.setTables(plan("1"));
        QCOMPARE(resets.size() + changes.size(), 0);
        // Only t2 differs, so one dataChanged for row 1 is due and no reset.
        model.setTables(plan("2"));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].toModelIndex().row(), 1);
        QVERIFY(!role(model, 1, "isFree").toBool());

        QSignalSpy counts(&model, &PlanListModel::countChanged);
        // Another id means other tables: one reset, and one countChanged as the count goes from 2
        // to 1.
        model.setTables(std::vector<TableModel>{table(Json{{"Id", "v1"}})});
        QCOMPARE(resets.size(), 1);
        QCOMPARE(counts.size(), 1);
        // No list at all is accepted too, and empties the model.
        model.setTables(std::nullopt);
        QCOMPARE(model.count(), 0);
    }
};

// The models need no window or screen, so a QCoreApplication is enough. It supplies the event loop
// that the retried checks turn.
QTEST_GUILESS_MAIN(TestTablePlanModels)
#include "tst_table_plan_models.moc"
