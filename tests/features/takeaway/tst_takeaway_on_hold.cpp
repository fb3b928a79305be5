// Takeaway orders parked on the back end, through the order store against the sample back end:
// holding the cart (under a name, again, under the customer's name), the list and taking an order
// up again, removing lines of a stored order, destroying and abandoning, and what a refusal
// leaves behind. Ends with a whole order: cart, hold, list, resume, payment.
#include "app/store_registry.h"
#include "core/constants/app/main_pages.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "core/init/routes/dialog_host.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The locator is asked on each call, so no reference is carried over the registry reset that
// init() makes before a test.
AppViewModel &app() { return Locator::get<AppViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }

// Builds one product line as the back end spells it. Status 0 stands for a line not stored yet;
// the tests that need a stored order pass 1 and give the order an Id as well.
Json line(const char *cartId, const char *productId, int quantity, int status = 0)
{
    return Json{{"CartId", cartId}, {"ProductId", productId}, {"Quantity", quantity}, {"OrderProductStatus", status},
                {"OrderTypeId", "ot-takeaway"}};
}

// `extra` is merged last and by top-level key, so it adds keys such as Id or TakeAwayData and
// would replace a default of the same name whole. The result is dereferenced unchecked, so what is
// passed in must leave an order that fromJson() can read.
OrderModel cartOrder(Json lines, Json extra = Json::object())
{
    Json order{{"OrderOrigin", 1}, {"OrderStatus", 1}, {"Language", 2}, {"OrderProducts", std::move(lines)}};
    order.update(extra);
    return *OrderModel::fromJson(order);
}

// Without a snack message this gives an empty text, so comparing it with an expected notice also
// fails when nothing was shown.
QString snackText() { return app().snackMessage() ? app().snackMessage()->message : QString(); }

} // namespace

// Qt Test runs initTestCase() once, then init(), the test and cleanup() for each data row. The
// helpers above the slots drive the shared order store and read what the sample back end recorded,
// so a test can compare three things: what was sent, what the cart holds, and what the back end
// lists afterwards.
class TestTakeawayOnHold : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // Declared after env, so it is constructed later and destroyed earlier. One server serves the
    // whole run, and init() resets its data between rows.
    SampleBackend backend;

    // Waits for the stores to be idle, then for the network, then for the stores again, because a
    // reply handled during the network wait can raise the loading flags once more. A failed check
    // returns from settle() alone: the test is marked as failed, but its remaining lines still
    // run.
    void settle()
    {
        QTRY_VERIFY(!orders().loadingOrder() && !orders().isLoading() && !orders().isCalculating() && !app().isLoading());
        QVERIFY(store_driving::quiesceNetwork());
        QTRY_VERIFY(!orders().loadingOrder() && !orders().isLoading());
    }

    // Collects the recorded bodies for one path in the order the back end lists its requests,
    // counted from the last clearRequests(). With no match it gives an empty array, so a test can
    // check both how often something was sent and that nothing was.
    Json bodiesTo(const QString &path)
    {
        Json found = Json::array();
        for (const auto &request : backend.requests()) {
            if (json::textAt(request, "Path") == path)
                found.push_back(request["Body"]);
        }
        return found;
    }

    // The orders the back end lists on hold, by call name.
    QStringList heldCallNames()
    {
        // Asks through a service of its own instead of the order store, so the check leaves the
        // store's on-hold list, form flag and notices as the test left them. A failed read gives
        // no names, and an order without a call name is listed as an empty text.
        QStringList names;
        const auto held = QCoro::waitFor(OrderService().getOnHoldTakeAwayOrders());
        for (const auto &order : held.value_or(std::vector<OrderModel>{}))
            names.append(order.takeAwayData && order.takeAwayData->callName ? *order.takeAwayData->callName : QString());
        return names;
    }

    // A cart order the back end holds under `callName`, taken up as the on-hold list gives it.
    OrderModel heldOrder(const QString &callName)
    {
        // Unlike heldCallNames(), this goes through the store and so refreshes its on-hold list.
        // The order is returned as a copy, which stays valid when the store reads the list again.
        QCoro::waitFor(orders().getOnHoldTakeAwayOrders());
        for (const auto &order : orders().onHoldOrders()) {
            if (order.takeAwayData && order.takeAwayData->callName == callName)
                return order;
        }
        // No match gives a default-constructed order; a caller that must be sure of a hit checks
        // its id, as the whole-order test does.
        return {};
    }

    void takeUp(const OrderModel &order)
    {
        // The requests are cleared once the order is in the cart, so the counts in a test start
        // from its own actions and leave out the reading of the list.
        QCoro::waitFor(orders().setCurrentTakeawayOrders({order}));
        QVERIFY(backend.clearRequests());
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can take a running
    // back end for granted.
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        // The order matters: the data and the stores are reset before the login, which fills the
        // new stores from the back end, and the requests are cleared last so that those of the
        // login are not counted.
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        // One test lowers this to 500 ms, and a failed check there returns before its own line
        // that raises it again. Setting it here keeps the short limit out of the next row.
        network_access::setTransferTimeoutMs(60'000);
        QVERIFY(store_driving::logInWithCatalogue(backend.baseUrl()));
        app().write_mode(QStringLiteral("Takeaway"));
        // The refusal test expects to be still on this page, while destroying and abandoning must
        // move to the catalogue; starting here makes both visible.
        app().write_selectedIndex(main_page::TakeawayOrderInfo);
        QVERIFY(backend.clearRequests());
    }

    // Lets pending work end before init() resets the back end and the stores for the next row.
    void cleanup() { settle(); }

    // ---- Holding ---------------------------------------------------------------------------------

    void aHoldSendsANewTakeawayPartOnly_data()
    {
        QTest::addColumn<QString>("callName");
        QTest::newRow("a name") << QStringLiteral("Anna");
        QTest::newRow("no name") << QString(QLatin1String(""));
    }

    void aHoldSendsANewTakeawayPartOnly()
    {
        QFETCH(QString, callName);
        // An earlier takeaway part with its numbers: replaced, not sent.
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 2)}),
                                                        Json{{"TakeAwayData", {{"OrderNumber", 7}, {"DailyOrderNumber", 3}, {"CallName", "PENDING"}}}})});
        // Raised by hand, so the later check proves that the hold lowered it rather than finding
        // it at false from the start.
        orders().write_showOnHold(true);
        QCoro::waitFor(orders().setOrderOnHold(callName));
        const Json sent = bodiesTo(QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"));
        QCOMPARE(sent.size(), 1u);
        // The whole part is compared, not single keys, so a leftover OrderNumber or
        // DailyOrderNumber from the earlier part would fail here.
        QVERIFY2(sent[0]["TakeAwayData"] == (Json{{"OnHold", true}, {"CallName", callName.toStdString()}}), sent[0]["TakeAwayData"].dump().c_str());
        QCOMPARE(sent[0]["OrderProducts"].size(), 1u);
        QVERIFY(orders().currentTakeawayOrders().empty());
        QVERIFY(!orders().showOnHold());
        QCOMPARE(snackText(), Lang::current().message_order_saved());
        QCOMPARE(app().snackMessage()->duration, 1000);
        QVERIFY(heldCallNames().contains(callName));
    }

    void aRefusedHoldKeepsTheLinesAndSaysSo()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 2)}))});
        QVERIFY(backend.force(Json{{"Path", "Takeaway/CreateOnHoldTakeAwayOrder"}, {"Status", 500}}));
        QCoro::waitFor(orders().setOrderOnHold(QStringLiteral("Anna")));
        QCOMPARE(orders().currentTakeawayOrders().front().orderProducts->size(), 1u);
        // The new name stays, so the next HOLD sends the order again.
        QCOMPARE(orders().currentTakeawayOrders().front().takeAwayData->callName, QStringLiteral("Anna"));
        QVERIFY(orders().takeawayHoldsAgain());
        QVERIFY(!orders().showOnHold());
        QCOMPARE(snackText(), Lang::current().error_action());
    }

    // The back end holds the order and its answer comes after the client gave up: HOLD looks the
    // cart's lines up on the on-hold list, now and before the next HOLD, and the order is held once
    // whatever the list answers; while the list cannot be read, nothing more is sent.
    void aHoldWithoutAnAnswerIsHeldOnce_data()
    {
        QTest::addColumn<int>("listSilences");  // on-hold list reads that get no answer
        QTest::addColumn<QString>("firstNotice");
        QTest::addColumn<QString>("secondNotice");  // "" when the first HOLD ended it
        // The rows differ in which list read goes unanswered. With 0 the first HOLD finds the
        // order itself; with 1 its read is silent and the next HOLD finds it; with 2 both reads
        // are silent, so the order stays unconfirmed and the cart keeps its line.
        QTest::newRow("found at once") << 0 << Lang::current().message_order_saved() << "";
        QTest::newRow("found by the next HOLD") << 1 << Lang::current().hold_unconfirmed() << Lang::current().message_order_saved();
        QTest::newRow("not to be asked") << 2 << Lang::current().hold_unconfirmed() << Lang::current().error_not_checked();
    }

    void aHoldWithoutAnAnswerIsHeldOnce()
    {
        QFETCH(int, listSilences);
        QFETCH(QString, firstNotice);
        QFETCH(QString, secondNotice);
        // The client gives up after 500 ms while the forced delay is 2000 ms, so the hold ends
        // without an answer although the back end carries it out.
        network_access::setTransferTimeoutMs(500);
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 2)}))});
        QVERIFY(backend.force(Json{{"Path", "Takeaway/CreateOnHoldTakeAwayOrder"}, {"DelayMs", 2000}}));
        if (listSilences > 0)
            QVERIFY(backend.force(Json{{"Path", "Takeaway/GetAllOnHoldTakeAwayOrders"}, {"Silence", true}, {"Times", listSilences}}));
        QCoro::waitFor(orders().setOrderOnHold(QStringLiteral("Eleni")));
        QCOMPARE(snackText(), firstNotice);
        if (!secondNotice.isEmpty()) {
            QCOMPARE(orders().currentTakeawayOrders().size(), 1u);
            QVERIFY(orders().takeawayHoldsAgain());
            // The second HOLD must start with the list and not with another create request; the
            // count of one further down checks this.
            QCoro::waitFor(orders().holdTakeawayOrder());
            QCOMPARE(snackText(), secondNotice);
        }
        // Raised again before the checks, since heldCallNames() below makes a real list read that
        // should not run into the short limit.
        network_access::setTransferTimeoutMs(60'000);
        QCOMPARE(bodiesTo(QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder")).size(), 1u);
        QCOMPARE(heldCallNames().count(QStringLiteral("Eleni")), 1);
        // With 0 or 1 silent reads the order was found and the cart emptied; with 2 it was never
        // confirmed, so its lines must still be there.
        QCOMPARE(orders().currentTakeawayOrders().empty(), listSilences < 2);
    }

    void aHoldWithAnEmptyCartSendsNothing()
    {
        QCoro::waitFor(orders().setOrderOnHold(QStringLiteral("Anna")));
        QVERIFY(backend.requests().empty());
        QVERIFY(!app().snackMessage());
    }

    void aSecondHoldWhileTheFirstIsOnItsWaySendsNothing()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 2)}))});
        QVERIFY(backend.force(Json{{"Path", "Takeaway/CreateOnHoldTakeAwayOrder"}, {"Status", 200}, {"DelayMs", 300},
                                   {"Body", {{"Id", "o-late"}}}}));
        // A QCoro task starts running when it is called, so the first hold is already under way
        // when this returns. The 300 ms delay keeps it open during the second HOLD, and the task
        // is awaited only after that.
        auto first = orders().setOrderOnHold(QStringLiteral("Anna"));
        // The form's SAVE lets the cart show again meanwhile, and HOLD is tapped once more.
        QCoro::waitFor(orders().setShowOnHold(false));
        QCoro::waitFor(orders().holdTakeawayOrder());
        QCoro::waitFor(std::move(first));
        QCOMPARE(bodiesTo(QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder")).size(), 1u);
        QVERIFY(orders().currentTakeawayOrders().empty());
    }

    void aLineAddedWhileTheHoldIsOnItsWayStays()
    {
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 2)}))});
        QVERIFY(backend.force(Json{{"Path", "Takeaway/CreateOnHoldTakeAwayOrder"}, {"Status", 200}, {"DelayMs", 300},
                                   {"Body", {{"Id", "o-late"}}}}));
        // The hold runs up to its first wait before control comes back here, so the line below is
        // added after the order to be sent was taken from the cart.
        auto hold = orders().setOrderOnHold(QStringLiteral("Anna"));
        std::vector<OrderModel> cart = orders().currentTakeawayOrders();
        cart.front().orderProducts->push_back(*OrderProductModel::fromJson(line("c-late", "p-fries", 1)));
        orders().write_currentTakeawayOrders(cart);
        QCoro::waitFor(std::move(hold));
        QCOMPARE(orders().currentTakeawayOrders().size(), 1u);
        const OrderModel &rest = orders().currentTakeawayOrders().front();
        // The remaining line has to become a new order: with the id or the takeaway part of the
        // held one, the next hold would change that order instead.
        QVERIFY(!rest.id && !rest.takeAwayData);
        QCOMPARE(rest.orderProducts->size(), 1u);
        QCOMPARE(rest.orderProducts->front().cartId, QStringLiteral("c-late"));
    }

    // HOLD: sent again under its name, held under the customer's, or the form asks for a name.
    void holdDecidesByCallNameAndCustomer_data()
    {
        QTest::addColumn<QString>("callName");  // "-": no takeaway part
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("expected");  // "again", the call name sent, or "form"
        QTest::newRow("named") << QStringLiteral("Κώστας") << false << QStringLiteral("again");
        QTest::newRow("named, with a customer") << QStringLiteral("Κώστας") << true << QStringLiteral("again");
        QTest::newRow("pending") << QStringLiteral("PENDING") << false << QStringLiteral("form");
        // PENDING counts as no name, so the customer decides: LastName "Papadopoulos" and
        // FirstName "Giorgos" give the call name "Papadopoulos Giorgos". Without a customer the
        // same order opens the form.
        QTest::newRow("pending, with a customer") << QStringLiteral("PENDING") << true << QStringLiteral("Papadopoulos Giorgos");
        QTest::newRow("unnamed") << QStringLiteral("-") << false << QStringLiteral("form");
        QTest::newRow("unnamed, with a customer") << QStringLiteral("-") << true << QStringLiteral("Papadopoulos Giorgos");
    }

    void holdDecidesByCallNameAndCustomer()
    {
        QFETCH(QString, callName);
        QFETCH(bool, customer);
        QFETCH(QString, expected);
        Json extra = Json::object();
        // For "-" the key is left out altogether, which makes an order without a takeaway part
        // rather than one with an empty name.
        if (callName != u"-")
            extra["TakeAwayData"] = Json{{"OnHold", true}, {"CallName", callName.toStdString()}};
        if (customer) {
            extra["CustomerId"] = "c-1";
            extra["Customer"] = Json{{"Id", "c-1"}, {"FirstName", "Giorgos"}, {"LastName", "Papadopoulos"}};
        }
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 1)}), extra)});
        QCoro::waitFor(orders().holdTakeawayOrder());
        const Json sent = bodiesTo(QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"));
        // The form rows end here: nothing may be sent and the cart must keep its order until a
        // name is given.
        if (expected == u"form") {
            QVERIFY(sent.empty());
            QVERIFY(orders().showOnHold());
            QCOMPARE(orders().currentTakeawayOrders().size(), 1u);
            return;
        }
        QCOMPARE(sent.size(), 1u);
        QVERIFY(!orders().showOnHold());
        QVERIFY(orders().currentTakeawayOrders().empty());
        QCOMPARE(json::textAt(sent[0]["TakeAwayData"], "CallName"), expected == u"again" ? callName : expected);
    }

    // ---- The list and taking an order up ------------------------------------------------------------

    void theListKeepsTheBackEndsOrderAndAFailureEmptiesIt()
    {
        QCoro::waitFor(orders().getOnHoldTakeAwayOrders());
        QStringList names;
        for (const auto &order : orders().onHoldOrders())
            names.append(*order.takeAwayData->callName);
        // Compared as a list, so a changed order fails as well as a missing name. The names come
        // from the sample data that init() restores.
        QCOMPARE(names, (QStringList{QStringLiteral("Κώστας"), QStringLiteral("PENDING"), QStringLiteral("Schmidt Maria")}));

        // Set to true so that the check after the failed read shows the flag being lowered.
        orders().write_showOnHold(true);
        QVERIFY(backend.force(Json{{"Path", "Takeaway/GetAllOnHoldTakeAwayOrders"}, {"Method", "GET"}, {"Status", 500}}));
        QCoro::waitFor(orders().getOnHoldTakeAwayOrders());
        QVERIFY(orders().onHoldOrders().empty());
        QVERIFY(!orders().showOnHold());
        QCOMPARE(snackText(), Lang::current().error_action());
    }

    void takingUpAnOrderAsksWhenTheCartHoldsUnsavedLines_data()
    {
        QTest::addColumn<QString>("cart");       // "empty", "unsaved" (never stored), "added" (stored, a new line), "stored"
        QTest::addColumn<QString>("answer");     // "-" not asked, "ok", "cancel"
        QTest::addColumn<bool>("replaced");
        QTest::newRow("an empty cart") << "empty" << "-" << true;
        QTest::newRow("a stored order") << "stored" << "-" << true;
        QTest::newRow("unsaved, OK") << "unsaved" << "ok" << true;
        QTest::newRow("unsaved, cancelled") << "unsaved" << "cancel" << false;
        // The order has an Id and its first line has status 1, but the second has status 0. That
        // one unsaved line is enough to make the store ask.
        QTest::newRow("a line added to a stored order") << "added" << "cancel" << false;
    }

    void takingUpAnOrderAsksWhenTheCartHoldsUnsavedLines()
    {
        QFETCH(QString, cart);
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        if (cart == u"unsaved")
            orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 1)}))});
        else if (cart == u"stored")
            orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 1, 1)}), Json{{"Id", "o-x"}})});
        else if (cart == u"added")
            orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 1, 1), line("c-2", "p-cola", 1)}), Json{{"Id", "o-x"}})});
        // A copy, since the store's cart may be replaced below and the cancelled rows need the
        // earlier state to compare with.
        const std::vector<OrderModel> before = orders().currentTakeawayOrders();
        const OrderModel kostas = heldOrder(QStringLiteral("Κώστας"));

        // The spy must exist before the resume starts, because the dialog is requested before the
        // call returns and the count is checked without running the event loop.
        QSignalSpy asked(&DialogHost::instance(), &DialogHost::dialogRequested);
        auto resume = orders().resumeOnHoldOrder(kostas);
        if (answer == u"-") {
            QVERIFY(asked.isEmpty());
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0][0].toString(), QStringLiteral("TakeawayNewOrderDialog"));
            QCOMPARE(asked[0][1].toMap().value(QStringLiteral("resetsCart")), QVariant(false));
            // The resume stays suspended until its dialog is reported closed. The third signal
            // argument identifies that dialog; true means OK, and an invalid QVariant stands for
            // closing it without an answer.
            DialogHost::instance().reportClosed(asked[0][2].toInt(), answer == u"ok" ? QVariant(true) : QVariant());
        }
        QCOMPARE(QCoro::waitFor(std::move(resume)), replaced);
        settle();
        if (replaced)
            QCOMPARE(orders().currentTakeawayOrders(), std::vector<OrderModel>{kostas});
        else
            QCOMPARE(orders().currentTakeawayOrders(), before);
    }

    // ---- Removing lines of a stored order ------------------------------------------------------------

    void removingTheOnlyLineCancelsTheStoredOrder()
    {
        takeUp(heldOrder(QStringLiteral("PENDING")));
        // Down to one line first: the cola goes.
        const OrderModel pending = orders().currentTakeawayOrders().front();
        QCOMPARE(pending.orderProducts->size(), 2u);
        // `pending` is a copy of the cart's order, so its cart id can still be read while the
        // store changes its own.
        QCoro::waitFor(orders().removeFromCart(*pending.orderProducts->at(1).cartId, false));
        settle();
        QCOMPARE(orders().currentTakeawayOrders().front().orderProducts->size(), 1u);
        Json sent = bodiesTo(QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"));
        QCOMPARE(sent.size(), 1u);
        // A stored order is changed by sending it again: the removed line goes along with quantity
        // 0 and the remaining one keeps its 1.
        QCOMPARE(sent[0]["OrderProducts"][1]["Quantity"].get<int>(), 0);
        QCOMPARE(sent[0]["OrderProducts"][0]["Quantity"].get<int>(), 1);

        // A refused cancel keeps the line and says so.
        const QString lastLine = *orders().currentTakeawayOrders().front().orderProducts->front().cartId;
        // Times is 1, so this one request is refused and the repeated removal below reaches the
        // back end's normal handling.
        QVERIFY(backend.force(Json{{"Path", "Takeaway/CreateOnHoldTakeAwayOrder"}, {"Status", 500}, {"Times", 1}}));
        QCoro::waitFor(orders().removeFromCart(lastLine, false));
        settle();
        QCOMPARE(orders().currentTakeawayOrders().front().orderProducts->size(), 1u);
        QCOMPARE(snackText(), Lang::current().error_action());

        QCoro::waitFor(orders().removeFromCart(lastLine, false));
        settle();
        sent = bodiesTo(QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"));
        // Three in all: the cola's removal, the refused cancel and the accepted one. Index 2 is
        // therefore the accepted request, which carries the last line alone, as the cola has left
        // the cart.
        QCOMPARE(sent.size(), 3u);
        QCOMPARE(sent[2]["OrderProducts"].size(), 1u);
        QCOMPARE(sent[2]["OrderProducts"][0]["Quantity"].get<int>(), 0);
        QVERIFY(orders().currentTakeawayOrders().empty());
        QVERIFY(!heldCallNames().contains(QStringLiteral("PENDING")));
    }

    // ---- Destroy and abandon ------------------------------------------------------------------------

    void abandonSendsTheOrdersIdAlone()
    {
        takeUp(heldOrder(QStringLiteral("Κώστας")));
        // Copied before abandoning, which empties the cart that holds the order.
        const QString id = *orders().currentTakeawayOrders().front().id;
        QCoro::waitFor(orders().abandonTakeawayOrder());
        Json expected = Json::array();
        // The outer array is the list of recorded bodies and the inner one is the body itself, a
        // list of ids. The comparison thus also proves that exactly one request was sent.
        expected.push_back(Json::array({id.toStdString()}));
        const Json sent = bodiesTo(QStringLiteral("Takeaway/CancelOnHoldTakeAwayOrders"));
        QVERIFY2(sent == expected, sent.dump().c_str());
        QVERIFY(orders().currentTakeawayOrders().empty());
        QCOMPARE(orders().totalTakeawayItems(), 0);
        QCOMPARE(app().selectedIndex(), int(main_page::Catalogue));
        QVERIFY(!heldCallNames().contains(QStringLiteral("Κώστας")));
    }

    void abandoningAnUnsavedOrderAsksNothingOfTheBackEnd()
    {
        // This order has no Id, so the back end has nothing to cancel and the cart alone is
        // cleared.
        orders().write_currentTakeawayOrders({cartOrder(Json::array({line("c-1", "p-cola", 1)}))});
        QCoro::waitFor(orders().abandonTakeawayOrder());
        QVERIFY(orders().currentTakeawayOrders().empty());
        QVERIFY(bodiesTo(QStringLiteral("Takeaway/CancelOnHoldTakeAwayOrders")).empty());
    }

    void aRefusalStaysWhereTheUserIs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("path");
        QTest::newRow("destroy") << QStringLiteral("destroy") << QStringLiteral("Destroy/Order");
        QTest::newRow("abandon") << QStringLiteral("abandon") << QStringLiteral("Takeaway/CancelOnHoldTakeAwayOrders");
        QTest::newRow("hold again") << QStringLiteral("update") << QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder");
    }

    void aRefusalStaysWhereTheUserIs()
    {
        QFETCH(QString, action);
        QFETCH(QString, path);
        takeUp(heldOrder(QStringLiteral("Κώστας")));
        const std::vector<OrderModel> before = orders().currentTakeawayOrders();
        // Forced after takeUp(), so the refusal meets the action under test and not the steps that
        // prepare it.
        QVERIFY(backend.force(Json{{"Path", path.toStdString()}, {"Status", 500}}));
        if (action == u"destroy")
            QCoro::waitFor(orders().destroyTakeawayOrder());
        else if (action == u"abandon")
            QCoro::waitFor(orders().abandonTakeawayOrder());
        else
            QCoro::waitFor(orders().updateOrderOnHold());
        // Whole orders are compared, so a refused action may not alter a line, a name or a price
        // that the comparison covers.
        QCOMPARE(orders().currentTakeawayOrders(), before);
        QCOMPARE(app().selectedIndex(), int(main_page::TakeawayOrderInfo));
        QCOMPARE(snackText(), Lang::current().error_action());
        // Checked without waiting: the refused action has to lower its busy flags before its task
        // ends.
        QVERIFY(!orders().isLoading() && !orders().loadingOrder() && !orders().isCalculating());
    }

    void destroyingAnEmptyCartAsksNothingAndShowsTheCatalogue()
    {
        QCoro::waitFor(orders().destroyTakeawayOrder());
        QVERIFY(backend.requests().empty() || bodiesTo(QStringLiteral("Destroy/Order")).empty());
        QCOMPARE(app().selectedIndex(), int(main_page::Catalogue));
    }

    void destroyingAStoredOrderRemovesItForGood()
    {
        takeUp(heldOrder(QStringLiteral("Schmidt Maria")));
        QCoro::waitFor(orders().destroyTakeawayOrder());
        QCOMPARE(bodiesTo(QStringLiteral("Destroy/Order")).size(), 1u);
        QVERIFY(orders().currentTakeawayOrders().empty());
        QCOMPARE(app().selectedIndex(), int(main_page::Catalogue));
        QVERIFY(!heldCallNames().contains(QStringLiteral("Schmidt Maria")));
    }

    void theBusyPulseAndTheFormFlag()
    {
        QCoro::waitFor(orders().reloadTakeawayOrders());
        // The task finishes while both flags are still raised. They are checked before the event
        // loop gets a chance to lower them, which the next line then waits for.
        QVERIFY(orders().isLoading() && orders().loadingOrder());
        QTRY_VERIFY(!orders().isLoading() && !orders().loadingOrder());
        QCoro::waitFor(orders().setShowOnHold(true));
        QVERIFY(orders().showOnHold());
        QVERIFY(!orders().isLoading());
        QCoro::waitFor(orders().setShowOnHold(false));
        QVERIFY(!orders().showOnHold());
    }

    void theCustomerStatisticsOrNone()
    {
        QSignalSpy loading(&orders(), &OrderViewModel::isLoadingCustomerChanged);
        const auto known = QCoro::waitFor(orders().getOrderCustomer(QStringLiteral("c-3")));
        QVERIFY(known && known->customer);
        // Two changes, one when loading starts and one when it ends. Counted before the second
        // lookup, which would add its own.
        QCOMPARE(loading.size(), 2);
        QVERIFY(!QCoro::waitFor(orders().getOrderCustomer(QStringLiteral("c-nobody"))));
        QVERIFY(!orders().isLoadingCustomer());
    }

    // ---- A whole order ----------------------------------------------------------------------------

    void aTakeawayOrderFromTheCartToOnHoldAndBackToPayment()
    {
        QCoro::waitFor(orders().quickAddToTakeawayCart(QStringLiteral("p-cola")));
        QCoro::waitFor(orders().quickAddToTakeawayCart(QStringLiteral("p-cola")));
        QCoro::waitFor(orders().quickAddToTakeawayCart(QStringLiteral("p-tzatziki")));
        // Waits until the price calculation has ended, since the total is read from the cart right
        // after.
        settle();
        QCOMPARE(orders().currentTakeawayOrders().front().totalPrice, 9.5);
        QCOMPARE(orders().totalTakeawayItems(), 3);

        QCoro::waitFor(orders().setOrderOnHold(QStringLiteral("Anna")));
        QVERIFY(orders().currentTakeawayOrders().empty());
        // Read back from the on-hold list because the hold emptied the cart; this copy has the id
        // that the resume and the payment are checked against.
        const OrderModel anna = heldOrder(QStringLiteral("Anna"));
        QVERIFY(anna.id);
        QCOMPARE(anna.totalPrice, 9.5);

        QVERIFY(QCoro::waitFor(orders().resumeOnHoldOrder(anna)));
        settle();
        QCOMPARE(orders().currentTakeawayOrders().front().id, anna.id);
        QVERIFY(orders().takeawayHoldsAgain());

        // 950 cents is the 9.5 that the order had before it was held, so the payment covers the
        // whole total.
        QCoro::waitFor(Locator::get<PaymentViewModel>().takeawayOrderPayment(QStringLiteral("pt-cash"), std::nullopt, Money::fromCents(950), Money()));
        settle();
        const Json paid = backend.payments();
        QCOMPARE(paid.size(), 1u);
        // Ties the payment to the order held earlier: its id has come through hold, list and
        // resume unchanged.
        QCOMPARE(json::textAt(paid[0], "OrderId"), *anna.id);
        QCOMPARE(paid[0]["Amount"].get<double>(), 9.5);
        QVERIFY(!heldCallNames().contains(QStringLiteral("Anna")));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestTakeawayOnHold)
#include "tst_takeaway_on_hold.moc"
