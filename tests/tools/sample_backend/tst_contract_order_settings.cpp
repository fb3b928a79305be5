// The order-settings service against the sample back end: every action on an open dine-in order
// and on its customers, called through OrderSettingsService with the request records the
// order-settings store builds, and every answer read into its records.
#include "features/order_settings/service/order_settings_service.h"
#include "support/contract_backend.h"
#include "support/service_lookups.h"

#include <QTest>

using namespace service_lookups;

namespace {

// A table without an order and an order without an id both give an empty string, so the result can
// go straight into a call or a comparison without unwrapping an empty optional.
QString orderIdOf(const QString &tableId) { return tableOrder(tableId).value_or(OrderModel{}).id.value_or(QString()); }

// A customer as the create-customer dialog fills one in: active, with one new primary address.
CustomerModel newCustomer()
{
    // The address has to be complete before it is copied into the customer at the end; a change
    // made to it after that would not reach the customer.
    CustomerAddressModel address;
    address.addressName = QStringLiteral("Αθηνάς");
    address.streetNo = QStringLiteral("12");
    address.zipCode = QStringLiteral("10551");
    address.city = QStringLiteral("Αθήνα");
    address.country = QStringLiteral("Greece");
    address.createdByBranchId = QString();
    address.isPrimary = true;
    address.active = true;
    address.deleted = false;
    CustomerModel customer;
    customer.firstName = QStringLiteral("Άννα");
    customer.lastName = QStringLiteral("Νικολάου");
    customer.mobile = QStringLiteral("6944444444");
    customer.active = true;
    // The braces deduce a vector of exactly one element, and the saveCustomer row counts on
    // getting one address back.
    customer.customerAddresses = std::vector{address};
    return customer;
}

} // namespace

// Holds a single back end for the whole run and a table of named bodies. Qt Test calls init()
// before each data row, so every body starts from a freshly reset back end and may pay, move or
// cancel without regard to the rows before it.
class TestContractOrderSettings : public QObject {
    Q_OBJECT

private:
    ContractBackend peer;

    // Pairs a row name with the body that runs for it. Both the data function and the test
    // function call this, so the list is rebuilt each time and the bodies capture nothing. QVERIFY
    // and QCOMPARE return from the function they stand in, so a failed check ends that lambda,
    // which must therefore return void.
    std::vector<ContractCase> cases()
    {
        return {
            {"addTableParameters",
             [] {
                 const auto order = await(OrderSettingsService().addTableParameters("t-7", 3));
                 QVERIFY(order.has_value());
                 QVERIFY(order->id.has_value());
                 // The conditional turns a missing dineInData into nullopt, which fails the
                 // comparison instead of dereferencing nothing. Once this line has passed, the
                 // next one can use dineInData directly.
                 QCOMPARE(order->dineInData ? order->dineInData->tableId : std::nullopt, std::optional<QString>("t-7"));
                 QCOMPARE(order->dineInData->numberOfPersons, std::optional(3));
                 // Beyond the returned order, the table itself is looked up, because the call must
                 // change both: t-7 is taken and shows the same 3 persons.
                 QVERIFY(!table("t-7")->isFree());
                 QCOMPARE(table("t-7")->numberOfPersons, std::optional(3));
             }},
            {"addTableParameters with a name",
             [] {
                 // No head count is passed here, only a name, so the two values can be set
                 // independently of each other.
                 QVERIFY(await(OrderSettingsService().addTableParameters("t-7", std::nullopt, QStringLiteral("Γιορτή"))));
                 QCOMPARE(table("t-7")->tempText, std::optional<QString>("Γιορτή"));
             }},
            {"setOrderDiscount on the order",
             [] {
                 // Has to be read before the discount is set, as the expected value at the end is
                 // worked out from the undiscounted total.
                 const double total = tableOrder("t-1")->totalPrice.value_or(0);
                 const auto result = await(OrderSettingsService().setOrderDiscount(false, true, orderIdOf("t-1"), std::nullopt,
                                                                                 "t-1", 0.0, 10.0));
                 QVERIFY2(result.succeeded(), qPrintable(result.errorMessage.value_or(QString())));
                 const auto order = OrderModel::fromJson(result.body());
                 QVERIFY(order.has_value());
                 QCOMPARE(order->hasTotalOrderDiscount, std::optional(true));
                 QCOMPARE(order->isPercentageDiscount, std::optional(true));
                 // Ten per cent off: a total of 40.00 must come back as 36.00. QCOMPARE allows a
                 // small relative difference between doubles, so rounding noise from the
                 // multiplication does not fail the row.
                 QCOMPARE(order->totalPrice.value_or(0), total * 0.9);
             }},
            {"setOrderDiscount on lines",
             [] {
                 // Copied by value before the call, for its id and its old price. The order it
                 // comes from is a temporary, and a lookup made after the call would already show
                 // the reduced price.
                 const OrderProductModel beer = *lineOf(*tableOrder("t-1"), "p-beer");
                 const auto result = await(OrderSettingsService().setOrderDiscount(
                     true, false, orderIdOf("t-1"), QStringList{*beer.id}, "t-1", 5.0, 0.0));
                 QVERIFY2(result.succeeded(), qPrintable(result.errorMessage.value_or(QString())));
                 // A fixed amount comes off the line's total, not off each unit: a line of 9.00
                 // must read 4.00 after a discount of 5.00, whatever its quantity.
                 QCOMPARE(lineOf(*tableOrder("t-1"), "p-beer")->totalProductsPrice, std::optional(*beer.totalProductsPrice - 5));
             }},
            {"updateNumberOfPersons",
             [] {
                 NumberOfPersonsModel persons;
                 persons.tableId = QStringLiteral("t-1");
                 persons.numberOfPersons = 6;
                 const auto order = await(OrderSettingsService().updateNumberOfPersons(persons));
                 QVERIFY(order.has_value());
                 // The new count is checked in two places, on the order in the answer and on the
                 // table looked up afterwards, since both carry their own numberOfPersons.
                 QCOMPARE(order->dineInData ? order->dineInData->numberOfPersons : std::nullopt, std::optional(6));
                 QCOMPARE(table("t-1")->numberOfPersons, std::optional(6));
             }},
            {"updateTableName",
             [] {
                 TableNameModel name;
                 name.tableId = QStringLiteral("t-1");
                 name.tempText = QStringLiteral("Γιορτή");
                 QVERIFY(await(OrderSettingsService().updateTableName(name)));
                 // The answer is tested only for success, so the stored name is confirmed by
                 // looking the table up again.
                 QCOMPARE(table("t-1")->tempText, std::optional<QString>("Γιορτή"));
             }},
            {"mergeTable",
             [] {
                 // Both counts must be taken before the merge, because table 5 has no order left
                 // to count afterwards.
                 const size_t lines = tableOrder("t-5")->orderProducts->size() + tableOrder("t-1")->orderProducts->size();
                 // The first table is merged into the second. The service hands back the HTTP
                 // status itself, so success is 200 and not a true value.
                 QCOMPARE(await(OrderSettingsService().mergeTable("t-5", "t-1")), 200);
                 QVERIFY(table("t-5")->isFree());
                 // Lines are carried over one by one and not folded together, even for equal
                 // products: 2 lines joined to 3 must give 5.
                 QCOMPARE(tableOrder("t-1")->orderProducts->size(), lines);
             }},
            {"splitTable",
             [] {
                 const OrderProductModel souvlaki = *lineOf(*tableOrder("t-1"), "p-souvlaki");
                 // The line id is listed once per unit to move, so naming it twice moves two units
                 // and not the whole line. The checks below expect 2 units on table 7 and 2 still
                 // on table 1, which needs a line of 4 to begin with.
                 QCOMPARE(await(OrderSettingsService().splitTable({*souvlaki.id, *souvlaki.id}, "t-1", "t-7")), 200);
                 QCOMPARE(lineOf(*tableOrder("t-7"), "p-souvlaki")->quantity, std::optional(2));
                 QCOMPARE(lineOf(*tableOrder("t-1"), "p-souvlaki")->quantity, std::optional(2));
             }},
            {"moveTable",
             [] {
                 // Kept before the move, since table 3 no longer has an order to ask afterwards.
                 const QString orderId = orderIdOf("t-3");
                 QVERIFY(await(OrderSettingsService().moveTable(true, "t-3", "t-6")));
                 QVERIFY(table("t-3")->isFree());
                 // The same order must turn up at the new table under its old id; a copy with a
                 // new id would fail here.
                 QCOMPARE(orderIdOf("t-6"), orderId);
             }},
            {"updateReceiptLanguage",
             [] {
                 ReceiptLanguageModel language;
                 language.orderId = orderIdOf("t-1");
                 language.language = 1;
                 QVERIFY(await(OrderSettingsService().updateReceiptLanguage(language)));
                 // Read from the stored order, because the call's own answer is tested only for
                 // success.
                 QCOMPARE(tableOrder("t-1")->language, std::optional(1));
             }},
            {"cancelOrder",
             [] {
                 CancelOrderModel cancel;
                 cancel.tableId = QStringLiteral("t-1");
                 // The cancel names the order as well as its table, so the id has to be looked up
                 // while the order is still there.
                 cancel.orderId = orderIdOf("t-1");
                 QVERIFY(await(OrderSettingsService().cancelOrder(cancel)));
                 QVERIFY(table("t-1")->isFree());
             }},
            {"updateOrderComments",
             [] {
                 OrderCommentsModel comments;
                 comments.tableId = QStringLiteral("t-1");
                 comments.orderComments = QStringLiteral("Όλα μαζί");
                 QVERIFY(await(OrderSettingsService().updateOrderComments(comments)));
                 QCOMPARE(tableOrder("t-1")->comments, std::optional<QString>("Όλα μαζί"));
                 comments.orderComments.reset();  // an emptied comment box
                 QVERIFY(await(OrderSettingsService().updateOrderComments(comments)));
                 // A cleared comment must come back as absent. An optional holding an empty string
                 // is not equal to nullopt and would fail.
                 QCOMPARE(tableOrder("t-1")->comments, std::nullopt);
             }},
            {"getOrderAnalysis", [] { QVERIFY(await(OrderSettingsService().getOrderAnalysis(orderIdOf("t-1")))); }},
            {"getDiscounts",
             [] {
                 const auto discounts = await(OrderSettingsService().getDiscounts());
                 QVERIFY(discounts.has_value());
                 QVERIFY(discounts->discountOnTotalOrder);
                 // The size is pinned before the loop, as a loop over an empty list would check
                 // nothing and pass.
                 QCOMPARE(discounts->discountTypes.size(), size_t(2));
                 for (const auto &type : discounts->discountTypes)
                     QVERIFY(type.id && !type.text.isEmpty() && type.amount > 0 && (type.type == 1 || type.type == 2));
             }},
            {"getCustomer",
             [] {
                 // Typed text goes into the path as it is, spaces and Greek letters included.
                 const auto found = await(OrderSettingsService().getCustomer(QStringLiteral("Γιώργος Παπαδ")));
                 QVERIFY(found.has_value());
                 // The surname in the search text breaks off early, yet it has to match, and match
                 // this one customer alone.
                 QCOMPARE(found->size(), size_t(1));
                 const CustomerModel &customer = found->front();
                 QCOMPARE(customer.id, std::optional<QString>("c-1"));
                 QVERIFY(!customer.firstName.isEmpty() && !customer.lastName.isEmpty() && customer.mobile);
                 QVERIFY(customer.customerAddresses && !customer.customerAddresses->empty());
                 // Finding nobody is still an answer: the service must return an empty list, not a
                 // missing value.
                 QVERIFY(await(OrderSettingsService().getCustomer(QStringLiteral("κανένας")))->empty());
             }},
            {"saveCustomer",
             [] {
                 const auto saved = await(OrderSettingsService().saveCustomer(newCustomer()));
                 QVERIFY2(saved.succeeded(), qPrintable(saved.errorMessage.value_or(QString())));
                 // The service returns the raw answer here, so the row parses the body itself, and
                 // a body that does not fit the record fails on the next check.
                 const auto stored = CustomerModel::fromJson(saved.body());
                 QVERIFY(stored.has_value());
                 QVERIFY(!stored->id.value_or(QString()).isEmpty());
                 QCOMPARE(stored->customerAddresses->size(), size_t(1));
                 const auto found = await(OrderSettingsService().getCustomer(QStringLiteral("Νικολάου")));
                 // One hit is expected because the back end was reset before this row; a customer
                 // left over from an earlier save would make it two. A missing answer counts as
                 // size 0 and fails here, before front() is reached.
                 QCOMPARE(found.value_or(std::vector<CustomerModel>{}).size(), size_t(1));
                 QCOMPARE(found->front().id, stored->id);
             }},
            {"assignCustomer",
             [] {
                 QVERIFY(await(OrderSettingsService().assignCustomer(orderIdOf("t-1"), QStringLiteral("t-1"), "c-1")));
                 const OrderModel order = *tableOrder("t-1");
                 QCOMPARE(order.customerId, std::optional<QString>("c-1"));
                 // The order must carry the customer's record along with the id, so that a name
                 // can be shown without a second request.
                 QVERIFY(order.customer && !order.customer->lastName.isEmpty());
             }},
            {"unlinkCustomer",
             [] {
                 QVERIFY(await(OrderSettingsService().unlinkCustomer(orderIdOf("t-3"), QStringLiteral("t-3"))));
                 QCOMPARE(tableOrder("t-3")->customer, std::nullopt);
             }},
            {"getAadeInfo",
             [] {
                 const auto entry = await(OrderSettingsService().getAadeInfo("094014201"));
                 QVERIFY(entry.has_value());
                 QVERIFY(entry->onomasia && !entry->companyName().isEmpty());
                 QVERIFY(!entry->streetNo.isEmpty() && entry->zipCode > 0 && !entry->city.isEmpty());
                 // The number asked for must be echoed in the answer as text, which keeps its
                 // leading zero.
                 QCOMPARE(entry->afm, QStringLiteral("094014201"));
                 QVERIFY(!entry->doy.isEmpty() && !entry->profession.isEmpty());
             }},
        };
    }

private slots:
    // Runs once, before the first row. If the back end does not start, Qt Test runs none of the
    // rows, and the message carries the start error.
    void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }
    void init() { QVERIFY(peer.resetAndLogIn()); }

    // Qt Test pairs this with the slot below by its name plus "_data" and then calls that slot
    // once for each row added here. Renaming one without the other breaks the link.
    void orderSettingsService_data() { addContractRows(cases()); }
    void orderSettingsService() { runContractRow(peer, cases()); }
};

// Builds the main function around a QCoreApplication, so an event loop is available and no display
// is needed.
QTEST_GUILESS_MAIN(TestContractOrderSettings)
#include "tst_contract_order_settings.moc"
