/*
 * Runs the fetch of the whole catalogue through a table of endpoint cases. Each case pairs the
 * service call with the request it should send and the text its result should give for a good
 * answer, a failure or, in one case, a wrongly shaped body. The data function makes rows from the
 * table, and the test takes its case from the same table by index.
 */
#include "features/product_categories/service/product_categories_service.h"
#include "support/endpoint_fixture.h"

#include <QTest>

namespace {

// An absent product list counts as 0, just like an empty one, and a missing id prints "-".
QString describeCatalogue(const std::vector<ProductCategoryModel> &categories)
{
    QStringList out;
    for (const auto &category : categories)
        out << category.id.value_or(QStringLiteral("-")) + QStringLiteral(":%1").arg(category.products ? category.products->size() : 0);
    return QLatin1Char('[') + out.join(u',') + QLatin1Char(']');
}

EndpointCase catalogueIn(int langId, const char *name, QByteArray query)
{
    return EndpointCase{name,
                        [langId]() -> QCoro::Task<QString> {
                            const ProductCategoriesService service;
                            co_return describeCatalogue(co_await service.fetchAllProductCategories(langId));
                        },
                        "GET", "/ProductCategory/GetAll"}
        .withQuery(std::move(query));
}

const std::vector<EndpointCase> &cases()
{
    // Built once on first use, so the rows and the later lookups by index see the same cases in
    // the same order.
    static const std::vector<EndpointCase> table = [] {
        std::vector<EndpointCase> c;
        c.push_back(catalogueIn(3, "fetchAllProductCategories", "lng=3")
                        .answering(okJson(R"([{"Id":"drinks","Products":[{"Id":"p1"},{"Id":"p2"}]},{"Id":"food"}])"),
                                   "[drinks:2,food:0]")
                        .failingAs("[]")
                        .wrongShape(okJson(R"({"Id":"drinks"})"), "[]"));
        // An empty catalogue and a failed load look the same to the caller.
        c.push_back(catalogueIn(1, "empty catalogue", "lng=1").answering(okJson("[]"), "[]").failingAs("[]"));
        return c;
    }();
    return table;
}

} // namespace

class TestProductCategoriesService : public QObject {
    Q_OBJECT

    EndpointFixture fixture;

private slots:
    void endpoints_data() { addEndpointRows(cases()); }
    void endpoints()
    {
        QFETCH(int, index);
        fixture.verify(cases()[size_t(index)]);
    }
};

QTEST_GUILESS_MAIN(TestProductCategoriesService)
#include "tst_product_categories_service.moc"
