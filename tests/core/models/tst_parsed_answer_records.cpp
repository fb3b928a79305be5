// Records read from a parsed answer (what the request function hands over) exactly as from a
// nlohmann tree of the same text: same success, same values, by the same field tables.
#include "core/helpers/json.h"
#include "core/helpers/json_document.h"
#include "core/models/customer/customer_order_model.h"
#include "core/models/discount/discount_model.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/order/order_model.h"
#include "core/models/payment/payment_response_model.h"
#include "core/models/payment/receipt_details_model.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/tables/table_category_model.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <map>

// A codec written for a nlohmann value alone, as older records have them.
struct UpperText {
    // Refuses a value that is not a string and leaves out untouched, so a number makes the field
    // fail. The upper-casing leaves a visible trace that this codec ran: "anna" is read as "ANNA".
    static bool read(const Json &v, QString &out)
    {
        if (!v.is_string())
            return false;
        out = QString::fromStdString(v.get<std::string>()).toUpper();
        return true;
    }
    // Does not undo the upper-casing: a name read as "anna" is written back as "ANNA".
    static Json write(const QString &value) { return value.toStdString(); }
};

// Puts a field with the tree-only codec next to a plain integer, so one record needs both ways of
// reading.
struct TreeCodecRecord {
    std::optional<QString> name;
    std::optional<int> count;
    PELLORY_RECORD(TreeCodecRecord);
};

// The return type is deduced, so this definition has to stand before any code that calls fields().
const auto &TreeCodecRecord::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&TreeCodecRecord::name, "Name").withCodec<UpperText>(),
        field(&TreeCodecRecord::count, "Count"),
    };
    return table;
}
PELLORY_RECORD_JSON(TreeCodecRecord)

namespace {

// Reads `text` on both paths; "" when both agree, else what differs.
template <class R>
QString sameOnBothPaths(const QByteArray &text, bool *readable)
{
    const auto tree = json::parse(text);
    const auto document = json::Document::parse(text);
    // One refusal is enough to stop here, and *readable then keeps the value the caller gave it.
    if (!tree || !document)
        return QStringLiteral("does not parse");
    const auto fromTree = R::fromJson(*tree);
    const auto fromDocument = R::fromJson(document->root());
    *readable = fromDocument.has_value();
    // Two failures count as agreement: {"OrderStatus":1.0} fails on both sides and yields "". That
    // is why *readable is handed back separately, for the caller to compare with what the row
    // expects.
    if (fromTree.has_value() != fromDocument.has_value())
        return fromTree ? QStringLiteral("only the tree reads") : QStringLiteral("only the parsed answer reads");
    // Past the check above both sides hold a value or neither does, so testing fromTree covers
    // both dereferences.
    if (fromTree && !(*fromTree == *fromDocument))
        return QStringLiteral("different values");
    return QString();
}

template <class R>
QString sameListOnBothPaths(const QByteArray &text, bool *readable)
{
    const auto tree = json::parse(text);
    const auto document = json::Document::parse(text);
    if (!tree || !document)
        return QStringLiteral("does not parse");
    // Same comparison for an answer whose root is a list: readList gives one result for the whole
    // list, not one per element.
    const auto fromTree = record::readList<R>(*tree);
    const auto fromDocument = record::readList<R>(document->root());
    *readable = fromDocument.has_value();
    if (fromTree.has_value() != fromDocument.has_value())
        return QStringLiteral("one path reads, the other not");
    if (fromTree && !(*fromTree == *fromDocument))
        return QStringLiteral("different values");
    return QString();
}

// Maps the text in a row's "record" column to a reader instantiated for that type, since a data
// row can't carry a template argument. A new record type needs an entry here before a row can name
// it; at() throws on an unknown key.
const std::map<QString, std::function<QString(const QByteArray &, bool *)>> readers = {
    {"order", sameOnBothPaths<OrderModel>},
    {"line", sameOnBothPaths<OrderProductModel>},
    {"table", sameOnBothPaths<TableModel>},
    {"customer", sameOnBothPaths<CustomerModel>},
    {"customerOrder", sameOnBothPaths<CustomerOrderModel>},
    {"receipt", sameOnBothPaths<ReceiptDetailsModel>},
    {"payment", sameOnBothPaths<PaymentResponseModel>},
    {"discount", sameOnBothPaths<DiscountModel>},
    {"initialData", sameOnBothPaths<InitialDataModel>},
    {"treeCodec", sameOnBothPaths<TreeCodecRecord>},
    {"catalogue", sameListOnBothPaths<ProductCategoryModel>},
    {"tablePlan", sameListOnBothPaths<TableCategoryModel>},
};

// Returns an empty array when the file can't be opened. bothPathsReadAlike() refuses empty input,
// so there a missing fixture shows up as a failure and not as two paths agreeing on nothing.
QByteArray fixture(const char *name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("../../fuzz/corpus/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test; a slot with the suffix _data fills the table for the
// slot of the same name, which then runs once per row.
class TestParsedAnswerRecords : public QObject {
    Q_OBJECT

private slots:
    void bothPathsReadAlike_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");

        // Streams the values in the order the columns were added, converted to exactly the column
        // types, as QFETCH relies on both.
        auto row = [](const char *name, const char *record, const QByteArray &json, bool readable) {
            QTest::newRow(name) << QString::fromLatin1(record) << json << readable;
        };
        // Whole answers of every kind.
        row("catalogue answer", "catalogue", fixture("catalogue.json"), true);
        row("table plan answer", "tablePlan", fixture("table_plan.json"), true);
        row("order answer", "order", fixture("order.json"), true);
        row("customer answer", "customer", fixture("customer.json"), true);
        row("initial data answer", "initialData", fixture("initial_data.json"), true);
        row("payment answer", "payment", fixture("payment.json"), true);
        row("receipt answer", "receipt", fixture("receipts.json"), true);
        // Types and numbers.
        row("real under an integer", "order", R"({"OrderStatus":1.0})", false);
        row("text for money", "order", R"({"TotalPrice":"12"})", false);
        // The widening goes one way: 12 and -3 are read as 12.0 and -3.0, while 1.0 for an integer
        // field is refused above.
        row("integer money reads as a real", "order", R"({"TotalPrice":12,"CalculatedPrice":-3})", true);
        row("negative integer", "line", R"({"Quantity":-2})", true);
        // Fits 64 bits but is past 2147483647, so it has to be refused and not cut down to an int.
        row("integer past int", "line", R"({"Quantity":99999999999})", false);
        // This is 2^64 - 1. Taken as a signed 64-bit number it would turn into -1, which fits an
        // int, so the range has to be checked before any such conversion.
        row("integer past int64", "line", R"({"Quantity":18446744073709551615})", false);
        // The same number is fine for a real field, though a double can only hold it rounded to
        // 2^64; both paths must round alike because the values are compared with ==.
        row("unsigned past int64 as money", "line", R"({"tmpPrice":18446744073709551615})", true);
        // Read as 150 and 0.2.
        row("exponent money", "line", R"({"tmpPrice":1.5e2,"Weight":2E-1})", true);
        row("text weight", "line", R"({"Weight":"0.3"})", false);
        row("zero weight", "line", R"({"Weight":0})", true);
        row("nulls keep defaults", "order", R"({"TotalPrice":null,"DiscountPercentage":null,"User":null})", true);
        // Null is accepted for a field, as in the row above, but not as an element of a list.
        row("null in a list", "order", R"({"PaymentTypeHistories":[null]})", false);
        row("object for a list", "order", R"({"OrderProducts":{}})", false);
        // A wrong type several levels down fails the whole list, not just the order product
        // holding it.
        row("deep wrong type", "tablePlan", R"([{"Tables":[{"DineInOrder":{"OrderProducts":[{"Quantity":"2"}]}}]}])", false);
        // Texts.
        row("escapes and non-ASCII", "customer", "{\"FirstName\":\"Ελένη \\\"Ε\\\" \\u00e9\\ud83d\\ude00\",\"Notes\":\"a\\nb\\u0000c\"}", true);
        row("number tag", "table", R"({"TagTexts":[1]})", false);
        // Text that is no date does not fail the record; a value that is not text does, as the
        // next row shows.
        row("lenient date-time", "table", R"({"DTStampOrderCreated":"yesterday","DTStampOrderUpdated":"2025-03-05T14:30:00Z"})", true);
        row("date-time of another type", "table", R"({"DTStampOrderCreated":5})", false);
        // An amount may come as text, even with blanks around the number, or as a plain number.
        row("numeric text discount", "discount", R"({"DiscountTypes":[{"Amount":" 7.5 "},{"Amount":15}]})", true);
        row("non-numeric text discount", "discount", R"({"DiscountTypes":[{"Amount":"much"}]})", false);
        // Keys.
        row("keys are matched exactly", "order", R"({"totalprice":"x","TOTALPRICE":"x","TotalPrice ":"x"})", true);
        row("keys out of table order", "line", R"({"tmpPrice":1,"Quantity":2,"Id":"l","CartId":"c","ProductId":"p"})", true);
        row("written-only key forms are not read", "order", R"({"paymentTypeHistories":"x","DTtInitial":5})", true);
        // "x" alone would fail a money field, so this reads only if the earlier value has no say.
        // The next row swaps the two values and has to fail.
        row("a repeated key counts by its last value", "order", R"({"TotalPrice":"x","TotalPrice":4})", true);
        row("a repeated key fails by its last value", "order", R"({"TotalPrice":4,"TotalPrice":"x"})", false);
        row("receipt customer beside its id", "receipt", R"({"Customer":{"FirstName":"N"},"CustomerId":"c1"})", true);
        row("receipt customer beside its id, malformed", "receipt", R"({"Customer":{"FirstName":1},"CustomerId":"c1"})", false);
        // The same malformed customer as in the row above; only the absence of CustomerId makes it
        // readable.
        row("receipt customer without id is not looked at", "receipt", R"({"Customer":{"FirstName":1}})", true);
        // Shapes.
        row("not an object", "order", "[]", false);
        row("a list of texts for a list of records", "catalogue", R"(["a"])", false);
        row("empty list", "catalogue", "[]", true);
        // A codec that reads nlohmann values only still reads a parsed answer.
        row("codec for trees", "treeCodec", R"({"Name":"anna","Count":2})", true);
        // The 7 reaches UpperText::read(), whose false fails the record.
        row("codec for trees, wrong type", "treeCodec", R"({"Name":7})", false);
    }

    void bothPathsReadAlike()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QVERIFY(!json.isEmpty());
        bool read = false;
        // The reader returns a description of the difference, so a failing row prints it next to
        // the expected empty string.
        QCOMPARE(readers.at(record)(json, &read), QString());
        // Agreement alone is not enough: both paths could wrongly refuse the same text.
        QCOMPARE(read, readable);
    }

    void valuesReadFromTheParsedAnswer()
    {
        // Name is given twice with Count between: the last value wins and then passes the codec,
        // so "maria" becomes "MARIA", and Count is still read.
        const auto document = json::Document::parse(
            R"({"Name":"anna","Count":3,"Name":"maria"})");
        QVERIFY(document);
        const auto value = TreeCodecRecord::fromJson(document->root());
        QVERIFY(value);
        QCOMPARE(value->name, std::optional<QString>(QStringLiteral("MARIA")));
        QCOMPARE(value->count, std::optional<int>(3));

        // The document is a temporary that is gone after this statement, so the values checked
        // below have to outlive it.
        const auto line = OrderProductModel::fromJson(
            json::Document::parse(R"({"Weight":1,"tmpPrice":2,"TagText":null,"Comments":"Ελένη"})")->root());
        QVERIFY(line);
        QCOMPARE(line->weight, std::optional<double>(1.0));
        QCOMPARE(line->tmpPrice, std::optional<double>(2.0));
        // A null text gives a present, empty string, unlike Quantity below, which is missing from
        // the answer and stays without a value.
        QCOMPARE(line->tagText, std::optional<QString>(QString()));
        QCOMPARE(line->comments, std::optional<QString>(QStringLiteral("Ελένη")));
        QVERIFY(!line->quantity);
    }

    // Two products offering the same extra hold its names once; a change to one product's copy
    // of them leaves the other's and the extra's entry of the answer as they were.
    void equalTextListsAreHeldOnce()
    {
        // Builds a product whose own name is its id, and so differs per product, with one modifier
        // whose two names are the same for every product.
        const auto extra = [](const char *product) {
            return Json{{"Id", product},
                        {"Text", {{{"Language", 1}, {"Text", product}}}},
                        {"Modifiers", {{{"Id", "m-cheese"}, {"Text", {{{"Language", 1}, {"Text", "Τυρί"}}, {{"Language", 2}, {"Text", "Cheese"}}}}}}}};
        };
        const Json answer = Json::array({Json{{"Id", "c"}, {"Products", {extra("p-1"), extra("p-2")}}}});
        // Goes through text so that the records are read from a parsed document and not from the
        // tree built here.
        const auto document = json::Document::parse(json::dump(answer));
        QVERIFY(document);
        auto categories = record::readList<ProductCategoryModel>(document->root());
        QVERIFY(categories);
        auto &products = *categories->front().products;
        const TextList &first = *products[0].modifiers->front().text;
        const TextList &second = *products[1].modifiers->front().text;
        // Compares addresses, not values: equal names in separate storage would fail here.
        QCOMPARE(&first.front(), &second.front());
        // The products' own names differ, "p-1" and "p-2", so these lists must not share storage.
        QVERIFY(&products[0].text->front() != &products[1].text->front());

        // Copies the list and writes to entry 1, the "Cheese" text; the checks below make sure the
        // write reached the copy alone.
        TextList changed = second;
        changed[1].text = QStringLiteral("Extra cheese");
        QCOMPARE(*first[1].text, QStringLiteral("Cheese"));
        QCOMPARE(*second[1].text, QStringLiteral("Cheese"));
        QCOMPARE(*changed[1].text, QStringLiteral("Extra cheese"));
        QVERIFY(changed != second);
        // Written back, each product writes the shared names as they were sent.
        QVERIFY(products[0].toJson()["Modifiers"][0]["Text"] == products[1].toJson()["Modifiers"][0]["Text"]);
        QVERIFY(products[1].toJson()["Modifiers"][0]["Text"][1]["Text"] == "Cheese");
    }

    // The tree built from a parsed answer is the tree nlohmann parses from the same text.
    void treeOfAParsedAnswer()
    {
        for (const char *name : {"catalogue.json", "table_plan.json", "order.json", "receipts.json"}) {
            const QByteArray text = fixture(name);
            const auto document = json::Document::parse(text);
            QVERIFY2(document, name);
            // Compares the written text because nlohmann's == holds 1 and 1.0 to be equal.
            QCOMPARE(json::dump(document->root().toJson()), json::dump(*json::parse(text)));
        }
        // The object given last for "a" has to replace the 1, and 2^64 - 1 has to stay an unsigned
        // integer.
        const QByteArray repeated = R"({"a":1,"b":[true,null,-2,2.5,"x"],"a":{"c":18446744073709551615}})";
        QCOMPARE(json::dump(json::Document::parse(repeated)->root().toJson()), json::dump(*json::parse(repeated)));
    }

    void textsThatAreNotOneJsonValue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank") << QByteArray(" \n ");
        // Dropping the last bytes leaves the outer list unclosed.
        QTest::newRow("truncated") << fixture("catalogue.json").chopped(7);
        QTest::newRow("two values") << QByteArray("{} {}");
        QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})");
        // The byte 0xFF never occurs in valid UTF-8.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"a\":\"\xff\"}");
        // Refused outright, not turned into a rounded real; 2^64 - 1 is still accepted in the
        // tests above.
        QTest::newRow("integer past 64 bits") << QByteArray(R"({"a":123456789012345678901234567890})");
        // The brackets balance, so only the limit on depth can refuse this text.
        QTest::newRow("nested past 1024") << QByteArray(2000, '[') + QByteArray(2000, ']');
        QTest::newRow("HTML") << QByteArray("<html>oops</html>");
    }

    void textsThatAreNotOneJsonValue()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!json::Document::parse(text));
    }
};

// Runs without a GUI application, so no display is needed. The include below brings in the moc
// output, needed here because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestParsedAnswerRecords)
#include "tst_parsed_answer_records.moc"
