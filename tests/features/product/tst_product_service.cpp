/*
 * Runs the product service's fetch by id through a table of endpoint cases, each holding a call,
 * the request expected from it and the short text its outcome is reduced to. The two test slots
 * are tied together by position in that table: the data slot adds the rows, and the test slot
 * fetches an index and hands that case to the fixture to verify. Another call is covered by adding
 * an entry.
 */
#include "features/product/service/product_service.h"
#include "support/endpoint_fixture.h"

#include <QTest>

namespace {

const std::vector<EndpointCase> &cases()
{
    static const std::vector<EndpointCase> table = [] {
        std::vector<EndpointCase> c;
        // A read, but a POST whose ids travel as texts in the body.
        c.push_back(EndpointCase{"fetchProductById",
                                 []() -> QCoro::Task<QString> {
                                     const ProductService service;
                                     const auto product = co_await service.fetchProductById("12", "1");
                                     co_return describeOr(product, [](const CatalogueProductModel &p) {
                                         // Id and number of sizes, so the answer with one size
                                         // reads "12:1".
                                         return *p.id + QStringLiteral(":%1").arg(p.sizes->size());
                                     });
                                 },
                                 "POST", "/Product/GetById"}
                        .sending(R"({"id":"12","orderTypeId":"1"})")
                        .answering(okJson(R"({"Id":"12","Sizes":[{"ProductSizeId":"s1","Price":3.5}]})"), "12:1")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"Id":"12","Sizes":{"ProductSizeId":"s1"}})"), "none"));
        return c;
    }();
    return table;
}

} // namespace

class TestProductService : public QObject {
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

QTEST_GUILESS_MAIN(TestProductService)
#include "tst_product_service.moc"
