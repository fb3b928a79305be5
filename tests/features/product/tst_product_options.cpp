// What the product screen's option controls show and start from: the chosen-modifier chip's
// price, the qualifiers offered, the order type and course a line starts with, the quantity typed.
#include "core/helpers/json.h"
#include "features/product/viewmodel/product_options_rules.h"

#include <QTest>

namespace {

// The result of fromJson is dereferenced without a test, so the JSON of a row has to be one the
// model accepts.
OrderProductModifiersModel modifier(const char *json) { return *OrderProductModifiersModel::fromJson(Json::parse(json)); }

InitialDataModel initialData(const char *json) { return *InitialDataModel::fromJson(Json::parse(json)); }

} // namespace

class TestProductOptions : public QObject {
    Q_OBJECT

private slots:
    void chipPrice_data()
    {
        QTest::addColumn<QString>("json");
        // A variant rather than an int, because an invalid one stands for "no price shown", which
        // a plain 0 would blur.
        QTest::addColumn<QVariant>("cents");
        QTest::newRow("qualified, factor 1.5") << R"({"FinalPrice":2.0,"Quantity":1,"QualifierPriceFactor":1.5})" << QVariant(300);
        // Worked out in doubles, 0.7 times 3 falls just short of 2.1, so cutting off the fraction
        // of a cent would show 209 instead of 210.
        QTest::newRow("three of them") << R"({"FinalPrice":0.7,"Quantity":3})" << QVariant(210);
        QTest::newRow("factor absent counts as 1") << R"({"FinalPrice":2.0,"Quantity":2})" << QVariant(400);
        QTest::newRow("factor 0 counts as 1") << R"({"FinalPrice":2.0,"Quantity":1,"QualifierPriceFactor":0.0})" << QVariant(200);
        // 0.25 times 0.5 is 0.125, exact in binary, so this is a true tie at 12.5 cents. It has to
        // go up to 13, where rounding halves to even would give 12.
        QTest::newRow("half, rounded to the cent") << R"({"FinalPrice":0.25,"Quantity":1,"QualifierPriceFactor":0.5})" << QVariant(13);
        // A price of 0 gives no chip price, not 0 cents: the same result as when the price is
        // absent.
        QTest::newRow("price 0") << R"({"FinalPrice":0.0,"Quantity":1})" << QVariant();
        QTest::newRow("no price") << R"({"Quantity":1})" << QVariant();
    }

    void chipPrice()
    {
        QFETCH(QString, json);
        QFETCH(QVariant, cents);
        const auto price = product_options::chipPrice(modifier(json.toUtf8().constData()));
        QCOMPARE(price ? QVariant(int(price->cents())) : QVariant(), cents);
    }

    void onlyLiveQualifiersAreOffered()
    {
        // Only an explicit flag takes a qualifier off the list: "plain" has neither Deleted nor
        // Active and stays. The order of the catalogue is kept.
        const auto product = *CatalogueProductModel::fromJson(Json::parse(R"({"Qualifiers":[
            {"Id":"plain"},{"Id":"deleted","Deleted":true},{"Id":"inactive","Active":false},
            {"Id":"active","Active":true,"Deleted":false}]})"));
        QStringList ids;
        for (const auto &qualifier : product_options::offeredQualifiers(product))
            ids.append(*qualifier.id);
        QCOMPARE(ids, QStringList({"plain", "active"}));
    }

    void startingOrderType_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariant>("lineType");
        // Position in the OrderTypes list used by the test: ot-a is 0, ot-b is 1, ot-c is 2.
        QTest::addColumn<int>("index");
        // Origins: takeaway (1) defaults to the second type, dine-in (2) to the third.
        QTest::newRow("takeaway, new line") << "Takeaway" << QVariant() << 1;
        QTest::newRow("delivery counts as takeaway") << "Delivery" << QVariant() << 1;
        QTest::newRow("dine-in, new line") << "dineIn" << QVariant() << 2;
        QTest::newRow("-1 is a new line") << "dineIn" << QVariant("-1") << 2;
        QTest::newRow("the line's own type") << "dineIn" << QVariant("ot-a") << 0;
        // An unknown type does not fall back to the dine-in default at index 2, as a missing one
        // does; the first type in the list is taken.
        QTest::newRow("a type the branch lacks") << "dineIn" << QVariant("gone") << 0;
    }

    void startingOrderType()
    {
        QFETCH(QString, mode);
        QFETCH(QVariant, lineType);
        QFETCH(int, index);
        const auto data = initialData(R"({"OrderTypes":[{"Id":"ot-a"},{"Id":"ot-b"},{"Id":"ot-c"}],
            "OrderOrigins":[{"Value":1,"DefaultOrderTypeId":"ot-b"},{"Value":2,"DefaultOrderTypeId":"ot-c"}]})");
        const auto line = lineType.isValid() ? std::optional(lineType.toString()) : std::nullopt;
        QCOMPARE(product_options::startingOrderType(*data.orderTypes, line, product_options::defaultOrderTypeId(&data, mode)), index);
    }

    void defaultOrderTypeWithoutOrigins()
    {
        // No data, and data without origins, both give an id that is present but empty. Origins
        // that lack an entry for the mode give no id at all, so the two cases stay distinct.
        QCOMPARE(product_options::defaultOrderTypeId(nullptr, QStringLiteral("dineIn")), QString());
        const auto noOrigins = initialData(R"({"OrderTypes":[{"Id":"a"}]})");
        QCOMPARE(product_options::defaultOrderTypeId(&noOrigins, QStringLiteral("dineIn")), QString());
        const auto onlyTakeaway = initialData(R"({"OrderOrigins":[{"Value":1,"DefaultOrderTypeId":"t"}]})");
        QCOMPARE(product_options::defaultOrderTypeId(&onlyTakeaway, QStringLiteral("dineIn")), std::nullopt);
        QCOMPARE(product_options::startingOrderType({}, std::nullopt, QString()), -1);
    }

    void startingPlateOrder()
    {
        const auto data = initialData(R"({"PlateOrders":[{"Value":1},{"Value":2},{"Value":3}]})");
        // The argument is a course's Value and the result its position, so course 3 of 1, 2, 3
        // gives 2.
        QCOMPARE(product_options::startingPlateOrder(*data.plateOrders, 3), 2);
        QCOMPARE(product_options::startingPlateOrder(*data.plateOrders, std::nullopt), 0);
        // A line without a course is given 0, which this branch has not: the first course.
        QCOMPARE(product_options::startingPlateOrder(*data.plateOrders, 0), 0);
        QCOMPARE(product_options::startingPlateOrder({}, 1), -1);
    }

    void quantityFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quantity");
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("negative") << "-5" << 1;
        // The text has to be a number as a whole; the leading 2 is not picked out. Like empty, 0
        // and negative text, it ends at 1.
        QTest::newRow("not a number") << "2a" << 1;
    }

    void quantityFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, quantity);
        QCOMPARE(product_options::quantityFromText(text), quantity);
    }
};

QTEST_GUILESS_MAIN(TestProductOptions)

#include "tst_product_options.moc"
