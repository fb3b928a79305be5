// What the request function makes of bodies that are malformed, truncated, huge or nested
// deeper than any parser goes: a body to read or the services' failure value, never a crash.
#include "core/helpers/json.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/tables/table_category_model.h"
#include "core/network/api_client.h"
#include "core/network/response_readers.h"
#include "support/scripted_server.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QTest>

// Each test body travels the full way: it is queued on the scripted server, fetched through
// apiClient, and the result is then given to the readers in response. Failures of decoding
// therefore show in what the readers return, not in the status of the call.
class TestAnswerDecoding : public QObject {
    Q_OBJECT

private:
    TestEnvironment env;
    ScriptedServer server;

    // The answer must be queued before the call starts. The path requested plays no part in what
    // comes back; waitFor runs an event loop until the call has finished, so the result is
    // complete on return.
    ClientResponseModel get(const QByteArray &body, int status = 200, const QByteArray &type = "application/json")
    {
        server.enqueue(ScriptedResponse::text(status, body, type));
        return QCoro::waitFor(apiClient(QStringLiteral("GET"), QStringLiteral("ProductCategory/GetAll")));
    }

    // Same request as get, but asking for the body to be left for reading element by element; the
    // unused arguments are spelled out only to reach the last one.
    ClientResponseModel getByElement(const QByteArray &body)
    {
        server.enqueue(ScriptedResponse::text(200, body, "application/json"));
        return QCoro::waitFor(apiClient(QStringLiteral("GET"), QStringLiteral("ProductCategory/GetAll"), std::nullopt,
                                        std::nullopt, std::nullopt, network_access::TransferLimit::ordinary, BodyParsing::byElement));
    }

    // Ids are built from the indexes, so a product can be located by its position: the last one of
    // catalogue(40, 2500) is "p-39-2499".
    static QByteArray catalogue(int categories, int products)
    {
        Json list = Json::array();
        for (int c = 0; c < categories; ++c) {
            Json items = Json::array();
            for (int p = 0; p < products; ++p) {
                // A braced list of key and value pairs becomes an object. Json::array is spelled
                // out around the inner ones so that they become lists holding one object.
                items.push_back({{"Id", "p-" + std::to_string(c) + "-" + std::to_string(p)},
                                 {"Text", Json::array({{{"Language", 1}, {"Text", "Προϊόν " + std::to_string(p)}}})},
                                 {"Sizes", Json::array({{{"ProductSizeId", "s"}, {"Price", 2.5}}})},
                                 {"HasModifiers", false}});
            }
            list.push_back({{"Id", "c-" + std::to_string(c)}, {"Products", items}});
        }
        return json::dump(list);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        env.installApiContext();
        env.session.url = server.baseUrl();
    }

    void malformedBodiesGiveTheFailureValue_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("json");  // one JSON value, of another shape
        const QByteArray whole = catalogue(3, 4);
        QTest::newRow("truncated") << whole.left(whole.size() / 2) << false;
        // chopped(1) drops only the bracket that closes the outer list, so every category is
        // complete and the body is still not JSON.
        QTest::newRow("cut after the last bracket") << whole.chopped(1) << false;
        // A parser that calls itself for each level could run out of stack here; the body has to
        // be turned down instead.
        QTest::newRow("nested 100000 deep") << QByteArray(100000, '[') + QByteArray(100000, ']') << false;
        QTest::newRow("unclosed nesting") << QByteArray(100000, '{') << false;
        // The byte C3 opens a two-byte UTF-8 sequence, but 28 is a plain "(" and cannot continue
        // it.
        QTest::newRow("invalid UTF-8 in a text") << QByteArray("[{\"Id\":\"\xc3\x28\"}]") << false;
        // The length 13 is given because the literal holds a NUL between the colon and the text;
        // without it the array would end there.
        QTest::newRow("NUL bytes") << QByteArray("[{\"Id\":\0\"x\"}]", 13) << false;
        QTest::newRow("an object, not a list") << QByteArray(R"({"Id":"c-1"})") << true;
        // The price is a text where a number is required, three lists down; that alone must refuse
        // the whole catalogue.
        QTest::newRow("a wrong type deep inside") << QByteArray(R"([{"Products":[{"Sizes":[{"Price":"2"}]}]}])") << true;
    }

    void malformedBodiesGiveTheFailureValue()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, json);
        const auto result = get(body);
        // The call succeeds since the status was 200; an unreadable body shows only in the
        // document and in the readers.
        QVERIFY(result.succeeded());
        QCOMPARE(result.document() != nullptr, json);
        QVERIFY(!response::readBodyList<ProductCategoryModel>(result));
        // The rows that are valid JSON stay out of these checks because the lone object has the
        // shape of a single category and may well read as one.
        if (!json) {
            QVERIFY(!response::readBody<ProductCategoryModel>(result));
            QVERIFY(!response::readBodyList<TableCategoryModel>(result));
        }
    }

    void aHugeAnswerReadsWhole()
    {
        const QByteArray body = catalogue(40, 2500);  // 100,000 products
        QVERIFY(body.size() > 10'000'000);
        const auto result = get(body);
        const auto categories = response::readBodyList<ProductCategoryModel>(result);
        QVERIFY(categories);
        QCOMPARE(categories->size(), 40u);
        QCOMPARE(categories->back().products->size(), 2500u);
        // Checking the very last product shows that nothing was cut off the end of the body.
        QCOMPARE(categories->back().products->back().id, std::optional<QString>(QStringLiteral("p-39-2499")));
        QCOMPARE(*categories->back().products->back().text->front().text, QStringLiteral("Προϊόν 2499"));
    }

    // The catalogue is read a category at a time from its text: every body must read exactly as
    // the whole parse reads it, the ones whose elements are cut apart only by their brackets and
    // quotes included.
    void readingElementByElementReadsAsTheWholeParse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reads");
        const QByteArray whole = catalogue(3, 4);
        QTest::newRow("a catalogue") << whole << true;
        QTest::newRow("empty") << QByteArray(" [ ] ") << true;
        QTest::newRow("spaced out") << QByteArray(" \n[ {\"Id\":\"a\"} ,\r\n\t{\"Id\":\"b\"} ]\n") << true;
        QTest::newRow("brackets and quotes in texts")
            << QByteArray("[{\"Id\":\"a]}\\\"{[\\\\\",\"Text\":[{\"Language\":1,\"Text\":\"\\\\\\\"}\"}]},{\"Id\":\"b\"}]") << true;
        QTest::newRow("truncated") << whole.left(whole.size() / 2) << false;
        QTest::newRow("cut after the last bracket") << whole.chopped(1) << false;
        // The categories before the fault are fine in this row and the ones after it, yet the list
        // must be refused as a whole and not returned in part.
        QTest::newRow("a comma too many") << QByteArray("[{\"Id\":\"a\"},]") << false;
        QTest::newRow("a comma missing") << QByteArray("[{\"Id\":\"a\"} {\"Id\":\"b\"}]") << false;
        QTest::newRow("text after the list") << QByteArray("[{\"Id\":\"a\"}] x") << false;
        QTest::newRow("a second list") << QByteArray("[{\"Id\":\"a\"}][]") << false;
        // A square bracket closes where a curly one is due, so counting depth without regard to
        // the kind of bracket would not be enough.
        QTest::newRow("brackets crossed") << QByteArray("[{\"Id\":\"a\"]}]") << false;
        QTest::newRow("a text left open") << QByteArray("[{\"Id\":\"a}]") << false;
        QTest::newRow("a bare word") << QByteArray("[{\"Id\":\"a\"},nul]") << false;
        QTest::newRow("invalid UTF-8 in a text") << QByteArray("[{\"Id\":\"\xc3\x28\"}]") << false;
        QTest::newRow("a wrong type deep inside") << QByteArray("[{\"Products\":[{\"Sizes\":[{\"Price\":\"2\"}]}]}]") << false;
        // This is valid JSON, but null is not a category; it is neither skipped nor read as an
        // empty one.
        QTest::newRow("null for a category") << QByteArray("[{\"Id\":\"a\"},null]") << false;
        QTest::newRow("nested 100000 deep") << QByteArray(100000, '[') + QByteArray(100000, ']') << false;
        QTest::newRow("an object, not a list") << QByteArray("{\"Id\":\"c-1\"}") << false;
    }

    void readingElementByElementReadsAsTheWholeParse()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, reads);
        // The same body is fetched twice, once for each way of reading, since the way is chosen
        // when the request is made.
        const auto expected = response::readBodyList<ProductCategoryModel>(get(body));
        const auto byElement = response::readBodyListByElement<ProductCategoryModel>(getByElement(body));
        QCOMPARE(expected.has_value(), reads);
        QCOMPARE(byElement.has_value(), reads);
        // A failed QCOMPARE above has already returned, so when expected holds a value, byElement
        // does too and can be dereferenced.
        if (expected)
            QVERIFY(*byElement == *expected);
    }

    void theTreeIsBuiltOnlyOnRequest()
    {
        const auto result = get(R"([{"Id":"c-1","Products":[]}])");
        QVERIFY(result.document());
        QVERIFY(result.body() == Json::parse(R"([{"Id":"c-1","Products":[]}])"));
        QCOMPARE(response::readBodyList<ProductCategoryModel>(result)->front().id, std::optional<QString>(QStringLiteral("c-1")));
        // A body that is not JSON stays text; no parse to read from.
        const auto text = get("[1,", 200, "application/json");
        QVERIFY(!text.document());
        // The fallback is a JSON text holding the raw bytes received, which is why hasBody is
        // still true although there is no document.
        QVERIFY(text.body() == Json("[1,"));
        QVERIFY(response::hasBody(text));
    }

    void bareValues()
    {
        QCOMPARE(response::readValue<double>(get("12")), std::optional<double>(12.0));
        QCOMPARE(response::readValue<int>(get("3")), std::optional<int>(3));
        // A fraction is refused for an int; 3.5 is not cut to 3.
        QVERIFY(!response::readValue<int>(get("3.5")));
        QVERIFY(!response::readValue<double>(get(R"("12")")));
        // The same bytes that read as 12 above are only text under this content type, so the type
        // decides whether they are parsed.
        QVERIFY(!response::readValue<double>(get("12", 200, "text/plain")));
        // A null answer and an empty one count as no body, while false counts as one: the test is
        // for a value, not for truth.
        QVERIFY(!response::hasBody(get("null")));
        QVERIFY(!response::hasBody(get("")));
        QVERIFY(response::hasBody(get("false")));
    }

    void errorCodesOfOddBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("errorCode");
        // QTest stores a plain string literal as a QString, which is why "" fits the errorCode
        // column. It means a code that is present but empty.
        QTest::newRow("nested 100000 deep") << QByteArray(100000, '[') << QByteArray("application/json") << "";
        QTest::newRow("truncated") << QByteArray(R"({"ErrorCode":"Busy")") << QByteArray("application/json") << "";
        // The body is a JSON text whose content is itself JSON, so finding the code takes a second
        // parse of the decoded text.
        QTest::newRow("a JSON text holding the object") << QByteArray("\"{\\\"ErrorCode\\\":\\\"Busy\\\"}\"")
                                                        << QByteArray("application/json") << "Busy";
        QTest::newRow("given twice, the last counts") << QByteArray(R"({"ErrorCode":"A","ErrorCode":"B"})")
                                                      << QByteArray("application/json") << "B";
        // The byte FF cannot occur in UTF-8. It becomes U+FFFD and the code is still found, so one
        // bad byte does not cost the whole message.
        QTest::newRow("malformed UTF-8 replaced") << QByteArray("{\"ErrorCode\":\"Bad\xff\"}") << QByteArray("text/plain")
                                                  << QStringLiteral("Bad\uFFFD");
    }

    void errorCodesOfOddBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, errorCode);
        const auto result = get(body, 500, contentType);
        QVERIFY(!result.succeeded());
        // The "-" stands in for an absent message, so that it differs from an empty one. Odd error
        // bodies must give an empty message, not none.
        QCOMPARE(result.errorMessage.value_or(QStringLiteral("-")), errorCode);
        QVERIFY(!result.document());
    }
};

QTEST_GUILESS_MAIN(TestAnswerDecoding)
#include "tst_answer_decoding.moc"
