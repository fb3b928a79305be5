// The table store against a scripted back end: the reload order of the categories, failed and
// empty answers, the table search, a table answer that arrives after another table was chosen,
// and the quick tags.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/scripted_server.h"
#include "support/store_driving.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A text list with a single entry in language 1, the language that init selects.
Json texts(const char *name) { return Json::array({Json{{"Language", 1}, {"Text", name}}}); }

// Keys in extra replace the defaults whole: a Text given there takes the place of the one built
// from name, and a TableStatus of 2 replaces the 1.
Json table(const char *id, const char *category, const char *name, Json extra = Json::object())
{
    Json t{{"Id", id}, {"TableCategoryId", category}, {"Text", texts(name)}, {"TableStatus", 1}};
    t.update(extra);
    return t;
}

// Hall: T1, t2 (temporary name "Window"), T3 ; Terrace: V1, "Bar"; Empty: no tables.
Json plan()
{
    // V1 carries its language 2 name first, so that a search has to look beyond the first entry to
    // find the current one. The last category has no Tables key at all, which differs from an
    // empty list. The tests rely on the order: index 0 is the hall and index 1 the terrace.
    return Json::array({
        Json{{"Id", "hall"}, {"Text", texts("Hall")}, {"Color", "#3d76da"},
             {"Tables", Json::array({table("t1", "hall", "T1"), table("t2", "hall", "t2", {{"TempText", "Window"}}),
                                     table("t3", "hall", "T3")})}},
        Json{{"Id", "terrace"}, {"Text", texts("Terrace")}, {"Color", "#2e9e6b"},
             {"Tables", Json::array({table("v1", "terrace", "V1",
                                           {{"Text", Json::array({Json{{"Language", 2}, {"Text", "Β1"}}, Json{{"Language", 1}, {"Text", "V1"}}})}}),
                                     table("v2", "terrace", "Bar")})}},
        Json{{"Id", "empty"}, {"Text", texts("Empty")}},
    });
}

// No list and an empty list both give an empty result, so a test that must tell them apart has to
// look at the optional itself.
QStringList ids(const std::optional<std::vector<TableModel>> &tables)
{
    QStringList list;
    for (const auto &t : tables.value_or(std::vector<TableModel>{}))
        list.append(t.id.value_or(QString()));
    return list;
}

} // namespace

// Each case scripts the answers, either queued in the order the requests will arrive or through a
// handler that looks at the path, then awaits a store action and checks the store's fields, its
// list models and the requests that went out.
class TestTableCategoryStore : public QObject {
    Q_OBJECT

    TestEnvironment env;
    ScriptedServer server;

    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

    // Path and query of each request in the order of arrival, which lets a test check both the
    // order of requests and that none was repeated.
    QStringList requestedTargets()
    {
        QStringList targets;
        for (const auto &request : server.requests())
            targets.append(QString::fromUtf8(request.target));
        return targets;
    }

    // The plan loaded, nothing chosen, the requests forgotten.
    void loadPlan()
    {
        // The answer must be queued before the call that fetches it. No category is chosen at this
        // point, so the list is the only request.
        server.enqueue(ScriptedResponse::json(200, plan()));
        QCoro::waitFor(tables().getTableCategories());
        QCOMPARE(tables().tableCategories().size(), std::size_t(3));
        server.clearRequests();
    }

private slots:
    void initTestCase() { QVERIFY(server.listen()); }

    void init()
    {
        StoreRegistry::resetForTesting();
        // An empty handler removes the one a previous case may have installed, so that queued
        // answers are used again.
        server.setHandler({});
        server.clearRequests();
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(server.baseUrl());
        app.write_token(QStringLiteral("token"));
        LanguageListModel english;
        // This id is what appears as lng=1 in the expected targets, and it also decides which name
        // counts as the current one.
        english.id = QStringLiteral("1");
        english.code = QStringLiteral("en");
        app.write_defaultLanguage(english);
    }

    void cleanup()
    {
        // Lets answers still on their way land before the next case's fresh stores.
        QVERIFY(store_driving::quiesceNetwork());
    }

    void reloadChoosesThePreviousCategoryAgainFromAFreshFetch()
    {
        loadPlan();
        // A copy that is extended further down; the plan itself keeps three hall tables, so the
        // two answers can be told apart.
        Json hall = plan()[0];
        server.enqueue(ScriptedResponse::json(200, hall));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("hall")));
        QCOMPARE(tables().selectedTableCategory(), QStringLiteral("hall"));
        QCOMPARE(tables().selectedTableCategoryName(), QStringLiteral("Hall"));
        // Leaves a search running so that the reload has something to end.
        tables().tableSearch(QStringLiteral("t"));
        QVERIFY(tables().isSearching());
        server.clearRequests();

        // The category's own answer comes late and carries a fourth table.
        hall["Tables"].push_back(table("t4", "hall", "T4"));
        // Two answers are queued because the reload makes two requests: the list first, then the
        // category that was chosen before.
        server.enqueue(ScriptedResponse::json(200, plan()));
        ScriptedResponse late = ScriptedResponse::json(200, hall);
        late.delayMs = 300;
        server.enqueue(late);
        QCoro::waitFor(tables().getTableCategories());

        // The reload is over, its category fetch is not: no category chosen, no busy flag, no search.
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(requestedTargets(), (QStringList{"/TableCategory/GetAll?lng=1", "/TableCategory/GetById/hall?lng=1"}));
        // Between the two answers the choice is empty, not the old id. Code that reads it during a
        // reload must cope with that.
        QCOMPARE(tables().selectedTableCategory(), std::nullopt);
        QVERIFY(!tables().isServiceRequestLoading());
        QVERIFY(!tables().loadingTables());
        QVERIFY(!tables().isSearching());

        // Polls until the delayed answer has landed.
        QTRY_COMPARE(tables().selectedTableCategory(), QStringLiteral("hall"));
        // t4 exists only in the category's own answer, so seeing it proves that the tables came
        // from there and not from the list.
        QCOMPARE(ids(tables().selectedTableCategoryTables()), (QStringList{"t1", "t2", "t3", "t4"}));
        // The fresh tables are also written back into the plan, where the hall grows from three to
        // four.
        QCOMPARE(tables().tableCategories().front().tables->size(), std::size_t(4));
        QCOMPARE(tables().categoryList()->count(), 3);
        QVERIFY(!tables().isServiceRequestLoading() && !tables().loadingTables());
    }

    // A reload started while another category is on its way (a table tapped from a search, the
    // catalogue reloading the plan beside it) comes back to that category, and asks for it once;
    // before, it chose the category on show when it began again, and that answer, landing last,
    // took the plan back there.
    void aReloadComesBackToTheCategoryOnItsWay()
    {
        loadPlan();
        server.enqueue(ScriptedResponse::json(200, plan()[0]));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("hall")));
        server.clearRequests();

        // The list at once, the tapped category slowly, the one on show more slowly still.
        server.setHandler([](const RecordedRequest &request) {
            // Any path that ends in neither category id is the list request and gets the whole
            // plan without delay.
            ScriptedResponse answer = ScriptedResponse::json(200, plan());
            if (request.path.endsWith("/terrace")) {
                answer = ScriptedResponse::json(200, plan()[1]);
                answer.delayMs = 200;
            } else if (request.path.endsWith("/hall")) {
                answer = ScriptedResponse::json(200, plan()[0]);
                answer.delayMs = 400;
            }
            return answer;
        });
        // A QCoro task starts running when it is called, so the terrace request is already out
        // when the reload begins. The task is kept so that it can be awaited afterwards.
        auto choice = tables().setSelectedTableCategory(QStringLiteral("terrace"));
        QCoro::waitFor(tables().getTableCategories());
        QCoro::waitFor(std::move(choice));
        // Longer than the 400 ms of the hall's answer, so a stray request for the hall would have
        // landed and changed the plan before the checks.
        QTest::qWait(500);
        // Two requests in all: the reload neither asks for the terrace a second time nor asks for
        // the hall.
        QCOMPARE(requestedTargets(), (QStringList{"/TableCategory/GetById/terrace?lng=1", "/TableCategory/GetAll?lng=1"}));
        QCOMPARE(tables().selectedTableCategory(), QStringLiteral("terrace"));
        QCOMPARE(ids(tables().selectedTableCategoryTables()), (QStringList{"v1", "v2"}));
    }

    // The strip above the order names the chosen table's category from the store, and follows a
    // reload that renames it.
    void theChosenTablesCategoryNameFollowsReloads()
    {
        loadPlan();
        // The record carries only ids and no category name, so the name has to be looked up in the
        // loaded plan.
        TableModel chosen;
        chosen.id = QStringLiteral("v2");
        chosen.tableCategoryId = QStringLiteral("terrace");
        QSignalSpy changes(&tables(), &TableCategoryViewModel::selectedTableDataCategoryNameChanged);
        tables().write_selectedTableData(chosen);
        QCOMPARE(tables().selectedTableDataCategoryName(), QStringLiteral("Terrace"));
        QCOMPARE(changes.size(), 1);

        Json renamed = plan();
        renamed[1]["Text"] = texts("Garden");
        // One answer is enough, because no category is chosen and the reload therefore has none to
        // fetch again.
        server.enqueue(ScriptedResponse::json(200, renamed));
        QCoro::waitFor(tables().getTableCategories());
        QCOMPARE(tables().selectedTableDataCategoryName(), QStringLiteral("Garden"));
        // At least one more signal must follow the first, otherwise a bound view would keep
        // showing the old name.
        QVERIFY(changes.size() >= 2);

        // A category id that the plan does not hold gives an empty name; the previous one must not
        // linger.
        chosen.tableCategoryId = QStringLiteral("cellar");
        tables().write_selectedTableData(chosen);
        QCOMPARE(tables().selectedTableDataCategoryName(), QString());
    }

    // A reload passes through a search state and back; the grid changes once, to where it ends.
    void aReloadChangesTheGridOnce()
    {
        loadPlan();
        server.enqueue(ScriptedResponse::json(200, plan()[1]));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("terrace")));
        // Starting and ending a search leaves its three results in the store. If the reload let
        // them through to the grid, even briefly, the grid would change more than once.
        tables().tableSearch(QStringLiteral("t"));
        tables().tableSearch(QString());
        QCOMPARE(tables().shownTables()->count(), 2);

        // Created after the setup so that only resets caused by the reload are counted.
        QSignalSpy resets(tables().shownTables(), &QAbstractItemModel::modelReset);
        Json terrace = plan()[1];
        // With a third table the grid really differs at the end, going from two rows to three, so
        // one reset is needed and a second would be superfluous.
        terrace["Tables"].push_back(table("v3", "terrace", "V3"));
        server.enqueue(ScriptedResponse::json(200, plan()));
        server.enqueue(ScriptedResponse::json(200, terrace));
        QCoro::waitFor(tables().getTableCategories());
        QTRY_COMPARE(tables().selectedTableCategory(), QStringLiteral("terrace"));
        QCOMPARE(tables().shownTables()->count(), 3);
        QCOMPARE(resets.size(), 1);
    }

    void aFailedOrEmptyCategoryListKeepsTheCategories_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // An empty list is treated like a failure although the status is 200: it does not wipe the
        // plan.
        QTest::newRow("empty list") << 200 << QByteArray("[]");
        QTest::newRow("server error") << 500 << QByteArray(R"({"ErrorCode":"boom"})");
        // A valid category object in place of the list; the body parses as JSON but has the wrong
        // shape.
        QTest::newRow("not a list") << 200 << QByteArray(R"({"Id":"hall"})");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>");
    }

    void aFailedOrEmptyCategoryListKeepsTheCategories()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        loadPlan();
        server.enqueue(ScriptedResponse::json(status, body));
        QCoro::waitFor(tables().getTableCategories());
        QCOMPARE(tables().tableCategories().size(), std::size_t(3));
        QCOMPARE(tables().categoryList()->count(), 3);
        // The flags must fall on the failing paths too, or the screen would stay busy after an
        // error.
        QVERIFY(!tables().isServiceRequestLoading() && !tables().loadingTables());
    }

    void aFailedCategoryChoiceKeepsWhatIsShown()
    {
        loadPlan();
        server.enqueue(ScriptedResponse::json(200, plan()[0]));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("hall")));

        // The new id is taken; the hall's tables and name stay on show.
        server.enqueue(ScriptedResponse::json(404, QByteArray("{}")));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("terrace")));
        QCOMPARE(tables().selectedTableCategory(), QStringLiteral("terrace"));
        // The chosen id and the shown name can disagree after a failure, so the name must not be
        // taken as proof of which category is chosen.
        QCOMPARE(tables().selectedTableCategoryName(), QStringLiteral("Hall"));
        QCOMPARE(ids(tables().selectedTableCategoryTables()), (QStringList{"t1", "t2", "t3"}));
        QCOMPARE(tables().shownTables()->count(), 3);

        // A category the back end knows but the plan does not: the same.
        server.enqueue(ScriptedResponse::json(200, Json{{"Id", "cellar"}, {"Text", texts("Cellar")}, {"Tables", Json::array()}}));
        // This fetch succeeds, yet the id has no entry in the plan, so neither the name nor the
        // tables are taken over.
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("cellar")));
        QCOMPARE(tables().selectedTableCategory(), QStringLiteral("cellar"));
        QCOMPARE(tables().selectedTableCategoryName(), QStringLiteral("Hall"));

        // None: no request, nothing chosen, the tables stay.
        server.clearRequests();
        // Clearing the choice is purely local. It empties the id but leaves the tables of the last
        // category that loaded.
        QCoro::waitFor(tables().setSelectedTableCategory(std::nullopt));
        QCOMPARE(tables().selectedTableCategory(), std::nullopt);
        QCOMPARE(ids(tables().selectedTableCategoryTables()), (QStringList{"t1", "t2", "t3"}));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(!tables().isServiceRequestLoading() && !tables().loadingTables());
    }

    void tableSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Only the three hall tables have a t in their names; V1 and Bar do not.
        QTest::newRow("lower case finds upper case, in category order") << "t" << QStringList{"t1", "t2", "t3"};
        QTest::newRow("upper case finds lower case") << "BAR" << QStringList{"v2"};
        // t2 is found through its TempText, Window, which is compared in addition to its ordinary
        // name.
        QTest::newRow("the temporary name") << "wind" << QStringList{"t2"};
        // Results follow the plan, so the hall's T1 comes before the terrace's V1.
        QTest::newRow("across categories") << "1" << QStringList{"t1", "v1"};
        QTest::newRow("no match") << "zz" << QStringList{};
        // V1 is the second entry in that table's text list, so looking only at the first entry
        // would miss it.
        QTest::newRow("the name in the current language") << "v" << QStringList{"v1"};
        // Matches the first entry, which is in language 2, while the current language is 1.
        QTest::newRow("the first name too") << "β" << QStringList{"v1"};
        // The Greek letter tau is not the Latin T, however alike the capitals look, so T1 is not
        // found.
        QTest::newRow("no accent folding") << "τ1" << QStringList{};
    }

    void tableSearch()
    {
        QFETCH(QString, text);
        loadPlan();
        tables().tableSearch(text);
        QVERIFY(tables().isSearching());
        // QTEST compares the result with the column of that name in the current data row.
        QTEST(ids(tables().searchResults()), "found");
        // While a search is active the grid shows its results, even when there are none.
        QCOMPARE(tables().shownTables()->count(), ids(tables().searchResults()).size());
    }

    void anEmptySearchOnlyEndsTheSearch()
    {
        loadPlan();
        server.enqueue(ScriptedResponse::json(200, plan()[1]));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("terrace")));
        // The terrace is open, but the search covers the whole plan and finds the three hall
        // tables. The differing counts, three results against two terrace tables, show which list
        // the grid uses.
        tables().tableSearch(QStringLiteral("t"));
        QCOMPARE(tables().shownTables()->count(), 3);
        tables().tableSearch(QString());
        QVERIFY(!tables().isSearching());
        // The old results stay stored after the search has ended, so isSearching and not the
        // presence of results tells whether they apply.
        QCOMPARE(ids(tables().searchResults()), (QStringList{"t1", "t2", "t3"}));
        // The grid goes back to the chosen category's tables.
        QCOMPARE(tables().shownTables()->count(), 2);
    }

    void aTableAnswerAfterAnotherTableWasChosenIsDropped()
    {
        loadPlan();
        server.enqueue(ScriptedResponse::json(200, plan()[0]));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("hall")));
        server.clearRequests();
        // T1's answer is slow and T3's quick: they arrive in the reverse order of the taps.
        server.setHandler([](const RecordedRequest &request) {
            // The path decides the answer, so each table gets its own record whatever the order of
            // the requests. The order ids differ to show whose answer was kept.
            const bool first = request.path.endsWith("/t1");
            ScriptedResponse answer = ScriptedResponse::json(
                200, table(first ? "t1" : "t3", "hall", first ? "T1" : "T3",
                           {{"TableStatus", 2}, {"DineInOrder", {{"Id", first ? "order-1" : "order-3"}}}}));
            // A long delay for T1 makes sure that T3's answer is handled first.
            answer.delayMs = first ? 1500 : 0;
            return answer;
        });

        tables().setSelectedTable(QStringLiteral("t1"));
        bool firstDone = false;
        // Starts the first load without waiting for it. The store and the flag are passed as
        // parameters because a coroutine copies these into its own frame; captures would die with
        // the temporary lambda as soon as this statement ends.
        [](TableCategoryViewModel *store, bool *done) -> QCoro::Task<> {
            co_await store->loadSelectedTableData();
            *done = true;
        }(&tables(), &firstDone);
        // Chosen while T1's load is still waiting, which is what makes that answer outdated.
        tables().setSelectedTable(QStringLiteral("t3"));
        QCoro::waitFor(tables().loadSelectedTableData());
        QCOMPARE(tables().selectedTableData()->dineInOrder->id, QStringLiteral("order-3"));

        // The late answer must have been handled before the next checks mean anything; until then
        // the store would look right in any case.
        QTRY_VERIFY_WITH_TIMEOUT(firstDone, 10000);
        QCOMPARE(tables().selectedTable(), QStringLiteral("t3"));
        QCOMPARE(tables().selectedTableData()->id, QStringLiteral("t3"));
        QCOMPARE(tables().selectedTableData()->dineInOrder->id, QStringLiteral("order-3"));
        // Both requests were sent, so the first answer was received and dropped, not spared.
        QCOMPARE(requestedTargets(), (QStringList{"/Table/GetById/t1?lng=1", "/Table/GetById/t3?lng=1"}));
        // Dropping an answer must still bring the busy flag down.
        QVERIFY(!tables().isServiceRequestLoading());
    }

    void quickTagsBelongToTheChosenTable()
    {
        loadPlan();
        server.enqueue(ScriptedResponse::json(200, plan()[0]));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("hall")));
        // No table is chosen yet, and that is reported as no value, not as an empty list.
        QCOMPARE(tables().tableTags(), std::nullopt);
        const Json t1 = table("t1", "hall", "T1", {{"TagTexts", {"VIP"}}});
        const Json t3 = table("t3", "hall", "T3", {{"TagTexts", {"Kids", "VIP"}}});
        // The answers carry TagTexts, which the tables in the plan lack, so the tags below come
        // from the single-table fetch.
        server.setHandler([&](const RecordedRequest &request) {
            return ScriptedResponse::json(200, request.path.endsWith("/t1") ? t1 : t3);
        });

        tables().setSelectedTable(QStringLiteral("t1"));
        QCoro::waitFor(tables().loadSelectedTableData());
        QCOMPARE(tables().tableTags(), QStringList{"VIP"});
        // Reloading the same table does not repeat its tags.
        QCoro::waitFor(tables().loadSelectedTableData());
        QCOMPARE(tables().tableTags(), QStringList{"VIP"});

        // Tags typed for the table join once each and survive its reloads; the record stays the
        // back end's.
        tables().addTagToTable(QStringLiteral("Window"));
        // The second Window, the VIP the table already has and the empty text are all ignored, so
        // four calls add just one tag.
        tables().addTagToTable(QStringLiteral("Window"));
        tables().addTagToTable(QStringLiteral("VIP"));
        tables().addTagToTable(QString());
        QCOMPARE(tables().tableTags(), (QStringList{"VIP", "Window"}));
        // The back end's answer still holds only VIP; the typed tag is kept beside it and not
        // overwritten.
        QCoro::waitFor(tables().loadSelectedTableData());
        QCOMPARE(tables().tableTags(), (QStringList{"VIP", "Window"}));
        // Typed tags live apart from the record, so the record can be replaced by each fetch
        // without losing them.
        QCOMPARE(tables().selectedTableData()->tagTexts, QStringList{"VIP"});

        // Another table starts from its own tags.
        tables().setSelectedTable(QStringLiteral("t3"));
        QCoro::waitFor(tables().loadSelectedTableData());
        // Window was typed for t1 and does not follow to t3. The VIP here is t3's own.
        QCOMPARE(tables().tableTags(), (QStringList{"Kids", "VIP"}));
        QCOMPARE(tables().selectedTableData()->tagTexts, (QStringList{"Kids", "VIP"}));

        // No table: no quick tags, until one is typed (the takeaway product screen).
        tables().resetSelectedTable();
        QCOMPARE(tables().tableTags(), std::nullopt);
        // Typing a tag creates the list when there is none, even without a chosen table.
        tables().addTagToTable(QStringLiteral("Late"));
        QCOMPARE(tables().tableTags(), QStringList{"Late"});
    }

    void aFailedTableFetchKeepsTheRecordAndTags()
    {
        loadPlan();
        server.enqueue(ScriptedResponse::json(200, plan()[0]));
        QCoro::waitFor(tables().setSelectedTableCategory(QStringLiteral("hall")));
        tables().setSelectedTable(QStringLiteral("t2"));
        // Typed before the fetch so that the failure has something to lose.
        tables().addTagToTable(QStringLiteral("Window"));
        server.enqueue(ScriptedResponse::json(500, QByteArray("{}")));
        QCoro::waitFor(tables().loadSelectedTableData());
        // The two checks for Window cover different things: here the temporary name from the
        // plan's record, below the tag that was typed.
        QCOMPARE(tables().selectedTableData()->tempText, QStringLiteral("Window"));
        QCOMPARE(tables().tableTags(), QStringList{"Window"});
        QVERIFY(!tables().isServiceRequestLoading());

        // Without a table no request goes out.
        tables().resetSelectedTable();
        // Forgets the earlier requests so that the empty list proves nothing was sent for the
        // missing table.
        server.clearRequests();
        QCoro::waitFor(tables().loadSelectedTableData());
        QVERIFY(server.requests().isEmpty());
        QVERIFY(!tables().isServiceRequestLoading());
    }

    void theProductCategoryColour()
    {
        tables().setSelectedCategoryColor(QStringLiteral("#FF8800"));
        QCOMPARE(tables().selectedCategoryColor(), QStringLiteral("#FF8800"));
        // An invalid QVariant clears the colour to no value, not to an empty string.
        tables().setSelectedCategoryColor(QVariant());
        QCOMPARE(tables().selectedCategoryColor(), std::nullopt);
    }
};

// Network answers and delays are delivered by this runner's event loop, which works without a
// display.
QTEST_GUILESS_MAIN(TestTableCategoryStore)
#include "tst_table_category_store.moc"
