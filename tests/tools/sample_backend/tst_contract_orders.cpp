// The order service against the sample back end: every method called through OrderService with
// orders and lines built the way the order store builds them, and every answer read into its
// records.
#include "features/order/service/order_service.h"
#include "support/contract_backend.h"
#include "support/order_drafts.h"
#include "support/service_lookups.h"

#include <QTest>

using namespace service_lookups;

namespace {

// Names the carts these rows put on hold. It must differ from the call names already in the seed,
// such as the one the update row resumes, because onHoldNamed returns the first match.
const QString callName = QStringLiteral("Άννα");

// An order without a list of lines counts as 0, the same as one with an empty list.
size_t lineCount(const OrderModel &order) { return order.orderProducts ? order.orderProducts->size() : 0; }

} // namespace

// The catalogue and the initial data are fetched once and kept across the resets, while orders are
// looked up anew in each row. The bodies build their lines from those two members, which is why
// many of them capture this.
class TestContractOrders : public QObject {
    Q_OBJECT

private:
    ContractBackend peer;
    std::vector<ProductCategoryModel> m_catalogue;
    InitialDataModel m_initialData;

    OrderProductModel takeawayLine(const QString &productId)
    {
        // A product id missing from the catalogue gives a line made from a blank product instead
        // of dereferencing an empty optional, so a mistyped id shows up as a failed check.
        const auto found = product(m_catalogue, productId);
        return order_drafts::takeawayLine(found.value_or(CatalogueProductModel{}), order_drafts::takeawayOrderType(m_initialData));
    }

    // A cart put on hold under a call name, as the order store holds one.
    OrderModel heldCart(std::vector<OrderProductModel> lines)
    {
        // Takes the lines by value and moves them on, so callers can pass a braced list without a
        // further copy.
        OrderModel cart = order_drafts::newTakeawayCart(std::move(lines));
        TakeAwayDataModel takeaway;
        takeaway.onHold = true;
        takeaway.callName = callName;
        cart.takeAwayData = takeaway;
        return cart;
    }

    std::optional<OrderModel> onHoldNamed(const QString &name)
    {
        // A failed request is treated as an empty list, so nullopt means either that the request
        // failed or that no order has the name. The match is returned as a copy, since the list
        // ends with the loop.
        for (const auto &order : await(OrderService().getOnHoldTakeAwayOrders()).value_or(std::vector<OrderModel>{}))
            if (order.takeAwayData && order.takeAwayData->callName == name)
                return order;
        return std::nullopt;
    }

    std::vector<ContractCase> cases()
    {
        return {
            {"placeOrder",
             [this] {
                 // The row needs a free table: the last check expects the order found there to be
                 // the one placed here.
                 QVERIFY(table("t-6")->isFree());
                 const auto dineIn = order_drafts::originOrderType(m_initialData, order_origin::dineIn);
                 QVERIFY(dineIn.has_value());
                 // Product and order type are both dereferenced or checked first because the line
                 // is built from them: the product gives what is sold, the order type fits it to
                 // dine-in.
                 OrderProductModel salad = order_drafts::dineInLine(*product(m_catalogue, "p-greek-salad"), *dineIn);
                 salad.quantity = 2;
                 const auto placed = await(OrderService().placeOrder(
                     order_drafts::newDineInOrder("t-6", {salad, order_drafts::dineInLine(*product(m_catalogue, "p-cola"), *dineIn)}),
                     std::nullopt));
                 QVERIFY2(placed.has_value(), qPrintable(placed.has_value() ? QString() : placed.error()));
                 QVERIFY(placed->id.has_value());
                 QCOMPARE(lineCount(*placed), size_t(2));
                 const auto stored = lineOf(*placed, "p-greek-salad");
                 // The cart id given to the line before sending must return unchanged, as it ties
                 // the stored line to the one in the cart.
                 QCOMPARE(stored->cartId, salad.cartId);
                 QCOMPARE(stored->orderProductStatus, std::optional(order_product_status::sent));
                 QCOMPARE(stored->quantity, std::optional(2));
                 QVERIFY(stored->id && stored->totalProductsPrice.value_or(0) > 0);
                 QVERIFY(placed->totalPrice.value_or(0) > 0);
                 // Placing the order also has to seat it: looked up through the table, it must
                 // have the id that the answer gave.
                 QCOMPARE(tableOrder("t-6")->id, placed->id);
             }},
            {"placeOrder with a permission token",
             [this] {
                 // The token must be requested before the login below. The waiter who logs in
                 // there is refused one, as the requestAccessForCopy row shows.
                 const auto permission = await(OrderService().requestAccessForCopy());
                 QVERIFY(permission.has_value() && permission->token);
                 QVERIFY(!peer.logIn("2222").isEmpty());  // a waiter without the right to remove sent lines
                 // The removal the order store sends: the table's order with the removed line at 0.
                 OrderModel removal = *tableOrder("t-1");
                 OrderProductModel fries = *lineOf(removal, "p-fries");
                 fries.quantity = 0;
                 // Only the removed line is sent, not the other lines of the order, so the back
                 // end must read this as a change to one line and not as the full new content.
                 removal.orderProducts = std::vector{fries};
                 // Tried without the token first: the refusal shows that the right is missing, so
                 // the later success can only come from the token.
                 const auto refused = await(OrderService().placeOrder(removal, std::nullopt));
                 QCOMPARE(refused.has_value() ? QString() : refused.error(), QStringLiteral("403"));
                 peer.env.reporter.reports.clear();  // that refusal was the point; the rest must pass

                 const auto placed = await(OrderService().placeOrder(removal, permission->token));
                 // Reading error() is allowed only when there is no value, and the macro may
                 // evaluate its message even when the check passes; hence the conditional inside
                 // it.
                 QVERIFY2(placed.has_value(), qPrintable(placed.has_value() ? QString() : placed.error()));
                 // A removed line stays in the answer with quantity 0 and is not dropped from the
                 // list.
                 QCOMPARE(lineOf(*placed, "p-fries")->quantity, std::optional(0));
             }},
            {"requestAccessForCopy",
             [this] {
                 const auto granted = await(OrderService().requestAccessForCopy());
                 QVERIFY(granted.has_value());
                 QCOMPARE(granted->hasRight, std::optional(true));
                 QVERIFY(!granted->token.value_or(QString()).isEmpty());
                 QVERIFY(!peer.logIn("2222").isEmpty());
                 const auto refused = await(OrderService().requestAccessForCopy());
                 // A refusal is a normal answer whose hasRight is false. A missing value would
                 // mean that the request itself had failed.
                 QVERIFY(refused.has_value());
                 QCOMPARE(refused->hasRight, std::optional(false));
             }},
            {"getOrderCustomer",
             [] {
                 const auto visits = await(OrderService().getOrderCustomer("c-2"));
                 QVERIFY(visits.has_value());
                 QCOMPARE(visits->customerId, std::optional<QString>("c-2"));
                 QVERIFY(visits->customer && !visits->customer->lastName.isEmpty());
                 QCOMPARE(visits->numberOfVisits, std::optional(1));
                 QCOMPARE(visits->lastVisitAmount, 100.5);
                 // With a single visit the average equals the last amount: 100.5 / 1 = 100.5.
                 QCOMPARE(visits->averageSpentAmount, 100.5);
                 QVERIFY(visits->lastVisitBranchText && visits->lastVisitDTStamp);
             }},
            {"createOnHoldTakeAwayOrder",
             [this] {
                 const auto id = await(OrderService().createOnHoldTakeAwayOrder(heldCart({takeawayLine("p-freddo")})));
                 QVERIFY(!id.value_or(QString()).isEmpty());
                 const auto held = onHoldNamed(callName);
                 QVERIFY(held.has_value());
                 // The id returned by the create call must be the one under which the order
                 // appears in the on-hold list.
                 QCOMPARE(held->id, id);
             }},
            {"updateOnHoldTakeAwayOrder",
             [this] {
                 OrderModel resumed = *onHoldNamed("Κώστας");
                 // Counted before the new line is added, because the local order is changed in
                 // place: 2 lines before means 3 expected in the answer.
                 const size_t before = lineCount(resumed);
                 resumed.orderProducts->push_back(takeawayLine("p-baklava"));
                 const auto updated = await(OrderService().updateOnHoldTakeAwayOrder(resumed));
                 QVERIFY(updated.has_value());
                 QCOMPARE(updated->id, resumed.id);
                 QCOMPARE(lineCount(*updated), before + 1);
                 // Adding a line locally leaves totalPrice at the old figure, so the answer's
                 // total is compared with the price before the change and must be higher.
                 QVERIFY(updated->totalPrice.value_or(0) > resumed.totalPrice.value_or(0));
                 QCOMPARE(updated->takeAwayData ? updated->takeAwayData->callName : std::nullopt,
                          std::optional<QString>("Κώστας"));
             }},
            {"cancelOnHoldTakeAwayOrder",
             [this] {
                 QVERIFY(await(OrderService().createOnHoldTakeAwayOrder(heldCart({takeawayLine("p-freddo")}))).has_value());
                 OrderModel held = *onHoldNamed(callName);
                 // The held cart has a single line, so setting the last line to 0 removes all it
                 // contains. That is the form in which the cancel is sent.
                 held.orderProducts->back().quantity = 0;
                 QVERIFY(await(OrderService().cancelOnHoldTakeAwayOrder(held)));
                 QVERIFY(!onHoldNamed(callName).has_value());
             }},
            {"abandonTakeAwayOrder",
             [this] {
                 const auto held = onHoldNamed("Κώστας");
                 // Takes a list of ids, so several held orders can be given up in one call;
                 // destroyTakeAwayOrder below takes one whole order instead.
                 QVERIFY(await(OrderService().abandonTakeAwayOrder({*held->id})));
                 QVERIFY(!onHoldNamed("Κώστας").has_value());
             }},
            {"destroyTakeAwayOrder",
             [this] {
                 const auto held = onHoldNamed("Κώστας");
                 QVERIFY(await(OrderService().destroyTakeAwayOrder(*held)));
                 QVERIFY(!onHoldNamed("Κώστας").has_value());
             }},
            {"getOnHoldTakeAwayOrders",
             [] {
                 const auto orders = await(OrderService().getOnHoldTakeAwayOrders());
                 QVERIFY(orders.has_value());
                 // Counts the seed's own held orders. It holds only because the reset before each
                 // row discards the carts that other rows put on hold or remove.
                 QCOMPARE(orders->size(), size_t(3));
                 for (const auto &order : *orders) {
                     QVERIFY(order.id && order.dtInitial && order.orderStatus);
                     QCOMPARE(order.orderOrigin, std::optional(order_origin::takeaway));
                     QVERIFY(order.takeAwayData && order.takeAwayData->callName && order.takeAwayData->orderNumber);
                     QVERIFY(lineCount(order) > 0 && order.totalPrice.value_or(0) > 0);
                 }
             }},
            {"calculateTakeawayPrice",
             [this] {
                 OrderProductModel moussaka = takeawayLine("p-moussaka");
                 moussaka.quantity = 2;
                 const auto priced = await(OrderService().calculateTakeawayPrice(order_drafts::newTakeawayCart({moussaka})));
                 QVERIFY(priced.has_value());
                 // A pricing problem is reported inside the answer, so having a value is not
                 // enough and the error field has to be empty too.
                 QVERIFY(!priced->error.has_value());
                 // Two units come to 20.0, so one is 10.0. Nothing has been paid, so the remaining
                 // price is the same 20.0 and the paid amount is 0.0, not absent.
                 QCOMPARE(priced->totalPrice, std::optional(20.0));
                 QCOMPARE(priced->remainingPrice, std::optional(20.0));
                 QCOMPARE(priced->paidAmount, std::optional(0.0));
                 QVERIFY(priced->discountPercentage.has_value());
             }},
            {"calculateProductPrice",
             [this] { QCOMPARE(await(OrderService().calculateProductPrice(takeawayLine("p-freddo"))), std::optional(2.2)); }},
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(peer.backend.startError()));
        // The catalogue is read below, before Qt Test makes its first call to init(), so this
        // function has to log in for itself.
        QVERIFY(peer.resetAndLogIn());
        m_catalogue = catalogue();
        // Stops the run here if the data is missing, as the rows dereference products and order
        // types taken from it.
        QVERIFY(!m_catalogue.empty());
        m_initialData = initialData().value_or(InitialDataModel{});
        QVERIFY(m_initialData.orderOrigins.has_value());
    }
    void init() { QVERIFY(peer.resetAndLogIn()); }

    void orderService_data() { addContractRows(cases()); }
    // Qt Test calls this once per row, and cases() is built again each time, so the lambdas
    // capture the current object and no state is carried in them.
    void orderService() { runContractRow(peer, cases()); }
};

QTEST_GUILESS_MAIN(TestContractOrders)
#include "tst_contract_orders.moc"
