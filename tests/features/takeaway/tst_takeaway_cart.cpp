// The takeaway cart through the order store against the sample back end: quick adds and their
// merging, the new cart order, edited and copied lines, line and order pricing, the order type of
// the whole cart, the cart taken from a payment answer, and the item count.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QTest>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

AppViewModel &app() { return Locator::get<AppViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
ProductViewModel &products() { return Locator::get<ProductViewModel>(); }

// A data column of type double cannot be left empty, so a negative number stands for no weight. 0
// passes through as a real weight, which the merging rules treat differently from none.
std::optional<double> optionalWeight(double weight) { return weight < 0 ? std::nullopt : std::optional(weight); }

// A line of a cart order as a test writes it.
Json line(const char *cartId, const char *productId, const char *sizeId, int quantity, int status = 0)
{
    // The line carries no prices, so a price found on it later was put there by the store after a
    // pricing answer.
    return Json{{"CartId", cartId}, {"ProductId", productId}, {"ProductSizeId", sizeId}, {"Quantity", quantity},
                {"OrderProductStatus", status}, {"OrderTypeId", "ot-takeaway"}};
}

OrderModel cartOrder(Json lines, Json extra = Json::object())
{
    Json order{{"OrderOrigin", 1}, {"OrderStatus", 1}, {"Language", 2}, {"OrderProducts", std::move(lines)}};
    // Keys in extra replace those set above: an OrderStatus of 2 passed in takes the place of the
    // open order's 1. The result is dereferenced unchecked, so the JSON must be one that
    // OrderModel accepts.
    order.update(extra);
    return *OrderModel::fromJson(order);
}

} // namespace

class TestTakeawayCart : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // One back end serves the whole class. It is started once in initTestCase() and reset before
    // each test.
    SampleBackend backend;

    // The cart is the first order in the store's list, so the list must not be empty. Tests that
    // expect an empty cart look at currentTakeawayOrders() itself.
    const OrderModel &cart() { return orders().currentTakeawayOrders().front(); }
    const std::vector<OrderProductModel> &cartLines() { return *cart().orderProducts; }

    // Waits until the store has come to rest. Lowered flags alone do not prove that no request is
    // on its way, so the network is waited out too, and the flags are checked again because
    // handling an answer may raise them. A check that fails here marks the test as failed but
    // returns from this helper only.
    void settle()
    {
        QTRY_VERIFY(!orders().loadingOrder() && !orders().isLoading() && !orders().isCalculating() && !orders().loadItemPrice());
        QVERIFY(store_driving::quiesceNetwork());
        QTRY_VERIFY(!orders().loadingOrder() && !orders().loadItemPrice());
    }

    void quickAdd(const QString &productId, std::optional<QString> size = std::nullopt, std::optional<double> weight = std::nullopt)
    {
        // waitFor turns the event loop until the quick add's coroutine ends. Pricing may outlast
        // it, hence settle() before the caller reads prices or requests.
        QCoro::waitFor(orders().quickAddToTakeawayCart(productId, size, weight));
        settle();
    }

    // "METHOD Path" of the requests recorded since the last clear, the test-control ones left out.
    QStringList requestLines()
    {
        QStringList lines;
        for (const auto &request : backend.requests())
            lines.append(json::textAt(request, "Method").value_or(QString()) + u' ' + json::textAt(request, "Path").value_or(QString()));
        return lines;
    }

    // Collects the bodies in the order they were recorded, so the array's size is the number of
    // requests to that path and index 1 is the second of them.
    Json bodiesTo(const QString &path)
    {
        Json found = Json::array();
        for (const auto &request : backend.requests()) {
            if (json::textAt(request, "Path") == path)
                found.push_back(request["Body"]);
        }
        return found;
    }

private slots:
    // If the back end does not start, Qt Test runs none of the tests, and the message gives the
    // reason.
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        // The back end is reset before the stores are, so the login below already meets its fresh
        // state.
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        // 60 seconds is far above the 800 ms by which one test delays an answer, so a slow answer
        // is not turned into a timeout.
        network_access::setTransferTimeoutMs(60'000);
        QVERIFY(store_driving::logInWithCatalogue(backend.baseUrl()));
        // Quick add is given a product id and looks up the size itself, so the product list has to
        // be there before a test starts.
        QVERIFY(Locator::get<ProductCategoryViewModel>().productList());
        app().write_mode(QStringLiteral("Takeaway"));
        // Comes last, so the login and catalogue requests do not appear in the exact request lists
        // that tests compare.
        QVERIFY(backend.clearRequests());
    }

    // Lets running requests finish before the next init() resets the back end and the stores, so
    // that a late answer does not land in another test.
    void cleanup() { settle(); }

    // ---- Quick add ----------------------------------------------------------------------------

    void aFirstQuickAddStartsATakeawayOrder()
    {
        quickAdd(QStringLiteral("p-fries"));
        QCOMPARE(orders().currentTakeawayOrders().size(), 1u);
        const OrderModel &order = cart();
        QCOMPARE(order.orderOrigin, 1);
        QCOMPARE(order.orderStatus, 1);
        QCOMPARE(order.language, 2);
        QCOMPARE(order.offline, false);
        // Pricing does not give the order an id; it is still a cart.
        QVERIFY(!order.id);
        QCOMPARE(cartLines().size(), 1u);
        const OrderProductModel &added = cartLines().front();
        QCOMPARE(added.orderProductStatus, 0);
        QCOMPARE(added.quantity, 1);
        // The product's first size, the first order origin's default order type.
        QCOMPARE(added.productSizeId, QStringLiteral("ps-fries-small"));
        QCOMPARE(added.orderTypeId, QStringLiteral("ot-takeaway"));
        // The cart id is a random UUID made on adding. Later edits and copies find their line by
        // it.
        QVERIFY(added.cartId && QUuid::fromString(*added.cartId).version() == QUuid::Random);
        QVERIFY(added.dtInitial && QDateTime::fromString(*added.dtInitial, Qt::ISODateWithMs).isValid());
        QCOMPARE(added.finalProductPrice, 3.0);
        QCOMPARE(added.totalProductsPrice, 3.0);
        QCOMPARE(order.totalPrice, 3.0);
        QCOMPARE(order.calculatedPrice, 3.0);
        QCOMPARE(orders().totalTakeawayItems(), 1);
        // The new line's price, then the order's totals; the line is that priced line, so its
        // price is not asked again.
        QCOMPARE(requestLines(), (QStringList{QStringLiteral("POST Takeaway/PricingOrderProduct"), QStringLiteral("POST Takeaway/Pricing")}));
    }

    void withoutInitialDataALineHasNoOrderType()
    {
        // init() has logged in and loaded this data, so it is taken away here. The default order
        // type comes from it; without it the line is still added, with an empty order type.
        app().write_initialData(std::nullopt);
        quickAdd(QStringLiteral("p-cola"));
        QCOMPARE(cartLines().front().orderTypeId, QString());
    }

    void quickAddsMergeByProductSizeAndWeight_data()
    {
        QTest::addColumn<QString>("secondSize");
        QTest::addColumn<double>("firstWeight");  // below 0: none
        QTest::addColumn<double>("secondWeight");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("firstQuantity");
        QTest::newRow("no weight twice") << QString() << -1.0 << -1.0 << 1 << 2;
        // Merging raises the quantity and leaves the weight alone: one line of quantity 2 at 0.25,
        // not one of 0.5.
        QTest::newRow("the same weight") << QString() << 0.25 << 0.25 << 1 << 2;
        QTest::newRow("two weights") << QString() << 0.25 << 0.5 << 2 << 1;
        // This row and the next show that the rule is not symmetric. A line that already has
        // weight 0 takes in nothing, while a line without weight takes in a new weight of 0.
        QTest::newRow("weight 0 is never merged into") << QString() << 0.0 << 0.0 << 2 << 1;
        QTest::newRow("weight 0 joins a line without weight") << QString() << -1.0 << 0.0 << 1 << 2;
        QTest::newRow("no weight, then 0.5") << QString() << -1.0 << 0.5 << 2 << 1;
        // A large portion is not one more of a small one.
        QTest::newRow("another size") << QStringLiteral("ps-fries-large") << -1.0 << -1.0 << 2 << 1;
    }

    void quickAddsMergeByProductSizeAndWeight()
    {
        QFETCH(QString, secondSize);
        QFETCH(double, firstWeight);
        QFETCH(double, secondWeight);
        QFETCH(int, lines);
        QFETCH(int, firstQuantity);
        quickAdd(QStringLiteral("p-fries"), std::nullopt, optionalWeight(firstWeight));
        // An empty size in the row means that none is passed, so the store takes the product's
        // first size, the same one as in the first add.
        quickAdd(QStringLiteral("p-fries"), secondSize.isEmpty() ? std::nullopt : std::optional(secondSize), optionalWeight(secondWeight));
        QCOMPARE(int(cartLines().size()), lines);
        QCOMPARE(cartLines().front().quantity, firstQuantity);
        // The weight as given, 0 included.
        QCOMPARE(cartLines().front().weight, optionalWeight(firstWeight));
        // The count is 2 whether the adds merged or not: one line of 2, or two lines of 1.
        QCOMPARE(orders().totalTakeawayItems(), 2);
        // Two lines of one product can be told apart by cart id only, so the ids must differ.
        if (lines == 2)
            QVERIFY(cartLines()[0].cartId != cartLines()[1].cartId);
    }

    void aQuickAddDoesNotJoinAConfiguredLine()
    {
        OrderModel order = cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1)}));
        // Product, size and missing weight all match the quick add below. The comment is what
        // keeps the two apart, since one more cola must not inherit "no ice".
        order.orderProducts->front().comments = QStringLiteral("no ice");
        orders().write_currentTakeawayOrders({order});
        quickAdd(QStringLiteral("p-cola"));
        QCOMPARE(cartLines().size(), 2u);
        QCOMPARE(cartLines().front().quantity, 1);
    }

    void aQuickAddOfAProductWithoutSizeAddsNothing()
    {
        // No size can be found for this id, so the add stops before a cart is started or a price
        // is asked, and the waiter gets an error message.
        quickAdd(QStringLiteral("p-unknown"));
        QVERIFY(orders().currentTakeawayOrders().empty());
        QVERIFY(requestLines().isEmpty());
        QCOMPARE(app().snackMessage()->message, Lang::current().error_action());
    }

    // ---- Lines from the product screen ---------------------------------------------------------

    void anEditedLineKeepsItsPlaceAndCartId()
    {
        // The first line starts with status 1, so the status of 0 checked below shows that an edit
        // sets it back.
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1, 1), line("c-2", "p-fries", "ps-fries-small", 1)}))});
        OrderProductModel edited = cartLines().front();
        edited.quantity = 3;
        products().write_cartProduct(edited);
        // The line, the cleared cartProduct and the message are checked before settle(), so they
        // must be in place when this call returns. Only the prices may come later.
        orders().updateEditedTakeawayProduct();
        QCOMPARE(cartLines().size(), 2u);
        QCOMPARE(cartLines().front().cartId, QStringLiteral("c-1"));
        QCOMPARE(cartLines().front().quantity, 3);
        QCOMPARE(cartLines().front().orderProductStatus, 0);
        QVERIFY(!products().cartProduct());
        QCOMPARE(app().snackMessage()->message, Lang::current().message_product_updated());
        QCOMPARE(app().snackMessage()->duration, 800);
        settle();
        // 3 colas at 2.50 make 7.50. The count is those 3 and the 1 portion of fries.
        QCOMPARE(cartLines().front().totalProductsPrice, 7.5);
        QCOMPARE(orders().totalTakeawayItems(), 4);
    }

    void anEditedLineNoLongerInTheCartJoinsUnderANewCartId()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1)}))});
        // No line in the cart has this id, as when the line was removed while its edit was open.
        // The edit is not lost: it is added at the end with a new cart id and status 0.
        OrderProductModel edited = *OrderProductModel::fromJson(line("c-gone", "p-fries", "ps-fries-large", 1, 1));
        products().write_cartProduct(edited);
        orders().updateEditedTakeawayProduct();
        QCOMPARE(cartLines().size(), 2u);
        QVERIFY(cartLines()[1].cartId != QStringLiteral("c-gone"));
        QCOMPARE(cartLines()[1].orderProductStatus, 0);
    }

    void aConfiguredLineJoinsUnmergedAndTheFlagsClearAfterAPause()
    {
        // The pause before the flags clear runs on this clock, so the test decides when it ends.
        TestClock clock;
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1)}))});
        // Same product and size as c-1 and no weight, which a quick add would have merged. A line
        // from the product screen stays on its own and gets a new cart id.
        OrderProductModel configured = *OrderProductModel::fromJson(line("c-product-screen", "p-cola", "ps-cola", 2));
        // A plate order belongs to dine-in, so the takeaway line must drop this data.
        configured.dineInOrderProductData.emplace().plateOrder = 2;
        products().write_cartProduct(configured);
        auto task = orders().addEditedProductToTakeawayCart();
        QVERIFY(store_driving::driveToEnd(task, clock));
        QCOMPARE(cartLines().size(), 2u);
        const OrderProductModel &added = cartLines()[1];
        QVERIFY(added.cartId != QStringLiteral("c-product-screen"));
        QVERIFY(!added.dineInOrderProductData);
        // 2 colas at 2.50. The price is already on the line when the task ends, before the flags
        // come down.
        QCOMPARE(added.tmpPrice, 5.0);
        QCOMPARE(added.totalProductsPrice, 5.0);
        QVERIFY(!products().cartProduct());
        // The flags come down a moment after the action.
        QCOMPARE(clock.pendingWaits(), 1);
        clock.advance(100ms);
        QVERIFY(!orders().loadingOrder() && !orders().isLoading());
        QCOMPARE(orders().totalTakeawayItems(), 3);
    }

    void oneMoreGoesToTheSwipedLine()
    {
        // Two lines of one product: the second is the one copied.
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-small", "p-fries", "ps-fries-small", 1),
                                                                     line("c-large", "p-fries", "ps-fries-large", 1)}))});
        // No price has been asked yet, so this is empty. It must still be empty after the copy,
        // which shows that the small portion was not priced along with the large one.
        const std::optional<double> untouched = cartLines()[0].totalProductsPrice;
        // Both lines share a product id, so the line is picked by cart id. Its quantity rises at
        // once, and the price follows after settle().
        orders().copyTakeawayProduct(QStringLiteral("c-large"));
        QCOMPARE(cartLines()[0].quantity, 1);
        QCOMPARE(cartLines()[1].quantity, 2);
        settle();
        // Priced on that line only.
        QCOMPARE(cartLines()[0].totalProductsPrice, untouched);
        QCOMPARE(cartLines()[1].totalProductsPrice, 9.0);
        // 2 large at 4.50 make 9.00, and 1 small at 3.00 brings the order to 12.00. The order's
        // total includes the small portion although its own line has no price here.
        QCOMPARE(cart().totalPrice, 12.0);
    }

    void aLineOutsideTheCartIsPricedButNotStored()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1)}))});
        // A copy of the list, so the comparison below would catch a change to a line, a total or
        // the number of orders.
        const std::vector<OrderModel> before = orders().currentTakeawayOrders();
        QCoro::waitFor(orders().calculatePrice(*OrderProductModel::fromJson(line("c-elsewhere", "p-cola", "ps-cola", 4))));
        QCOMPARE(orders().currentTakeawayOrders(), before);
        QCOMPARE(bodiesTo(QStringLiteral("Takeaway/PricingOrderProduct")).size(), 1u);
        // An empty cart asks nothing.
        orders().write_currentTakeawayOrders({});
        QCoro::waitFor(orders().calculatePrice(*OrderProductModel::fromJson(line("c-elsewhere", "p-cola", "ps-cola", 4))));
        // The record has not been cleared since the first request, so a count still at 1 means
        // that the empty cart sent nothing.
        QCOMPARE(bodiesTo(QStringLiteral("Takeaway/PricingOrderProduct")).size(), 1u);
    }

    // Each change of the cart asks the back end once for the order's totals and once for the
    // price of each line it changed, never twice for the same state of a line.
    void everyChangeIsPricedOnce()
    {
        // Clears the record, performs one change, lets it settle and compares the number of
        // requests exactly, so one too many fails like one too few. Inside this lambda, orders is
        // the expected count and hides the function of that name; the store is reached through
        // act.
        const auto change = [&](const char *what, const std::function<void()> &act, int lines, int orders) {
            QVERIFY(backend.clearRequests());
            act();
            settle();
            const QStringList asked = requestLines();
            QVERIFY2(asked.count(QStringLiteral("POST Takeaway/PricingOrderProduct")) == lines && asked.count(QStringLiteral("POST Takeaway/Pricing")) == orders,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), asked.join(QStringLiteral(", ")))));
        };
        change("a new line", [&] { quickAdd(QStringLiteral("p-cola")); }, 1, 1);
        change("one more by quick add", [&] { quickAdd(QStringLiteral("p-cola")); }, 1, 1);
        change("a second line", [&] { quickAdd(QStringLiteral("p-fries")); }, 1, 1);
        change("one more by swipe", [&] { orders().copyTakeawayProduct(*cartLines()[1].cartId); }, 1, 1);
        change("an edited line", [&] {
            OrderProductModel edited = cartLines()[0];
            edited.quantity = 5;
            products().write_cartProduct(edited);
            orders().updateEditedTakeawayProduct();
        }, 1, 1);
        // Both lines change.
        change("the order type", [&] { QCoro::waitFor(orders().updateTakeawayOrderType(QStringLiteral("ot-delivery"))); }, 2, 1);
        // The prices all came: 5 colas at 2.50, 2 small fries at 3.00 (delivery prices alike).
        QCOMPARE(cartLines()[0].totalProductsPrice, 12.5);
        QCOMPARE(cartLines()[1].totalProductsPrice, 6.0);
        QCOMPARE(cart().totalPrice, 18.5);
    }

    // The cart changes while its pricing is on the way: the late answer, for the cart as it was,
    // never takes the place of the totals of the cart as it is.
    void aLateAnswerForAnEarlierCartIsDropped()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1)}))});
        // Applies to one answer only. The pricing of the changed cart comes back undelayed and so
        // overtakes the first.
        QVERIFY(backend.force(Json{{"Path", "Takeaway/Pricing"}, {"DelayMs", 800}, {"Times", 1}}));
        // The task is kept and not awaited yet, so the cart can change while its request is open.
        QCoro::Task<> early = orders().reCaclulateTakeawayOrder();
        // The cart may change only once the first request has arrived. Otherwise the delay could
        // fall on the second pricing, and the answers would come in order.
        QTRY_COMPARE(bodiesTo(QStringLiteral("Takeaway/Pricing")).size(), 1u);
        // One more cola, priced at once; the first answer (one cola, 2.50) comes after.
        orders().copyTakeawayProduct(QStringLiteral("c-1"));
        // Waits for the delayed answer to be handled. Checking sooner would pass even if that
        // answer later overwrote the totals.
        QCoro::waitFor(std::move(early));
        settle();
        // The late answer is dropped and not asked for again, so two requests are all there are. 2
        // colas at 2.50 give the 5.00 below.
        QCOMPARE(bodiesTo(QStringLiteral("Takeaway/Pricing")).size(), 2u);
        QCOMPARE(cart().totalPrice, 5.0);
        QCOMPARE(cart().calculatedPrice, 5.0);
        QCOMPARE(cartLines().front().totalProductsPrice, 5.0);
    }

    // ---- Order pricing ------------------------------------------------------------------------

    void thePercentageIsKeptAsDecimalText_data()
    {
        QTest::addColumn<Json>("answered");
        QTest::addColumn<QVariant>("kept");
        QTest::newRow("whole") << Json(10) << QVariant(QStringLiteral("10.0"));
        QTest::newRow("half") << Json(12.5) << QVariant(QStringLiteral("12.5"));
        QTest::newRow("fraction") << Json(0.1) << QVariant(QStringLiteral("0.1"));
        // An answer without one reads as 0.
        QTest::newRow("none") << Json() << QVariant(QStringLiteral("0.0"));
    }

    void thePercentageIsKeptAsDecimalText()
    {
        QFETCH(Json, answered);
        QFETCH(QVariant, kept);
        // DiscountPercentage stays at "10.0" in all rows. The rows expecting 12.5, 0.1 and 0.0
        // thus show that the kept text comes from TotalDiscountPercentage and not from this key.
        Json answer{{"TotalPrice", 9.0}, {"DiscountPercentage", "10.0"}, {"TotalDiscountAmount", 1.0},
                    {"RemainingPrice", 9.0}, {"PaidAmount", 0.0}};
        if (!answered.is_null())
            answer["TotalDiscountPercentage"] = answered;
        // Good for two answers, one for each of the two pricing calls below.
        QVERIFY(backend.force(Json{{"Path", "Takeaway/Pricing"}, {"Status", 200}, {"Body", answer}, {"Times", 2}}));
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 4)}))});
        QCoro::waitFor(orders().reCaclulateTakeawayOrder());
        QCOMPARE(qml::value(cart().totalDiscountPercentage), kept);
        // 4 colas would come to 10.00, so 9.00 can only be from the forced answer.
        QCOMPARE(cart().calculatedPrice, 9.0);
        // The pricing of a given order says the same, and leaves its last calculated price.
        QCoro::waitFor(orders().caclulateTakeawayOrder(cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 4)}))));
        QCOMPARE(qml::value(cart().totalDiscountPercentage), kept);
        QVERIFY(!cart().calculatedPrice);
    }

    void aRefusedDiscountComesOffAndTheOrderIsPricedAgain()
    {
        // 7 € off is not one of the waiter's discounts: the back end answers 400.
        const OrderModel discounted = cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 4)}),
                                                Json{{"HasTotalOrderDiscount", true}, {"IsPercentageDiscount", false},
                                                     {"TotalDiscountAmount", 7.0}, {"TotalDiscountPercentage", "7"}});
        // The order is passed in and ends up in the cart, so cart() can be read afterwards
        // although nothing was written to the store before.
        QCoro::waitFor(orders().caclulateTakeawayOrder(discounted));
        QCOMPARE(app().snackMessage()->message, Lang::current().error_action());
        QCOMPARE(app().snackMessage()->type, QStringLiteral("error"));
        QCOMPARE(app().snackMessage()->duration, 4000);
        QVERIFY(!cart().totalDiscountAmount && !cart().totalDiscountPercentage);
        // The second pricing may still be running when the call above returns, so its request and
        // totals are read after this.
        settle();
        const Json priced = bodiesTo(QStringLiteral("Takeaway/Pricing"));
        QCOMPARE(priced.size(), 2u);
        // A discount left out and one sent as null both count as no discount.
        QVERIFY(!priced[1].contains("TotalDiscountAmount") || priced[1]["TotalDiscountAmount"].is_null());
        // Fresh totals without the discount.
        QCOMPARE(cart().totalPrice, 10.0);
        QCOMPARE(cart().calculatedPrice, 10.0);
    }

    // ---- Order type of the cart ----------------------------------------------------------------

    void theOrderTypeOfAnEmptyOrderChangesOnlyItsPaymentType()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array())});
        QCoro::waitFor(orders().updateTakeawayOrderType(QStringLiteral("ot-delivery")));
        // The payment type follows from the order type, so it changes even without lines. With no
        // line to price, no request goes out.
        QCOMPARE(cart().paymentTypeID, QStringLiteral("pt-card"));
        QVERIFY(requestLines().isEmpty());
        QVERIFY(!orders().isLoading() && !orders().loadingOrder());
    }

    void theOrderTypeRetypesAndRepricesEveryLine_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<bool>("priced");
        QTest::newRow("delivery") << QStringLiteral("ot-delivery") << QStringLiteral("pt-card") << true;
        // An id no order type has: the lines change, the payment type stays, and the back end
        // prices none of it.
        QTest::newRow("unknown") << QStringLiteral("ot-none") << QStringLiteral("pt-credit") << false;
    }

    void theOrderTypeRetypesAndRepricesEveryLine()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, paymentType);
        QFETCH(bool, priced);
        // Starts with pt-credit, which differs from delivery's pt-card, so a payment type that
        // changed can be told from one that stayed.
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1), line("c-2", "p-fries", "ps-fries-small", 2)}),
                                                        Json{{"paymentTypeID", "pt-credit"}})});
        QCoro::waitFor(orders().updateTakeawayOrderType(orderType));
        settle();
        QCOMPARE(cart().paymentTypeID, paymentType);
        for (const auto &retyped : cartLines()) {
            QCOMPARE(retyped.orderTypeId, orderType);
            // The lines begin without prices. For the unknown type the back end gives none, so
            // they must stay empty.
            QCOMPARE(retyped.totalProductsPrice.has_value(), priced);
        }
        // One line at a time, then the order.
        QCOMPARE(requestLines().mid(0, 3), (QStringList{QStringLiteral("POST Takeaway/PricingOrderProduct"),
                                                        QStringLiteral("POST Takeaway/PricingOrderProduct"), QStringLiteral("POST Takeaway/Pricing")}));
        // The second line is already sent with the new type, so the lines are retyped before they
        // are priced.
        QCOMPARE(json::textAt(bodiesTo(QStringLiteral("Takeaway/PricingOrderProduct"))[1], "OrderTypeId"), orderType);
    }

    // ---- The cart as a whole --------------------------------------------------------------------

    void anOrderThatIsNoLongerOpenEmptiesTheCart()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1)}))});
        // OrderStatus 2 replaces the open order's 1, as after a payment. Such an order is not
        // stored; it empties the cart, and nothing is priced.
        OrderModel paid = cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 1, 5)}), Json{{"Id", "o-paid"}, {"OrderStatus", 2}});
        QCoro::waitFor(orders().setCurrentTakeawayOrder(paid));
        QVERIFY(orders().currentTakeawayOrders().empty());
        QVERIFY(requestLines().isEmpty());

        QCoro::waitFor(orders().setCurrentTakeawayOrder(cartOrder(Json::array({line("c-2", "p-cola", "ps-cola", 2)}))));
        QCOMPARE(cartLines().front().cartId, QStringLiteral("c-2"));
        QCOMPARE(cart().totalPrice, 5.0);
        // An open order takes over the cart and is priced as a whole, 2 colas at 2.50. Its line is
        // not priced by itself, and as the record was empty before, this is the one request.
        QCOMPARE(requestLines(), QStringList{QStringLiteral("POST Takeaway/Pricing")});
    }

    void theItemCountSumsTheQuantities()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", "ps-cola", 2), line("c-2", "p-fries", "ps-fries-small", 3)}))});
        // While the store is loading, the count is not worked out and stays at 0. With the flag
        // down, the same call gives 2 + 3 = 5.
        orders().write_isLoading(true);
        orders().calculateTakeawayItems();
        QCOMPARE(orders().totalTakeawayItems(), 0);
        orders().write_isLoading(false);
        orders().calculateTakeawayItems();
        QCOMPARE(orders().totalTakeawayItems(), 5);
        // An order without lines and an empty cart keep the last count.
        orders().write_currentTakeawayOrders({cartOrder(Json::array())});
        orders().calculateTakeawayItems();
        QCOMPARE(orders().totalTakeawayItems(), 5);
        QCoro::waitFor(orders().resetCurrentTakeawayOrders());
        QVERIFY(orders().currentTakeawayOrders().empty());
        QCOMPARE(orders().totalTakeawayItems(), 5);
    }
};

QTEST_MAIN(TestTakeawayCart)
#include "tst_takeaway_cart.moc"
