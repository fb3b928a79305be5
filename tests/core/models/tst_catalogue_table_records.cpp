/*
 * Checks how catalogue and table records are read from JSON and written back, by passing small
 * texts through fromJson and comparing fields and dumped toJson bytes. Fixtures that must be
 * readable go through read(); the lenient date cases call fromJson directly, because a refused
 * record is one of their expected results. The byte comparisons pin key order, number form and the
 * difference between a null key and a left-out one. The tests share no state and can run in any
 * order.
 */
#include "core/helpers/json.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/tables/table_category_model.h"

#include <QTest>
#include <QTimeZone>

namespace {

Json parse(const char *text) { return Json::parse(text); }
QByteArray dump(const Json &value) { return json::dump(value); }

// Ends the whole test program if the record is refused: qFatal aborts, so the dereference after it
// is reached only with a value held. Where a refusal is the expected result, call fromJson itself.
template <class R>
R read(const char *text)
{
    auto value = R::fromJson(parse(text));
    if (!value)
        qFatal("fixture does not read: %s", text);
    return *value;
}

} // namespace

class TestCatalogueTableRecords : public QObject {
    Q_OBJECT

private slots:
    void productWithOnlyAnId()
    {
        const auto product = read<CatalogueProductModel>(R"({"Id":"p1"})");
        // Single values that are not held are written as null, but the absent sizes, modifiers and
        // qualifiers leave no key at all.
        QCOMPARE(dump(product.toJson()),
                 QByteArray(R"({"Id":"p1","ProductCategoryId":null,"DefaultPlateOrderId":null,"SortOrder":null,)"
                            R"("Icon":null,"Color":null,"ProductCategoryColor":null,"HasModifiers":null,"HasWeight":null})"));
    }

    void catalogueReadsNestedListsInOrder()
    {
        const auto category = read<ProductCategoryModel>(R"({"Id":"c1","Color":"4CAF50","SortOrder":2,
            "Text":[{"Language":2,"Text":"Καφέδες"}],
            "Products":[{"Id":"p2","HasModifiers":true,"HasWeight":false,
                         "Sizes":[{"ProductSizeId":"s1","Price":7,"SizeText":[{"Text":"Kilo","Abbreviation":"kg"}],"IsWeight":true},
                                  {"ProductSizeId":"s2","Price":0}],
                         "Modifiers":[{"Id":"m1","Price":0.5},{"Id":"m2"}],
                         "Qualifiers":[{"Id":"q1","PriceFactor":2},{"Id":"q2"}]},
                        {"Id":"p1"}]})");
        QCOMPARE(category.products->size(), 2u);
        const auto &product = category.products->front();
        QCOMPARE(product.id, QStringLiteral("p2"));  // never sorted
        QCOMPARE(product.sizes->at(0).price, 7.0);
        QCOMPARE(product.sizes->at(0).sizeText->front().abbreviation, QStringLiteral("kg"));
        // A size price sent as 0 is held as 0.0, while a size without a price holds nothing.
        // Modifiers and qualifiers differ: m2 and q2 send no number and still read as 0.0.
        QCOMPARE(product.sizes->at(1).price, 0.0);
        QCOMPARE(product.modifiers->at(1).price, 0.0);
        QCOMPARE(product.qualifiers->at(0).priceFactor, 2.0);
        QCOMPARE(product.qualifiers->at(1).priceFactor, 0.0);
        // What is written reads back as the same map.
        QCOMPARE(dump(ProductCategoryModel::fromJson(category.toJson())->toJson()), dump(category.toJson()));
    }

    void catalogueValueCases()
    {
        const auto noPrice = read<SizeModel>(R"({"ProductSizeId":"s1"})");
        QVERIFY(!noPrice.price);
        QCOMPARE(dump(noPrice.toJson()),
                 QByteArray(R"({"ProductSizeId":"s1","Price":null,"SizeIcon":null,"IsWeight":null,"SizeColor":null})"));

        // The missing modifier price is written as 0.0 where the size above writes null, so
        // reading and writing turns an absent price into a real zero here.
        QCOMPARE(dump(read<ModifiersModel>(R"({"Id":"m1"})").toJson()),
                 QByteArray(R"({"Id":"m1","Price":0.0,"Icon":null,"Color":null,"SortOrder":null})"));
        QCOMPARE(dump(read<QualifiersModel>("{}").toJson()),
                 QByteArray(R"({"Id":null,"PriceFactor":0.0,"Deleted":null,"Active":null})"));

        QVERIFY(!read<ProductCategoryModel>(R"({"Id":"c"})").products);
        // An empty list stays apart from an absent one: it is held, and written as [].
        const auto emptyCategory = read<ProductCategoryModel>(R"({"Products":[]})");
        QVERIFY(emptyCategory.products && emptyCategory.products->empty());
        QCOMPARE(dump(emptyCategory.toJson()),
                 QByteArray(R"({"Id":null,"Color":null,"SortOrder":null,"Products":[]})"));
    }

    void tableWritesInTheWireOrder()
    {
        // The input keys stand in another order than the expected bytes, so the comparison shows
        // that toJson sets the order, not the input.
        const auto table = read<TableModel>(R"({"Id":"t1","TableCategoryId":"c1","TableStatus":2,"Color":"FFFFFF",
            "Text":[{"Language":1,"Text":"T1"}],"TagTexts":["vip"],"OrderTypeIds":["ot1","ot2"],
            "DTStampOrderCreated":"2025-03-05T14:07:12.1234567","DTStampOrderUpdated":"2025-03-05T12:00:00Z",
            "NumberOfPersons":4,"OnGoingOrderTotal":12,"TempText":"Anna",
            "DineInOrder":{"Id":"o1","DineInData":{"TableId":"t1"}}})");
        QCOMPARE(table.onGoingOrderTotal, 12.0);
        QCOMPARE(table.dtStampOrderCreated->date(), QDate(2025, 3, 5));
        // Seven fraction digits come down to milliseconds: .1234567 is held as 123 ms and written
        // as .123.
        QCOMPARE(table.dtStampOrderCreated->time(), QTime(14, 7, 12, 123));
        // The trailing Z makes this time UTC and it is written back with a Z; the time above has
        // no zone mark and gets none.
        QCOMPARE(table.dtStampOrderUpdated->timeSpec(), Qt::UTC);
        QCOMPARE(table.dineInOrder->dineInData->tableId, QStringLiteral("t1"));
        QCOMPARE(dump(table.toJson()),
                 QByteArray(R"({"Id":"t1","TableCategoryId":"c1","TableCategoryName":null,"TableStatus":2,"Color":"FFFFFF",)"
                            R"("SortOrder":null,"Text":[{"Id":null,"Language":1,"Text":"T1","Abbreviation":"",)"
                            R"("ShortDescription":"","LongDescription":"","Title":"","Allergens":"","MayContain":""}],)"
                            R"("TagTexts":["vip"],"DTStampOrderCreated":"2025-03-05T14:07:12.123",)"
                            R"("DTStampOrderUpdated":"2025-03-05T12:00:00.000Z","TableOrderTypeId":null,"NumberOfPersons":4,)"
                            R"("OrderTypeIds":["ot1","ot2"],"TempText":"Anna","OnGoingOrderTotal":12.0,)"
                            R"("DineInOrder":{"Id":"o1","Offline":null,"Language":null,"TotalPrice":0.0,)"
                            R"("unsentProductTotal":0.0,"TotalPriceBeforeDiscounts":0.0,"NetPrice":0.0,)"
                            R"("DiscountPercentage":"0.0","TotalDiscountAmount":0.0,"DineInData":{"TableId":"t1"},)"
                            R"("paymentTypeHistories":[],"HasTotalOrderDiscount":false,"IsPercentageDiscount":false,)"
                            R"("RemainingPrice":0.0,"PaidAmount":0.0}})"));
        QVERIFY(TableModel::fromJson(table.toJson())->dtStampOrderCreated == table.dtStampOrderCreated);
    }

    // A date-time text that does not parse is no error: the table simply shows no elapsed time.
    void orderTimesReadLeniently_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("reads");
        // A refused record and a missing time are separate results: text that is no date gives a
        // table without a time, while a number or an object refuses the table.
        QTest::addColumn<bool>("hasTime");
        QTest::newRow("local time") << QByteArray(R"("2025-03-05T14:07:00")") << true << true;
        QTest::newRow("offset") << QByteArray(R"("2025-03-05T14:07:00+02:00")") << true << true;
        QTest::newRow("not a date") << QByteArray(R"("soon")") << true << false;
        QTest::newRow("empty text") << QByteArray(R"("")") << true << false;
        QTest::newRow("month 13") << QByteArray(R"("2025-13-05T14:07:00")") << true << false;
        QTest::newRow("null") << QByteArray("null") << true << false;
        QTest::newRow("a number") << QByteArray("20250305") << false << false;
        QTest::newRow("an object") << QByteArray(R"({"date":"2025-03-05"})") << false << false;
    }

    void orderTimesReadLeniently()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, reads);
        QFETCH(bool, hasTime);
        // The input is spliced in as raw JSON, which is why the text rows carry their own quotes
        // and the null row has none.
        const QByteArray object = R"({"DTStampOrderCreated":)" + input + "}";
        const auto table = TableModel::fromJson(parse(object.constData()));
        QCOMPARE(table.has_value(), reads);
        if (table) {
            QCOMPARE(table->dtStampOrderCreated.has_value(), hasTime);
            QCOMPARE(table->toJson()["DTStampOrderCreated"].is_null(), !hasTime);
        }
    }

    void tableValueCases()
    {
        // An absent, a null and a zero total all read as 0.0 and cannot be told apart afterwards.
        for (const char *total : {R"({})", R"({"OnGoingOrderTotal":null})", R"({"OnGoingOrderTotal":0})"})
            QCOMPARE(read<TableModel>(total).onGoingOrderTotal, 0.0);

        QVERIFY(read<TableModel>(R"({"TableStatus":1})").isFree());
        QVERIFY(!read<TableModel>(R"({"TableStatus":2})").isFree());
        // A table without a status does not count as free.
        QVERIFY(!read<TableModel>("{}").isFree());

        QVERIFY(!read<TableModel>("{}").orderTypeIds);
        const auto noTypes = read<TableModel>(R"({"OrderTypeIds":[],"TagTexts":null})");
        QVERIFY(noTypes.orderTypeIds && noTypes.orderTypeIds->isEmpty());
        QVERIFY(!noTypes.tagTexts);

        QVERIFY(!read<TableCategoryModel>("{}").tables);
        const auto category = read<TableCategoryModel>(R"({"Tables":[],"Id":"c1","SortOrder":1})");
        QVERIFY(category.tables && category.tables->empty());
        QCOMPARE(dump(category.toJson()), QByteArray(R"({"Id":"c1","Tables":[],"Color":null,"SortOrder":1})"));
    }
};

// Supplies a main() with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalogueTableRecords)
#include "tst_catalogue_table_records.moc"
