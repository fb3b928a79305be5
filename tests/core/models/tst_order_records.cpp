/*
 * Checks how orders, their lines and the smaller records inside them are read, written and copied.
 * Three origins are compared: records read from empty objects, which take read defaults; orders
 * built in code, which hold only what was set; and a full back-end order. The written form differs
 * from the read form in some key spellings and leaves some values out, so roundTripCopy does not
 * return an identical order, and the tests spell out which fields change. newLine() and the
 * back-end fixture supply the inputs for these comparisons.
 */
#include "core/helpers/json.h"
#include "core/models/order/order_model.h"
#include "core/models/order/order_price_response.h"

#include <QTest>

namespace {

Json parse(const char *text) { return Json::parse(text); }
QByteArray dump(const Json &value) { return json::dump(value); }

// For fixtures that must be accepted: a refusal aborts the program through qFatal instead of
// failing one test.
template <class R>
R read(const char *text)
{
    auto value = R::fromJson(parse(text));
    if (!value)
        qFatal("fixture does not read: %s", text);
    return *value;
}

// A line as the order store builds one for a product.
OrderProductModel newLine()
{
    // Prices, tag text, weight and modifiers stay unset, which lets the tests tell a value that
    // was never given from a default filled in by reading.
    OrderProductModel line;
    line.productSizeId = QStringLiteral("s1");
    line.productId = QStringLiteral("p1");
    line.cartId = QStringLiteral("c1");
    line.orderProductStatus = order_product_status::newLine;
    line.quantity = 1;
    line.orderTypeId = QStringLiteral("t1");
    line.dtInitial = QStringLiteral("2025-03-05T14:07:00.000");
    line.dineInOrderProductData = DineInOrderProductDataModel{.plateOrder = 1};
    return line;
}

// A localized text is written with "" for a text it does not hold, and "" reads back as "".
void blankAbsentTexts(TextList &texts)
{
    // Changes the list in place, so callers pass a copy of the expected texts and not the record
    // under test.
    for (auto &entry : texts) {
        for (auto *text : {&entry.text, &entry.abbreviation, &entry.shortDescription, &entry.longDescription,
                           &entry.title, &entry.allergens, &entry.mayContain}) {
            // Only texts that are not held are filled, and text that is present stays as it is. A
            // null QString compares equal to "", so this matches what the read gives.
            if (!*text)
                *text = QString();
        }
    }
}

// An order as the back end sends it, with every key that is written in another form.
const char *const backEndOrder = R"({
    "Id": "o1", "Offline": false, "OrderOrigin": 2, "OrderStatus": 1, "Language": 2,
    "DTInitial": "2025-03-05T14:00:00", "DTStamp": "2025-03-05T14:10:00", "MachineId": "m1",
    "User": {"Id": "u1", "Name": "Anna"}, "Comments": "window", "PaymentType": 1,
    "TotalPrice": 12, "TotalPriceBeforeDiscounts": 14.5, "NetPrice": 10.2, "CalculatedPrice": 12,
    "RemainingPrice": 8, "PaidAmount": 4, "VatCategories": [{"Percentage": "13", "TotalVatAmount": 1.5}],
    "TotalDiscountAmount": 2.5, "TotalDiscountPercentage": "0%", "DiscountPercentage": "10",
    "HasTotalOrderDiscount": true, "IsPercentageDiscount": false,
    "DineInData": {"TableId": "t7", "NumberOfPersons": 4, "PlateOrderNumber": 2,
                   "PaymentTypeHistories": [{"PaymentTypeId": "cash", "Amount": 4}]},
    "TakeAwayData": {"OnHold": false, "CallName": "Maria"},
    "TabData": {"TabOrderName": "bar"},
    "DeliveryData": {"DTAssign": "yesterday", "DeliveryInformation": {"City": "Athens"}},
    "OrderProducts": [{
        "Id": "l1", "ProductSizeId": "s1", "ProductId": "p1", "CartId": "c1", "OrderProductStatus": 3,
        "Quantity": 2, "Weight": 0, "OrderTypeId": "t1", "DTInitial": "2025-03-05T14:01:00",
        "TagText": "no ice", "TotalProductsPrice": 8, "MainModifiersPrice": 0.5,
        "TotalProductVat": {"Percentage": "24", "TotalVatAmount": 1},
        "OrderTypeName": [{"Language": 1, "Text": "Bar"}, {"Language": 2, "Text": "Μπαρ"}],
        "OrderProductModifiers": [{"ModifierId": "m1", "Quantity": 1, "QualifierId": "",
                                   "FinalPrice": 0.5, "QualifierText": []}]}],
    "CustomerId": "c9", "Customer": {"Id": "c9", "FirstName": "Nikos"},
    "PaymentTypeHistories": [{"PaymentTypeId": "card", "Amount": 4, "DTStamp": "2025-03-05T14:05:00"}],
    "unsentProductTotal": 0, "paymentTypeID": "cash", "Unused": {"any": ["thing"]}
})";

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data is not a test itself but fills
// the rows for the slot of the same name.
class TestOrderRecords : public QObject {
    Q_OBJECT

private slots:
    void emptyObjectsWriteTheirDefaults_data()
    {
        // The record column only selects a branch in the test below. A new row needs its own
        // branch there, because an unknown name falls through to the pricing record.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("written");
        // The amounts appear as 0.0 because reading fills them in. An order built in code without
        // amounts leaves most of these keys out, as storeBuiltOrderWritesOnlyWhatItHolds shows.
        QTest::newRow("order") << "order"
                               << QByteArray(R"({"Offline":null,"Language":null,"TotalPrice":0.0,"unsentProductTotal":0.0,)"
                                             R"("TotalPriceBeforeDiscounts":0.0,"NetPrice":0.0,"DiscountPercentage":"0.0",)"
                                             R"("TotalDiscountAmount":0.0,"paymentTypeHistories":[],"HasTotalOrderDiscount":false,)"
                                             R"("IsPercentageDiscount":false,"RemainingPrice":0.0,"PaidAmount":0.0})");
        // The line date, quantity, weight and modifiers have no read default and therefore no key,
        // while the missing ids are written as null.
        QTest::newRow("line") << "line"
                              << QByteArray(R"({"ProductSizeId":null,"ProductId":null,"CartId":null,"tmpPrice":0.0,)"
                                            R"("TempCartId":null,"OrderTypeId":null,"TagText":"","TotalProductsPrice":0.0,)"
                                            R"("FinalProductPriceBeforeDiscount":0.0,"TotalProductsPriceBeforeDiscount":0.0,)"
                                            R"("FinalProductPrice":0.0,"FinalModifiersPrice":0.0,"MainProductPrice":0.0,)"
                                            R"("TotalOrderDiscountAmount":0.0,"IndividualDiscountAmount":0.0})");
        QTest::newRow("modifier") << "modifier"
                                  << QByteArray(R"({"ModifierId":null,"Quantity":null,"NetPrice":0.0,"MainPrice":0.0,)"
                                                R"("FinalPrice":0.0,"TotalPrice":0.0,"QualifierPriceFactor":0.0})");
        QTest::newRow("dine-in data") << "dineIn" << QByteArray(R"({"TableId":null})");
        // Takeaway data, delivery data and the course record write an empty object when nothing is
        // held, unlike tab data, which writes its missing values as null.
        QTest::newRow("takeaway data") << "takeAway" << QByteArray("{}");
        QTest::newRow("tab data") << "tab" << QByteArray(R"({"TabOrderName":null,"OrderNumber":null,"DailyOrderNumber":null})");
        QTest::newRow("delivery data") << "delivery" << QByteArray("{}");
        QTest::newRow("delivery information")
            << "deliveryInformation"
            << QByteArray(R"({"Id":null,"StreetAndNumber":null,"ZipCode":null,"City":null,"CountryId":null,)"
                          R"("AddressPhone":null,"Floor":null,"Bell":null,"AddressNotes":null,"DeliveryNotes":null,)"
                          R"("ResultNotes":null,"ResultStatus":null})");
        QTest::newRow("payment") << "payment"
                                 << QByteArray(R"({"PaymentTypeId":null,"PaymentV3Id":null,"PaymentTypeText":null,)"
                                               R"("Amount":0.0,"TipAmount":0.0,"IsCancelled":null,"IsPartialPayment":null})");
        QTest::newRow("vat") << "vat" << QByteArray(R"({"Percentage":null,"TotalVatAmount":0.0})");
        QTest::newRow("course") << "course" << QByteArray("{}");
        QTest::newRow("pricing") << "pricing"
                                 << QByteArray(R"({"TotalPrice":0.0,"TotalDiscountPercentage":0.0,"TotalDiscountAmount":0.0,)"
                                               R"("RemainingPrice":0.0,"PaidAmount":0.0})");
    }

    void emptyObjectsWriteTheirDefaults()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, written);
        // The input is an empty object and not null: each record is present but has no keys, so
        // whatever is written comes from defaults alone.
        const Json empty = Json::object();
        Json out;
        if (record == u"order")
            out = OrderModel::fromJson(empty)->toJson();
        else if (record == u"line")
            out = OrderProductModel::fromJson(empty)->toJson();
        else if (record == u"modifier")
            out = OrderProductModifiersModel::fromJson(empty)->toJson();
        else if (record == u"dineIn")
            out = DineInDataModel::fromJson(empty)->toJson();
        else if (record == u"takeAway")
            out = TakeAwayDataModel::fromJson(empty)->toJson();
        else if (record == u"tab")
            out = TabDataModel::fromJson(empty)->toJson();
        else if (record == u"delivery")
            out = DeliveryDataModel::fromJson(empty)->toJson();
        else if (record == u"deliveryInformation")
            out = DeliveryInformationModel::fromJson(empty)->toJson();
        else if (record == u"payment")
            out = PaymentHistoryModel::fromJson(empty)->toJson();
        else if (record == u"vat")
            out = VatCategoriesModel::fromJson(empty)->toJson();
        else if (record == u"course")
            out = DineInOrderProductDataModel::fromJson(empty)->toJson();
        else
            out = OrderPriceResponseModel::fromJson(empty)->toJson();
        QCOMPARE(dump(out), written);
    }

    void emptyOrderHoldsItsReadDefaults()
    {
        const auto order = read<OrderModel>("{}");
        QCOMPARE(order.totalPrice, 0.0);
        QCOMPARE(order.remainingPrice, 0.0);
        // This default is text, not a number, and it is "0.0" rather than "0" or "0%".
        QCOMPARE(order.discountPercentage, QStringLiteral("0.0"));
        QCOMPARE(order.hasTotalOrderDiscount, false);
        // The calculated price gets no default although it is an amount like the total price, so
        // code can still see that none was sent. The lists stay absent too, not empty.
        QVERIFY(!order.calculatedPrice && !order.orderProducts && !order.paymentTypeHistories && !order.offline);

        const auto line = read<OrderProductModel>("{}");
        QCOMPARE(line.tagText, QString());
        QCOMPARE(line.tmpPrice, 0.0);
        // Among the line's amounts, the main modifiers price stays unset when it is missing, while
        // tmpPrice above becomes 0.0.
        QVERIFY(!line.mainModifiersPrice && !line.weight && !line.orderProductModifiers);
    }

    void storeBuiltOrderWritesOnlyWhatItHolds()
    {
        // Built without fromJson, so no read defaults apply and the totals are not held.
        OrderModel order;
        order.offline = false;
        order.orderOrigin = order_origin::dineIn;
        order.orderStatus = order_status::open;
        order.language = 2;
        order.orderProducts = std::vector{newLine()};
        // Values that are not held are treated in three ways here: TotalPrice and NetPrice get no
        // key, DiscountPercentage and tmpPrice are written as null, and RemainingPrice and
        // PaidAmount are written as 0.0.
        QCOMPARE(dump(order.toJson()),
                 QByteArray(R"({"Offline":false,"OrderOrigin":2,"OrderStatus":1,"Language":2,"DiscountPercentage":null,)"
                            R"("OrderProducts":[{"ProductSizeId":"s1","ProductId":"p1","CartId":"c1","tmpPrice":null,)"
                            R"("TempCartId":null,"OrderProductStatus":0,"Quantity":1,"OrderTypeId":"t1",)"
                            R"("DtInitial":"2025-03-05T14:07:00.000","DineInOrderProductData":{"PlateOrder":1}}],)"
                            R"("paymentTypeHistories":[],"HasTotalOrderDiscount":false,"IsPercentageDiscount":false,)"
                            R"("RemainingPrice":0.0,"PaidAmount":0.0})"));
    }

    void backEndOrderReadsAndWritesInTheWireOrder()
    {
        const auto order = read<OrderModel>(backEndOrder);
        QCOMPARE(order.totalPrice, 12.0);
        QCOMPARE(order.calculatedPrice, 12.0);
        QCOMPARE(order.user->id, QStringLiteral("u1"));
        QCOMPARE(order.customer->firstName, QStringLiteral("Nikos"));
        QCOMPARE(order.dineInData->paymentTypeHistories->front().amount, 4.0);
        // A zero weight is held as 0.0 after the read; it is only the write that turns it into
        // null, as the line bytes below show.
        QCOMPARE(order.orderProducts->front().weight, 0.0);
        // An empty qualifier id is kept as received and is not treated as absent.
        QCOMPARE(order.orderProducts->front().orderProductModifiers->front().qualifierId, QStringLiteral(""));
        QCOMPARE(order.deliveryData->dtAssign, QStringLiteral("yesterday"));  // held as received

        // The keys are collected by walking the written object, so the list below checks both
        // which keys exist and the order they stand in.
        const Json written = order.toJson();
        QStringList keys;
        for (auto it = written.begin(); it != written.end(); ++it)
            keys << QString::fromStdString(it.key());
        // The fixture has paymentTypeID near its end, but it is written second. DTInitial comes
        // out as DTtInitial, PaymentTypeHistories as paymentTypeHistories, the "0%" total discount
        // is gone, and the key named Unused is not carried over.
        QCOMPARE(keys, QStringList({"Id", "paymentTypeID", "Offline", "OrderOrigin", "OrderStatus", "Language",
                                    "DTtInitial", "DTStamp", "MachineId", "User", "Comments", "PaymentType",
                                    "TotalPrice", "unsentProductTotal", "TotalPriceBeforeDiscounts", "NetPrice",
                                    "CalculatedPrice", "VatCategories", "DiscountPercentage", "TotalDiscountAmount",
                                    "DineInData", "TakeAwayData", "DeliveryData", "TabData", "OrderProducts",
                                    "CustomerId", "Customer", "paymentTypeHistories", "HasTotalOrderDiscount",
                                    "IsPercentageDiscount", "RemainingPrice", "PaidAmount"}));
        // The fixture also gives the user a name, but only the id is written.
        QCOMPARE(dump(written["User"]), QByteArray(R"({"Id":"u1"})"));
        QCOMPARE(dump(written["paymentTypeHistories"]),
                 QByteArray(R"([{"PaymentTypeId":"card","PaymentV3Id":null,"PaymentTypeText":null,"Amount":4.0,)"
                            R"("TipAmount":0.0,"IsCancelled":null,"IsPartialPayment":null,"DTStamp":"2025-03-05T14:05:00"}])"));
        // Shows the line's own changes: Weight 0 becomes null, DTInitial becomes DtInitial,
        // integer amounts such as 8 become 8.0, and the absent localized texts become "".
        QCOMPARE(dump(written["OrderProducts"][0]),
                 QByteArray(R"({"Id":"l1","ProductSizeId":"s1","ProductId":"p1","CartId":"c1","tmpPrice":0.0,)"
                            R"("TempCartId":null,"OrderProductStatus":3,"Quantity":2,"Weight":null,"OrderTypeId":"t1",)"
                            R"("OrderTypeName":[{"Id":null,"Language":1,"Text":"Bar","Abbreviation":"","ShortDescription":"",)"
                            R"("LongDescription":"","Title":"","Allergens":"","MayContain":""},{"Id":null,"Language":2,)"
                            R"("Text":"Μπαρ","Abbreviation":"","ShortDescription":"","LongDescription":"","Title":"",)"
                            R"("Allergens":"","MayContain":""}],"DtInitial":"2025-03-05T14:01:00","TagText":"no ice",)"
                            R"("TotalProductsPrice":8.0,"FinalProductPriceBeforeDiscount":0.0,)"
                            R"("TotalProductsPriceBeforeDiscount":0.0,"FinalProductPrice":0.0,"FinalModifiersPrice":0.0,)"
                            R"("MainProductPrice":0.0,"MainModifiersPrice":0.5,"TotalOrderDiscountAmount":0.0,)"
                            R"("IndividualDiscountAmount":0.0,"TotalProductVat":{"Percentage":"24","TotalVatAmount":1.0},)"
                            R"("OrderProductModifiers":[{"ModifierId":"m1","Quantity":1,"QualifierText":[],"NetPrice":0.0,)"
                            R"("MainPrice":0.0,"FinalPrice":0.5,"TotalPrice":0.0,"QualifierId":"","QualifierPriceFactor":0.0}]})"));
        // The assign time is passed on as the text that came in, even though "yesterday" is no
        // date, and the missing address parts are written as null.
        QCOMPARE(dump(written["DeliveryData"]),
                 QByteArray(R"({"DTAssign":"yesterday","DeliveryInformation":{"Id":null,"StreetAndNumber":null,)"
                            R"("ZipCode":null,"City":"Athens","CountryId":null,"AddressPhone":null,"Floor":null,"Bell":null,)"
                            R"("AddressNotes":null,"DeliveryNotes":null,"ResultNotes":null,"ResultStatus":null}})"));
    }

    // The copy the stores make loses exactly what its wire forms lose.
    void roundTripCopyOfABackEndOrder()
    {
        const auto order = read<OrderModel>(backEndOrder);
        // Starts from a full copy and then removes only what the trip through JSON loses. Any
        // further loss or gain makes the comparison fail.
        OrderModel expected = order;
        // Written as DTtInitial but read from DTInitial, so the copy finds no value under the key
        // it looks for.
        expected.dtInitial.reset();
        // The order's own payments are lost through the lower-case key. The payments inside the
        // dine-in data are not reset here and must survive the copy.
        expected.paymentTypeHistories.reset();
        expected.totalDiscountPercentage.reset();  // "0%"
        // Has to be a reference: the resets below must reach the line inside the expected order.
        auto &line = expected.orderProducts->front();
        line.dtInitial.reset();
        line.weight.reset();  // 0 is not a weight
        // The fixture's names hold only a language and a text. The write puts "" for the rest, so
        // the copy holds empty texts where the original held none.
        blankAbsentTexts(*line.orderTypeName);
        QVERIFY(roundTripCopy(order) == expected);
        // A second trip changes nothing more: all that can be lost is gone after the first copy.
        QVERIFY(roundTripCopy(expected) == expected);
    }

    void roundTripCopyOfAStoreBuiltOrder()
    {
        OrderModel order;
        order.offline = false;
        order.orderOrigin = order_origin::takeaway;
        // A percentage other than "0%" is written, so this one must still be there in the copy.
        order.totalDiscountPercentage = QStringLiteral("10%");
        auto line = newLine();
        line.weight = 0.35;
        OrderProductModifiersModel chosen;
        chosen.modifierId = QStringLiteral("m1");
        chosen.quantity = 1;
        line.orderProductModifiers = std::vector{chosen};
        order.orderProducts = std::vector{line};

        // Taken before the copy is made. The steps below add what reading fills in and remove what
        // the changed key spellings lose.
        OrderModel expected = order;
        // These amounts were never set, yet the copy holds 0.0 for them, because reading supplies
        // that default when the key is absent.
        for (auto *money : {&expected.totalPrice, &expected.totalPriceBeforeDiscounts, &expected.netPrice,
                            &expected.remainingPrice, &expected.paidAmount, &expected.totalDiscountAmount,
                            &expected.unsentProductTotal})
            *money = 0.0;
        expected.discountPercentage = QStringLiteral("0.0");
        expected.hasTotalOrderDiscount = false;
        expected.isPercentageDiscount = false;
        auto &copiedLine = expected.orderProducts->front();
        copiedLine.dtInitial.reset();
        // A line without a tag text comes back with an empty one; QString() and "" compare equal
        // here.
        copiedLine.tagText = QString();
        for (auto *money : {&copiedLine.totalProductsPrice, &copiedLine.finalProductPriceBeforeDiscount,
                            &copiedLine.totalProductsPriceBeforeDiscount, &copiedLine.finalProductPrice,
                            &copiedLine.finalModifiersPrice, &copiedLine.mainProductPrice,
                            &copiedLine.totalOrderDiscountAmount, &copiedLine.individualDiscountAmount,
                            &copiedLine.tmpPrice})
            *money = 0.0;
        // The chosen modifier's id and quantity survive, while its unset amounts turn into 0.0
        // like those of the line.
        auto &modifier = copiedLine.orderProductModifiers->front();
        for (auto *money : {&modifier.netPrice, &modifier.mainPrice, &modifier.finalPrice, &modifier.totalPrice,
                            &modifier.qualifierPriceFactor})
            *money = 0.0;

        const OrderModel copy = roundTripCopy(order);
        QVERIFY(copy == expected);
        // These two amounts have no read default, so they stay unset in the copy and are left out
        // of the loops above.
        QVERIFY(!copy.calculatedPrice && !copy.orderProducts->front().mainModifiersPrice);
        // The weight survives because it is above zero; a weight of 0 would come back as not held.
        QCOMPARE(copy.orderProducts->front().weight, 0.35);
        QCOMPARE(copy.totalDiscountPercentage, QStringLiteral("10%"));
    }

    void lineCopyKeepsItsOrderTypeNames()
    {
        // Language 2 stands before language 1, so a copy that sorted the names would be noticed by
        // the position checks below.
        const auto line = read<OrderProductModel>(
            R"({"OrderTypeName":[{"Language":2,"Text":"Μπαρ"},{"Language":1,"Text":"Bar"}],"DTInitial":"x"})");
        const auto copy = roundTripCopy(line);
        // A separate copy, because blankAbsentTexts changes its argument and the line itself must
        // stay as it was read.
        TextList expected = *line.orderTypeName;
        blankAbsentTexts(expected);
        QVERIFY(copy.orderTypeName == expected);
        QCOMPARE(copy.orderTypeName->at(0).text, QStringLiteral("Μπαρ"));
        QCOMPARE(copy.orderTypeName->at(1).language, 1);
        QVERIFY(!copy.dtInitial);
    }

    // Keys written in another form than they are read: the written form is not read back.
    void oddKeyFormsAreNotReadBack()
    {
        // Gives the order the spellings that toJson produces. DTStamp is spelled the same in both
        // directions and so is the one value that gets through.
        const auto order = read<OrderModel>(R"({"DTtInitial":"a","paymentTypeHistories":[{"Amount":1}],"DTStamp":"b"})");
        QVERIFY(!order.dtInitial && !order.paymentTypeHistories);
        QCOMPARE(order.dtStamp, QStringLiteral("b"));

        const auto line = read<OrderProductModel>(R"({"DtInitial":"a"})");
        QVERIFY(!line.dtInitial);
        // Nothing was held under the read spelling, so no date is written either; the input key is
        // not passed through.
        QVERIFY(!line.toJson().contains("DtInitial"));
    }

    void weightsAreWrittenOnlyAboveZero_data()
    {
        // The input is a whole line object, so a row can leave out the weight key altogether.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("weight");  // empty: no "Weight" key
        QTest::newRow("0.35") << QByteArray(R"({"Weight":0.35})") << QByteArray("0.35");
        QTest::newRow("integer 1") << QByteArray(R"({"Weight":1})") << QByteArray("1.0");
        // A held weight that is not above zero keeps its key but is written as null. The null and
        // absent rows further down hold no weight at all, and for them the key itself is missing.
        QTest::newRow("zero") << QByteArray(R"({"Weight":0.0})") << QByteArray("null");
        QTest::newRow("negative") << QByteArray(R"({"Weight":-2})") << QByteArray("null");
        QTest::newRow("null") << QByteArray(R"({"Weight":null})") << QByteArray();
        QTest::newRow("absent") << QByteArray("{}") << QByteArray();
    }

    void weightsAreWrittenOnlyAboveZero()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, weight);
        const Json written = read<OrderProductModel>(input.constData()).toJson();
        // The text "null" is not empty, so the zero and negative rows still require the key to be
        // there.
        QCOMPARE(written.contains("Weight"), !weight.isEmpty());
        if (!weight.isEmpty())
            QCOMPARE(dump(written["Weight"]), weight);
    }

    void zeroPercentDiscountIsLeftOut_data()
    {
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<bool>("written");
        // Only this exact text is dropped. "0" and "0.0" also mean zero but are written, so the
        // rule compares text and not the numeric value.
        QTest::newRow("0%") << "0%" << false;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("0.0") << "0.0" << true;
        QTest::newRow("10%") << "10%" << true;
        // An empty percentage is still a held value and is written as such; an order that holds
        // none writes no key.
        QTest::newRow("empty") << "" << true;
    }

    void zeroPercentDiscountIsLeftOut()
    {
        QFETCH(QString, percentage);
        QFETCH(bool, written);
        // Set directly on a fresh order, so that only the rule in toJson is tested and reading
        // plays no part.
        OrderModel order;
        order.totalDiscountPercentage = percentage;
        const Json out = order.toJson();
        QCOMPARE(out.contains("TotalDiscountPercentage"), written);
        // Looks up the key only in rows where it is expected, since the "0%" row has none to read.
        if (written)
            QCOMPARE(out["TotalDiscountPercentage"].get<QString>(), percentage);
    }

    void listsAbsentOrEmpty()
    {
        const auto none = read<OrderModel>("{}");
        // No list was sent, so no key is written. The order read next holds an empty list and must
        // write [], which keeps "no lines" apart from "lines not given".
        QVERIFY(!none.toJson().contains("OrderProducts"));
        const auto empty = read<OrderModel>(R"({"OrderProducts":[],"VatCategories":[],"DineInData":{"PaymentTypeHistories":[]}})");
        QVERIFY(empty.orderProducts && empty.orderProducts->empty());
        QVERIFY(empty.dineInData->paymentTypeHistories && empty.dineInData->paymentTypeHistories->empty());
        QCOMPARE(dump(empty.toJson()["OrderProducts"]), QByteArray("[]"));

        const auto line = read<OrderProductModel>(R"({"OrderProductModifiers":[],"DineInOrderProductData":{}})");
        QVERIFY(line.orderProductModifiers && line.orderProductModifiers->empty());
        // An empty course object is held as a record without a course number and is written back
        // as {}, not dropped.
        QVERIFY(line.dineInOrderProductData && !line.dineInOrderProductData->plateOrder);
        QCOMPARE(dump(line.toJson()["OrderProductModifiers"]), QByteArray("[]"));
        QCOMPARE(dump(line.toJson()["DineInOrderProductData"]), QByteArray("{}"));
    }

    void modifierHoldsItsQualifierAsReceived()
    {
        // The id has three outcomes to keep apart: "" is written as "", and an absent id leaves no
        // key instead of a null one.
        const auto empty = read<OrderProductModifiersModel>(R"({"QualifierId":""})");
        QCOMPARE(dump(empty.toJson()["QualifierId"]), QByteArray(R"("")"));
        QVERIFY(!read<OrderProductModifiersModel>("{}").toJson().contains("QualifierId"));
    }

    void pricingAnswers()
    {
        const auto priced = read<OrderPriceResponseModel>(R"({"TotalPrice":9,"TotalDiscountPercentage":10,"error":"ignored"})");
        QCOMPARE(priced.totalPrice, 9.0);
        QCOMPARE(priced.totalDiscountPercentage, 10.0);
        // The error text is never part of the written form, even when the answer carried one
        // beside its prices.
        QVERIFY(!priced.toJson().contains("error"));

        // Built by hand with nothing but an error. Its amounts are unset and so get no key,
        // whereas a pricing read from {} writes them as 0.0.
        OrderPriceResponseModel failed;
        failed.error = QStringLiteral("400");
        QCOMPARE(dump(failed.toJson()), QByteArray("{}"));
    }
};

// Creates a main() without a GUI application; the .moc file included next holds the meta-object
// code that lets Qt Test find the slots.
QTEST_GUILESS_MAIN(TestOrderRecords)
#include "tst_order_records.moc"
