/*
 * Checks the three read calls of the table categories service against a scripted server, one table
 * row per endpoint. Each row pairs a coroutine that makes the call and turns its result into a
 * short string with the expected method and path and the strings for a good answer, a failure and
 * a body of the wrong shape. The shared fixture runs a row by its index. A separate case checks
 * how ids with reserved characters are written into the path.
 */
#include "features/table_categories/service/table_categories_service.h"
#include "support/endpoint_fixture.h"

#include <QTest>

namespace {

// Writes each category as id:table count, so c1 with two tables and c2 without a list give
// [c1:2,c2:0]. A missing id shows as a dash, and a missing table list counts as 0.
QString ids(const std::vector<TableCategoryModel> &categories)
{
    QStringList out;
    for (const auto &category : categories)
        out << category.id.value_or(QStringLiteral("-")) + QStringLiteral(":%1").arg(category.tables ? category.tables->size() : 0);
    return QLatin1Char('[') + out.join(u',') + QLatin1Char(']');
}

const std::vector<EndpointCase> &cases()
{
    // Built once on first use and kept for the whole run, so the indexes handed out as test rows
    // stay valid.
    static const std::vector<EndpointCase> table = [] {
        std::vector<EndpointCase> c;
        c.push_back(EndpointCase{"fetchAllTableCategories",
                                 []() -> QCoro::Task<QString> {
                                     // The service is a local of the coroutine and so stays alive
                                     // until the awaited call has returned.
                                     const TableCategoriesService service;
                                     co_return ids(co_await service.fetchAllTableCategories(1));
                                 },
                                 "GET", "/TableCategory/GetAll"}
                        .withQuery("lng=1")
                        .answering(okJson(R"([{"Id":"c1","Tables":[{"Id":"7"},{"Id":"8"}]},{"Id":"c2"}])"), "[c1:2,c2:0]")
                        // A failure and an answer that does not read both give an empty list, never none.
                        .failingAs("[]")
                        .wrongShape(okJson(R"([{"Id":"c1"},{"Id":5}])"), "[]"));
        // A single category is optional, so a failure gives none here and not an empty list. An
        // array holding one category is also refused: the body must be the object itself.
        c.push_back(EndpointCase{"fetchTableCategoryById",
                                 []() -> QCoro::Task<QString> {
                                     const TableCategoriesService service;
                                     const auto category = co_await service.fetchTableCategoryById("c1");
                                     co_return describeOr(category, [](const auto &c) { return ids({c}); });
                                 },
                                 "GET", "/TableCategory/GetById/c1"}
                        .answering(okJson(R"({"Id":"c1","Tables":[{"Id":"7"}]})"), "[c1:1]")
                        .failingAs("none")
                        .wrongShape(okJson(R"([{"Id":"c1"}])"), "none"));
        // The path is built with "//" before the id; the request function collapses it.
        c.push_back(EndpointCase{"fetchTableById",
                                 []() -> QCoro::Task<QString> {
                                     const TableCategoriesService service;
                                     const auto table = co_await service.fetchTableById("7");
                                     co_return describeOr(table, [](const TableModel &t) {
                                         // Both the table id and the order are read without a
                                         // test, so the good answer has to contain them.
                                         return *t.id + u':' + t.dineInOrder->id.value_or("-");
                                     });
                                 },
                                 "GET", "/Table/GetById/7"}
                        .answering(okJson(R"({"Id":"7","TableStatus":2,"DineInOrder":{"Id":"o1"}})"), "7:o1")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"Id":"7","TableStatus":"busy"})"), "none"));
        return c;
    }();
    return table;
}

} // namespace

class TestTableCategoriesService : public QObject {
    Q_OBJECT

    EndpointFixture fixture;

private slots:
    // Qt Test calls the function with the _data suffix first and then runs endpoints once for each
    // row it added.
    void endpoints_data() { addEndpointRows(cases()); }
    void endpoints()
    {
        QFETCH(int, index);
        fixture.verify(cases()[size_t(index)]);
    }

    void idsStayOneSegment()
    {
        fixture.reset();
        // Every request gets a 404, since only the targets that reach the server matter here.
        fixture.server.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(404, QByteArray("{}")); });
        const TableCategoriesService service;
        QCoro::waitFor(service.fetchTableById(QStringLiteral("../../User/CashierLogout")));
        QCoro::waitFor(service.fetchTableCategoryById(QStringLiteral("a/b?c#d")));
        QCOMPARE(fixture.server.requests().size(), 2);
        // The slashes are encoded and the dots left as they are, so the id cannot climb out of
        // /Table/GetById/.
        QCOMPARE(fixture.server.requests()[0].target, QByteArray("/Table/GetById/..%2F..%2FUser%2FCashierLogout"));
        // An unencoded ? or # would end the path early, and the rest of the id would be read as a
        // query or fragment.
        QCOMPARE(fixture.server.requests()[1].target, QByteArray("/TableCategory/GetById/a%2Fb%3Fc%23d"));
    }
};

QTEST_GUILESS_MAIN(TestTableCategoriesService)
#include "tst_table_categories_service.moc"
