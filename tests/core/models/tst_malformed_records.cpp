/*
 * Feeds one malformed or unusual JSON value at a time to a record's fromJson and checks only
 * whether the record is accepted. A table of readers maps a short record name to the fromJson call
 * of one type, so that a single data-driven test can cover all the listed types; each data row
 * names its reader, its JSON text and the expected answer. A last test applies the same strictness
 * to record::readList, where one bad element must refuse the whole list.
 */
#include "core/helpers/json.h"
#include "core/models/customer/aade_info_model.h"
#include "core/models/customer/customer_order_model.h"
#include "core/models/order/order_model.h"
#include "core/models/order/order_price_response.h"
#include "core/models/payment/past_receipts_model.h"
#include "core/models/payment/receipt_details_model.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/revenue_by_user_model.h"
#include "core/models/tables/table_category_model.h"

#include <QTest>

#include <functional>
#include <map>

namespace {

// Reduces a typed read to yes or no, which gives each record type the same signature and lets them
// share one map.
template <class R>
bool reads(const Json &value)
{
    return R::fromJson(value).has_value();
}

// The keys must match the record column of the data rows. at() throws std::out_of_range for an
// unknown name, so a new record type needs an entry here before a row can use it.
const std::map<QString, std::function<bool(const Json &)>> readers = {
    {"order", reads<OrderModel>},
    {"line", reads<OrderProductModel>},
    {"pricing", reads<OrderPriceResponseModel>},
    {"category", reads<ProductCategoryModel>},
    {"product", reads<CatalogueProductModel>},
    {"table", reads<TableModel>},
    {"tableCategory", reads<TableCategoryModel>},
    {"customer", reads<CustomerModel>},
    {"customerOrder", reads<CustomerOrderModel>},
    {"aade", reads<AadeInfoModel>},
    {"pastReceipt", reads<PastReceiptModel>},
    {"receipt", reads<ReceiptDetailsModel>},
    {"revenue", reads<RevenueByUserModel>},
};

} // namespace

// A value of another JSON type under a key a record reads fails the read of the whole record,
// however deep it sits; keys the record does not read are never looked at.
class TestMalformedRecords : public QObject {
    Q_OBJECT

private slots:
    void wrongTypesFailTheWholeRead_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");

        // The stored types must match the declared columns. Qt Test stores a plain const char * as
        // a QString, so the JSON text is turned into a QByteArray explicitly.
        auto row = [](const char *name, const char *record, const char *json, bool readable) {
            QTest::newRow(name) << QString::fromLatin1(record) << QByteArray(json) << readable;
        };
        row("order: not an object", "order", "[]", false);
        row("order: text for money", "order", R"({"TotalPrice":"12"})", false);
        // A real is refused for an integer field even when it has no fraction: 1.0 is not taken as
        // 1. The other direction is allowed, since money fields accept integers.
        row("order: real under an integer", "order", R"({"OrderStatus":1.0})", false);
        row("order: text flag", "order", R"({"Offline":"false"})", false);
        row("order: object for a list", "order", R"({"OrderProducts":{}})", false);
        row("order: user as text", "order", R"({"User":"u1"})", false);
        row("order: user id as number", "order", R"({"User":{"Id":7}})", false);
        // Null may stand for a missing value under a key, as in the null name row below, but not
        // for a record inside a list.
        row("order: null payment", "order", R"({"PaymentTypeHistories":[null]})", false);
        row("order: text amount in a payment", "order", R"({"PaymentTypeHistories":[{"Amount":"4"}]})", false);
        row("order: malformed line", "order", R"({"OrderProducts":[{"Quantity":"2"}]})", false);
        row("order: malformed customer", "order", R"({"Customer":{"IsCompany":"true"}})", false);
        row("order: guests as a real", "order", R"({"DineInData":{"NumberOfPersons":4.5}})", false);
        row("order: delivery address status text", "order", R"({"DeliveryData":{"DeliveryInformation":{"ResultStatus":"1"}}})", false);
        // These spellings are produced by toJson but are not the ones fromJson looks up, so even
        // wrong types under them leave the order readable.
        row("order: written-only key forms are not read", "order",
            R"({"paymentTypeHistories":"x","DTtInitial":5,"Other":[1]})", true);
        row("line: text weight", "line", R"({"Weight":"0.3"})", false);
        row("line: number in a text entry", "line", R"({"OrderTypeName":[{"Text":1}]})", false);
        row("line: array for a record", "line", R"({"TotalProductVat":[]})", false);
        row("line: real modifier discount", "line", R"({"OrderProductModifiers":[{"TotalDiscountAmount":1.5}]})", false);
        row("line: number tag", "line", R"({"TagText":5})", false);
        // 99999999999 is above 2147483647, the largest 32-bit integer; the record must be refused,
        // not read with a wrapped quantity.
        row("line: integer overflow", "line", R"({"Quantity":99999999999})", false);
        row("line: course as text", "line", R"({"DineInOrderProductData":{"PlateOrder":"1"}})", false);
        row("line: written-only date key", "line", R"({"DtInitial":5})", true);
        row("pricing: text total", "pricing", R"({"TotalPrice":"9"})", false);
        row("pricing: number error", "pricing", R"({"error":5})", false);
        row("category: object for products", "category", R"({"Products":{}})", false);
        row("category: number size", "category", R"({"Products":[{"Sizes":[1]}]})", false);
        row("product: text size price", "product", R"({"Sizes":[{"Price":"7"}]})", false);
        // Flags and numbers are not interchangeable in either direction: true is no price, and in
        // the next row 0 is no flag.
        row("product: flag modifier price", "product", R"({"Modifiers":[{"Price":true}]})", false);
        row("product: number qualifier flag", "product", R"({"Qualifiers":[{"Deleted":0}]})", false);
        row("product: text flag", "product", R"({"HasWeight":"no"})", false);
        row("table: number tag", "table", R"({"TagTexts":[1]})", false);
        row("table: text status", "table", R"({"TableStatus":"1"})", false);
        row("table: text total", "table", R"({"OnGoingOrderTotal":"12"})", false);
        row("table: array order", "table", R"({"DineInOrder":[]})", false);
        // The failure climbs two levels: a text amount refuses the order, and the refused order
        // refuses the table that holds it.
        row("table: malformed order", "table", R"({"DineInOrder":{"RemainingPrice":"8"}})", false);
        row("tableCategory: malformed table", "tableCategory", R"({"Tables":[{"Id":1}]})", false);
        row("customer: null name reads as empty", "customer", R"({"FirstName":null})", true);
        row("customer: text latitude", "customer", R"({"CustomerAddresses":[{"Latitude":"38"}]})", false);
        row("customer: object for addresses", "customer", R"({"CustomerAddresses":{}})", false);
        row("customer: text invoice address", "customer", R"({"CustomerInvoiceInfo":{"Address":"x"}})", false);
        row("customerOrder: text customer", "customerOrder", R"({"Customer":"x"})", false);
        row("customerOrder: real visits", "customerOrder", R"({"NumberOfVisits":2.0})", false);
        row("aade: text zip code", "aade", R"({"ZipCode":"10431"})", false);
        row("pastReceipt: text flag", "pastReceipt", R"({"Canceled":"false"})", false);
        row("pastReceipt: real number", "pastReceipt", R"({"ReceiptNumber":1.5})", false);
        row("receipt: text order", "receipt", R"({"Order":"x"})", false);
        row("receipt: object vats", "receipt", R"({"Vats":{}})", false);
        // The values have four different wrong-looking types, yet the receipt reads, because none
        // of these keys is looked up.
        row("receipt: unused keys of any type", "receipt",
            R"({"Discount":[],"TipAmount":"x","IsCardPayment":1,"customerNotes":{},"BankId":"b"})", true);
        row("revenue: text amount", "revenue", R"({"CardAmount":"1"})", false);
        row("revenue: written name form is not read", "revenue", R"({"FirstName":5})", true);
    }

    void wrongTypesFailTheWholeRead()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        const auto value = json::parse(json);
        // Makes sure the fixture is valid JSON first, so that a false from the reader means a
        // refused record and not a mistyped text.
        QVERIFY(value);
        QCOMPARE(readers.at(record)(*value), readable);
    }

    void oneMalformedElementFailsTheList()
    {
        // The first category is well formed; the second has a flag as its table status. The next
        // check reads the first one alone, which shows that the second is what fails the list.
        const auto plan = json::parse(R"([{"Id":"c1","Tables":[{"Id":"t1"}]},{"Id":"c2","Tables":[{"TableStatus":true}]}])");
        QVERIFY(!record::readList<TableCategoryModel>(*plan));
        QCOMPARE(record::readList<TableCategoryModel>(Json::array({(*plan)[0]}))->size(), 1u);
    }
};

// The test needs no GUI, so this main() creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestMalformedRecords)
#include "tst_malformed_records.moc"
