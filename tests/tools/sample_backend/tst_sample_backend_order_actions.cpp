// Actions on open orders against the sample back end: move, merge and split with the checks a real
// back end makes, table parameters, cancellation, discounts per user, and customers.
#include "core/helpers/json.h"
#include "support/backend_calls.h"
#include "support/contract_backend.h"
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QTest>

using namespace backend_calls;

namespace {

// A field that textAt finds no text for reads as an empty string, so two missing fields compare
// equal. Tests that depend on a real id therefore check it with isEmpty() or compare it with a
// literal.
QString id(const Json &object, const char *key = "Id") { return json::textAt(object, key).value_or(QString()); }

// Builds the body of Discount/SetDiscount. Whether lineIds is engaged, not what it holds, picks
// the scope: without it DiscountOnTotalOrder is true and OrderProductsIds is null; with it, even
// if the list is empty, the request is for lines. Percentage and amount are both sent, so callers
// pass 0 for the one they don't use, and 0 for both takes the discount off again.
Json discount(const QString &orderId, const QString &tableId, double percentage, double amount,
              const std::optional<QStringList> &lineIds = std::nullopt)
{
    // The conversion of std::optional to bool is explicit, so the JSON values need !lineIds and
    // bool(lineIds) to become true or false.
    return Json{{"OrderId", orderId}, {"TableId", tableId}, {"OrderOrigin", 2}, {"DiscountOnTotalOrder", !lineIds},
                {"DiscountOnOrderProducts", bool(lineIds)}, {"adHocDiscount", false}, {"DiscountPercentage", percentage},
                {"DiscountAmount", amount}, {"OrderProductsIds", lineIds ? json::fromTextList(*lineIds) : Json(nullptr)}};
}

// Adds up a product over all its lines, since one order may hold it on several. Only lines with
// status 3 count: units already paid (status 5) are left out, so the result can be lower than what
// the order shows.
int unitsOf(const Json &order, const QString &productId)
{
    int units = 0;
    // An order that is not an object, such as null, counts as 0 units instead of being indexed.
    if (order.is_object())
        for (const auto &line : order["OrderProducts"])
            if (id(line, "ProductId") == productId && line["OrderProductStatus"].get<int>() == 3)
                units += line["Quantity"].get<int>();
    return units;
}

} // namespace

// The tests change orders through call() and then read them back with further requests, so they
// check what the server stored and not only its answer. They rely on the seeded tables, such as
// t-1 with an open order, t-2 with payments, and t-6 and t-7 free. In the TableStatus checks 1 is
// a free table, 2 a taken one and 3 one that is not available.
class TestSampleBackendOrderActions : public QObject {
    Q_OBJECT

private:
    // Must stay declared before the two references below: members are initialised in the order of
    // their declaration, and both references bind to parts of peer.
    ContractBackend peer;
    TestEnvironment &env = peer.env;
    SampleBackend &backend = peer.backend;

private slots:
    // Qt Test runs this once before the first test; if it fails, the tests are not run. The server
    // then serves all of them, which is why init() has to undo what each one changed.
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(backend.startError()));
    }

    // Runs before each test function and before each data row. Tests can therefore empty t-1 or
    // end while logged in as another user without disturbing the next one.
    void init()
    {
        QVERIFY(peer.resetAndLogIn());
    }

    void movingAnOrder()
    {
        const QString orderId = id(tableOrder("t-3"));
        QVERIFY(call("POST", "DineIn/MoveTable", Json{{"tableAId", "t-3"}, {"tableBId", "t-6"}, {"SetTableAasAvailable", true}})
                    .succeeded());
        const Json t6 = table("t-6");
        // The same order id on the new table shows that the order itself moved and was not created
        // anew.
        QCOMPARE(id(t6["DineInOrder"]), orderId);
        QCOMPARE(id(t6, "TempText"), QStringLiteral("Οικογένεια Παπαδόπουλου"));  // the guests take their name along
        QCOMPARE(table("t-3")["TableStatus"].get<int>(), 1);

        // Left "not available" when asked so.
        QVERIFY(call("POST", "DineIn/MoveTable", Json{{"tableAId", "t-6"}, {"tableBId", "t-7"}, {"SetTableAasAvailable", false}})
                    .succeeded());
        QCOMPARE(table("t-6")["TableStatus"].get<int>(), 3);
    }

    // Each row is a request that must be refused, with the error code expected. Table A is the one
    // the order leaves and table B the one it goes to, so in the last row it is the payments on
    // t-2 that block the merge.
    void tableMovesAreChecked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tableA");
        QTest::addColumn<QString>("tableB");
        QTest::addColumn<QString>("errorCode");
        QTest::newRow("move to a taken table") << "DineIn/MoveTable" << "t-1" << "t-2" << "TargetTableNotFree";
        QTest::newRow("move to the same table") << "DineIn/MoveTable" << "t-1" << "t-1" << "SameTable";
        QTest::newRow("move a table without order") << "DineIn/MoveTable" << "t-6" << "t-7" << "TableHasNoOrder";
        QTest::newRow("move to an unknown table") << "DineIn/MoveTable" << "t-1" << "t-42" << "UnknownTable";
        QTest::newRow("merge with itself") << "DineIn/MergeTable" << "t-1" << "t-1" << "SameTable";
        QTest::newRow("merge an order with payments") << "DineIn/MergeTable" << "t-2" << "t-1" << "OrderHasPayments";
    }

    void tableMovesAreChecked()
    {
        QFETCH(QString, path);
        QFETCH(QString, tableA);
        QFETCH(QString, tableB);
        QFETCH(QString, errorCode);
        // The whole table list is kept from before the request and compared at the end, so a
        // refusal that had already changed either table, or any other, would fail the test.
        const Json before = body(call("GET", "TableCategory/GetAll"));
        // The two requests spell their table keys differently: TableAId and TableBId for a merge,
        // tableAId and tableBId for a move. SetTableAasAvailable is the same in both.
        const Json request = path.endsWith("MergeTable")
                               ? Json{{"TableAId", tableA}, {"TableBId", tableB}, {"SetTableAasAvailable", true}}
                               : Json{{"tableAId", tableA}, {"tableBId", tableB}, {"SetTableAasAvailable", true}};
        const auto result = call("POST", path, request);
        QCOMPARE(result.statusCode.value_or(0), 400);
        QCOMPARE(result.errorMessage.value_or(QString()), errorCode);
        QVERIFY(body(call("GET", "TableCategory/GetAll")) == before);
    }

    void mergingJoinsTheLines()
    {
        // Both orders are read before the merge, because afterwards t-5 is free and its lines
        // belong to the order of t-1.
        const Json a = tableOrder("t-5");
        const Json b = tableOrder("t-1");
        const auto result = call("POST", "DineIn/MergeTable", Json{{"TableAId", "t-5"}, {"TableBId", "t-1"}, {"SetTableAasAvailable", true}});
        QCOMPARE(result.statusCode.value_or(0), 200);
        const Json merged = tableOrder("t-1");
        // The order of table B survives under its own id and takes in the lines of table A.
        QVERIFY(merged["Id"] == b["Id"]);
        // Lines are added side by side and not combined, even where both orders hold the same
        // product, so the counts simply add up.
        QCOMPARE(merged["OrderProducts"].size(), a["OrderProducts"].size() + b["OrderProducts"].size());
        QCOMPARE(merged["DineInData"]["NumberOfPersons"].get<int>(), 7);
        QCOMPARE(table("t-5")["TableStatus"].get<int>(), 1);
    }

    void splittingMovesChosenUnits()
    {
        const Json souvlaki = lineOf(tableOrder("t-1"), "p-souvlaki");  // 4 units
        const Json beer = lineOf(tableOrder("t-1"), "p-beer");          // 3 units
        // An id is listed once for each unit to move. Souvlaki appears twice and beer once, so t-1
        // goes from 4 and 3 units to 2 and 2, while t-7 receives 2 and 1.
        const auto result = call("POST", "DineIn/SplitTable",
                                 Json{{"tableAId", "t-1"}, {"tableBId", "t-7"},
                                      {"orderProductIdsForRemove", Json::array({souvlaki["Id"], souvlaki["Id"], beer["Id"]})}});
        QCOMPARE(result.statusCode.value_or(0), 200);
        QCOMPARE(unitsOf(tableOrder("t-1"), "p-souvlaki"), 2);
        QCOMPARE(unitsOf(tableOrder("t-1"), "p-beer"), 2);
        QCOMPARE(unitsOf(tableOrder("t-7"), "p-souvlaki"), 2);
        QCOMPARE(unitsOf(tableOrder("t-7"), "p-beer"), 1);
        QCOMPARE(table("t-7")["TableStatus"].get<int>(), 2);

        // Only sent units move, no more than a line holds.
        const Json paidMoussaka = [] {
            // The order is held in a variable because the loop walks a part of it; looping
            // directly over a part of the returned temporary could leave the loop with a destroyed
            // object.
            const Json order = tableOrder("t-2");
            for (const auto &line : order["OrderProducts"])
                if (line["OrderProductStatus"].get<int>() == 5)
                    return line;
            // Written as Json(nullptr) so that both return statements give the lambda the same
            // type.
            return Json(nullptr);
        }();
        QCOMPARE(call("POST", "DineIn/SplitTable",
                      Json{{"tableAId", "t-2"}, {"tableBId", "t-8"}, {"orderProductIdsForRemove", Json::array({paidMoussaka["Id"]})}})
                     .errorMessage.value_or(QString()),
                 QStringLiteral("OnlySentLinesCanBeSplit"));
        // Asking for two units is refused as too many, so this check depends on the seed's water
        // line holding only one.
        const Json water = lineOf(tableOrder("t-1"), "p-water");
        QCOMPARE(call("POST", "DineIn/SplitTable",
                      Json{{"tableAId", "t-1"}, {"tableBId", "t-8"}, {"orderProductIdsForRemove", Json::array({water["Id"], water["Id"]})}})
                     .errorMessage.value_or(QString()),
                 QStringLiteral("NotEnoughUnits"));
    }

    void splittingEveryUnitEmptiesTheTable()
    {
        // One entry per unit, so a line with quantity 2 puts its id in the list twice. Listing
        // each line just once would leave units behind on v-2.
        Json ids = Json::array();
        const Json order = tableOrder("v-2");
        for (const auto &line : order["OrderProducts"])
            for (int i = 0; i < line["Quantity"].get<int>(); ++i)
                ids.push_back(line["Id"]);
        QVERIFY(call("POST", "DineIn/SplitTable", Json{{"tableAId", "v-2"}, {"tableBId", "v-3"}, {"orderProductIdsForRemove", ids}})
                    .succeeded());
        // The split request has no flag for the table left behind; once its last unit is gone, the
        // table becomes free by itself.
        QCOMPARE(table("v-2")["TableStatus"].get<int>(), 1);
        QCOMPARE(unitsOf(tableOrder("v-3"), "p-freddo"), 2);
    }

    void tableParametersAndOrderDetails()
    {
        // Seats guests at a free table without ordering anything. The empty product list is enough
        // to make the table taken, which is why the second request for t-7 below is refused.
        const auto seated = call("POST", "DineIn/CreateTableParametersForEmptyTable",
                                 Json{{"Offline", false}, {"OrderOrigin", 2}, {"OrderStatus", 1}, {"Language", 2},
                                      {"DineInData", {{"TableId", "t-7"}, {"NumberOfPersons", 3}, {"TableTempText", ""}}},
                                      {"OrderProducts", Json::array()}});
        QVERIFY(seated.succeeded());
        QCOMPARE(table("t-7")["NumberOfPersons"].get<int>(), 3);
        QCOMPARE(table("t-7")["TableStatus"].get<int>(), 2);
        QCOMPARE(call("POST", "DineIn/CreateTableParametersForEmptyTable",
                      Json{{"DineInData", {{"TableId", "t-7"}, {"NumberOfPersons", 2}}}, {"OrderProducts", Json::array()}})
                     .errorMessage.value_or(QString()),
                 QStringLiteral("TableNotFree"));

        const QString orderId = id(tableOrder("t-1"));
        QVERIFY(call("POST", "DineIn/UpdateNumberOfCustomersInTable", Json{{"tableId", "t-1"}, {"orderOrigin", 1}, {"numberOfPersons", 6}})
                    .succeeded());
        QVERIFY(call("PUT", "Table/SetTempTextOfTable", Json{{"TableId", "t-1"}, {"TempText", "Γιορτή"}}).succeeded());
        QVERIFY(call("POST", "DineIn/UpdateCommentsInOrder", Json{{"TableId", "t-1"}, {"OrderComments", "Όλα μαζί"}, {"OrderOrigin", 2}})
                    .succeeded());
        QVERIFY(call("POST", "DineIn/UpdateLanguageAtDineInOrder", Json{{"OrderId", orderId}, {"Language", 1}}).succeeded());
        // Read once after all four updates, so the checks also show that a later update did not
        // undo an earlier one.
        Json t1 = table("t-1");
        QCOMPARE(t1["NumberOfPersons"].get<int>(), 6);
        // The number of persons is kept on the table and again inside its order, and both must
        // follow the update.
        QCOMPARE(t1["DineInOrder"]["DineInData"]["NumberOfPersons"].get<int>(), 6);
        QCOMPARE(id(t1, "TempText"), QStringLiteral("Γιορτή"));
        QCOMPARE(id(t1["DineInOrder"], "Comments"), QStringLiteral("Όλα μαζί"));
        QCOMPARE(t1["DineInOrder"]["Language"].get<int>(), 1);

        // A null comment clears the stored one; it does not mean "leave as it is".
        QVERIFY(call("POST", "DineIn/UpdateCommentsInOrder", Json{{"TableId", "t-1"}, {"OrderComments", nullptr}, {"OrderOrigin", 2}})
                    .succeeded());
        QVERIFY(tableOrder("t-1")["Comments"].is_null());
        QCOMPARE(call("POST", "DineIn/UpdateLanguageAtDineInOrder", Json{{"OrderId", orderId}, {"Language", 9}})
                     .errorMessage.value_or(QString()),
                 QStringLiteral("UnknownLanguage"));
    }

    void cancellingAnOrder()
    {
        // Built before the logins change, and sent unchanged by both users. The second attempt can
        // only succeed if the refused one left the order in place.
        const Json cancel{{"TableId", "t-1"}, {"OrderId", id(tableOrder("t-1"))}, {"OrderOrigin", 2}};
        QVERIFY(!login(env, "2222").isEmpty());
        QCOMPARE(call("DELETE", "DineIn/CancelDineInOrder", cancel).statusCode.value_or(0), 403);
        QVERIFY(!login(env, "1111").isEmpty());
        QVERIFY(call("DELETE", "DineIn/CancelDineInOrder", cancel).succeeded());
        QCOMPARE(table("t-1")["TableStatus"].get<int>(), 1);
        // Still logged in as the user who may cancel, so this refusal comes from the payments on
        // the order and not from missing rights.
        const auto paid = call("DELETE", "DineIn/CancelDineInOrder",
                               Json{{"TableId", "t-2"}, {"OrderId", id(tableOrder("t-2"))}, {"OrderOrigin", 2}});
        QCOMPARE(paid.errorMessage.value_or(QString()), QStringLiteral("OrderHasPayments"));
    }

    void discountsFollowTheUsersList()
    {
        const Json order = tableOrder("t-1");
        const QString orderId = id(order);
        // The undiscounted total is the base for all the checks below. A new discount replaces the
        // one before it: with a total of 40, ten percent gives 36, and the 5 euro discount then
        // gives 35, not 31.
        const double total = number(order, "TotalPrice");

        QVERIFY(!login(env, "2222").isEmpty());
        // The list tells this user that total discounts are not allowed, and the server enforces
        // the same rule with 403 when one is sent anyway.
        QVERIFY(!body(call("GET", "Discount/AskDiscountList"))["DiscountOnTotalOrder"].get<bool>());
        QCOMPARE(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 10, 0)).statusCode.value_or(0), 403);

        QVERIFY(!login(env, "1111").isEmpty());
        const Json tenPercent = body(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 10, 0)));
        // QCOMPARE allows doubles a tiny relative difference, so rounding noise in total * 0.9
        // does not matter, while a cent would.
        QCOMPARE(number(tenPercent, "TotalPrice"), total * 0.9);
        QCOMPARE(id(tenPercent, "TotalDiscountPercentage"), QStringLiteral("10%"));
        QVERIFY(tenPercent["IsPercentageDiscount"].get<bool>());
        // This user may give 10 percent but not 7, as 7 is not a discount the server knows for
        // them. The same 7 percent is accepted below after the login with 9999.
        QCOMPARE(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 7, 0)).errorMessage.value_or(QString()),
                 QStringLiteral("UnknownDiscount"));
        const Json fiveEuro = body(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 0, 5)));
        QCOMPARE(number(fiveEuro, "TotalPrice"), total - 5);
        const Json removed = body(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 0, 0)));
        QCOMPARE(number(removed, "TotalPrice"), total);
        QVERIFY(!removed["HasTotalOrderDiscount"].get<bool>());

        // A line discount, and the supervisor's ad-hoc percentage.
        const Json beer = lineOf(order, "p-beer");
        const Json onLine = body(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 10, 0, QStringList{id(beer)})));
        QCOMPARE(number(lineOf(onLine, "p-beer"), "TotalProductsPrice"), number(beer, "TotalProductsPrice") * 0.9);
        QVERIFY(!login(env, "9999").isEmpty());
        QVERIFY(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 7, 0)).succeeded());
        // The amount is not held against a list for this user, but it still may not exceed what
        // the order costs.
        QCOMPARE(call("POST", "Discount/SetDiscount", discount(orderId, "t-1", 0, 900)).errorMessage.value_or(QString()),
                 QStringLiteral("DiscountExceedsOrderAmount"));
    }

    void customers()
    {
        // The text is part of the path, so Greek letters are sent percent-encoded as UTF-8.
        const Json found = body(call("GET", "Customer/GetByText/%CF%80%CE%B1%CF%80%CE%B1%CE%B4%CE%BF%CF%80"));  // "παπαδοπ"
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(id(found[0]), QStringLiteral("c-1"));
        QCOMPARE(body(call("GET", "Customer/GetByText/094014201")).size(), size_t(1));  // by VAT number

        // Sent without an Id, which makes it a new customer; the server chooses the id and returns
        // it in the saved record.
        Json customer{{"FirstName", "Άννα"}, {"LastName", "Νικολάου"}, {"Mobile", "6944444444"}, {"IsCompany", false},
                      {"Active", true}, {"HasInvoice", false}, {"Notes", ""}};
        const auto saved = call("POST", "Customer/Save", customer);
        QVERIFY(saved.succeeded());
        const QString newId = id(saved.body());
        QVERIFY(!newId.isEmpty());
        // Without an Id the same data counts as another new customer and collides on the mobile
        // number. With the Id added below, the save updates the record and its own number is no
        // conflict.
        QCOMPARE(call("POST", "Customer/Save", customer).statusCode.value_or(0), 409);  // same mobile
        customer["Id"] = newId;
        customer["Notes"] = "Αλλεργία στα ξηρά καρπά";
        QVERIFY(call("POST", "Customer/Save", customer).succeeded());  // the same customer, updated
        QCOMPARE(id(body(call("GET", "Customer/GetByText/%CE%BD%CE%B9%CE%BA%CE%BF%CE%BB"))[0], "Notes"),
                 QStringLiteral("Αλλεργία στα ξηρά καρπά"));
        // The number has nine digits but a wrong check digit. The first eight, weighted 256, 128,
        // 64 down to 2, add up to 1004; modulo 11 that leaves 3, while the last digit is 9.
        Json company{{"LastName", "Νέα Α.Ε."}, {"IsCompany", true}, {"HasInvoice", true},
                     {"CustomerInvoiceInfo", {{"CompanyName", "Νέα Α.Ε."}, {"AFM", "123456789"}}}};
        QCOMPARE(call("POST", "Customer/Save", company).errorMessage.value_or(QString()), QStringLiteral("InvalidVatNumber"));

        const QString orderId = id(tableOrder("t-1"));
        QVERIFY(call("POST", "Customer/AssignCustomerToOrder",
                     Json{{"OrderId", orderId}, {"TableId", "t-1"}, {"OrderOrigin", 2}, {"CustomerId", newId}})
                    .succeeded());
        QCOMPARE(id(tableOrder("t-1")["Customer"], "LastName"), QStringLiteral("Νικολάου"));
        QVERIFY(call("POST", "Customer/AssignCustomerToOrder",
                     Json{{"OrderId", orderId}, {"TableId", "t-1"}, {"OrderOrigin", 2}, {"CustomerId", nullptr}})
                    .succeeded());
        // Assigning a null customer removes the key from the order altogether, so the test looks
        // for its absence and not for a null value.
        QVERIFY(!tableOrder("t-1").contains("Customer"));

        const Json visits = body(call("GET", "customer/GetCustomerInfo/c-2"));
        QCOMPARE(visits["NumberOfVisits"].get<int>(), 1);  // the paid order of table 8
        QCOMPARE(number(visits, "LastVisitAmount"), 100.5);
        QCOMPARE(call("GET", "customer/GetCustomerInfo/c-99").errorMessage.value_or(QString()), QStringLiteral("UnknownCustomer"));
    }

    // The numbers are chosen by their check digit, the weighted sum of the first eight digits
    // modulo 11, then modulo 10. For 801234560 the sum is 2288, which leaves 0 and matches;
    // 801234561 therefore fails. For 999999993 it is 4590, which leaves 3, so the number is valid
    // and only the lookup can refuse it.
    void taxRegistryLookup_data()
    {
        QTest::addColumn<QString>("vatNumber");
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<QString>("name");
        QTest::newRow("registered company") << "801234560" << "" << "ΟΛΥΜΠΙΑΚΗ ΤΡΟΦΟΔΟΣΙΑ ΜΟΝΟΠΡΟΣΩΠΗ Ε.Π.Ε.";
        QTest::newRow("valid but unknown") << "999999993" << "VatNumberNotFound" << "";
        QTest::newRow("wrong check digit") << "801234561" << "InvalidVatNumber" << "";
        QTest::newRow("not nine digits") << "80123" << "InvalidVatNumber" << "";
    }

    void taxRegistryLookup()
    {
        QFETCH(QString, vatNumber);
        QFETCH(QString, errorCode);
        QFETCH(QString, name);
        const auto result = call("GET", "Aade/GetAadeInfo/" + vatNumber);
        // A successful answer has no error message and reads as an empty string here, so the empty
        // errorCode of the first row checks success.
        QCOMPARE(result.errorMessage.value_or(QString()), errorCode);
        if (errorCode.isEmpty()) {
            QCOMPARE(id(result.body(), "Onomasia"), name);
            // The zip code must arrive as a JSON integer; the same digits sent as text would fail.
            QVERIFY(result.body()["ZipCode"].is_number_integer());
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSampleBackendOrderActions)
#include "tst_sample_backend_order_actions.moc"
