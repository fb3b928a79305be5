// Step 6: a takeaway order on hold.
#include "whole_service.h"

#include "core/helpers/clock.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

#include <chrono>
#include <map>

using namespace held;
using namespace std::chrono_literals;

namespace {

// Time running ahead of the wall clock, as if the terminal had been working that long: the
// stores' own waits still take their real time. While it lives it is the stores' clock.
class ClockAhead final : public app_clock::Clock {
public:
    explicit ClockAhead(std::chrono::seconds ahead) : m_ahead(ahead), m_real(app_clock::current())
    {
        app_clock::install(this);
    }
    // The run has no clock of its own: the system clock serves again.
    ~ClockAhead() override { app_clock::install(nullptr); }
    ClockAhead(const ClockAhead &) = delete;
    ClockAhead &operator=(const ClockAhead &) = delete;

    QDateTime now() const override { return m_real.now().addSecs(m_ahead.count()); }
    QCoro::Task<> delay(std::chrono::milliseconds wait) override { return m_real.delay(wait); }

private:
    const std::chrono::seconds m_ahead;
    app_clock::Clock &m_real;
};

// The takeaway order the back end holds under `callName`, open or not, or an empty object.
Json takeawayUnder(const Json &state, const std::string &callName)
{
    for (const Json &order : state.value("Orders", Json::array())) {
        const Json takeaway = order.value("TakeAwayData", Json::object());
        if (takeaway.is_object() && takeaway.value("CallName", Json()).is_string()
            && takeaway["CallName"].get<std::string>() == callName)
            return order;
    }
    return Json::object();
}

bool isOpen(const Json &order) { return order.value("OrderStatus", 0) == 1; }
bool isOnHold(const Json &order) { return order.value("TakeAwayData", Json::object()).value("OnHold", false); }

// Product -> (units, cents) of an order's live lines.
std::map<std::string, std::pair<int, qint64>> linesOf(const Json &order)
{
    std::map<std::string, std::pair<int, qint64>> lines;
    for (const Json &line : order.value("OrderProducts", Json::array())) {
        if (line.value("Quantity", 0) <= 0)
            continue;
        auto &[units, cents] = lines[line.value("ProductId", std::string())];
        units += line.value("Quantity", 0);
        cents += qRound64(line.value("TotalProductsPrice", 0.0) * 100);
    }
    return lines;
}

// The payments the back end recorded for the order.
std::vector<Json> paymentsOf(const Json &payments, const std::string &orderId)
{
    std::vector<Json> found;
    for (const Json &payment : payments)
        if (payment.value("OrderId", std::string()) == orderId)
            found.push_back(payment);
    return found;
}

// The seed's price of a product's first size, in cents.
qint64 seedCents(const std::string &productId)
{
    const Json seeded = seed();
    for (const Json &category : seeded["ProductCategories"])
        for (const Json &product : category.value("Products", Json::array()))
            if (product.value("Id", std::string()) == productId)
                return qRound64(product["Sizes"][0].value("Price", 0.0) * 100);
    return -1;
}

} // namespace

// Takeaway mode through the top bar, or the phone's menu; the takeaway catalogue shows.
void WholeService::toTakeaway()
{
    if (!phone) {
        QVERIFY2(screen.tap(QStringLiteral("nav_1")), "the top bar's Takeaway");
    } else {
        // The app bar's leading button is a back arrow on some pages: back until it is the menu's.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QQuickItem *icon = screen.waitFor(QStringLiteral("leadingIcon"));
            QVERIFY2(icon, "the app bar");
            const bool menu = icon->property("name").toString() == QStringLiteral("menu");
            QVERIFY(screen.tap(QStringLiteral("leadingButton")));
            if (menu)
                break;
            QTest::qWait(300);
        }
        QVERIFY2(screen.tap(QStringLiteral("item1")), "the menu's Takeaway");
        QVERIFY2(screen.waitUntil([&] { return !screen.find(QStringLiteral("item1")); }), "the menu closes");
    }
    // The table plan's rooms go; the catalogue's categories come.
    QVERIFY2(screen.waitUntil([&] {
                 return !screen.find(QStringLiteral("tableGrid")) && !screen.find(QStringLiteral("tableCard"))
                        && (screen.find(QStringLiteral("productCategoriesDesktopView")) || screen.find(QStringLiteral("productCategoriesMobileView")))
                        && (screen.find(QStringLiteral("categoryTile")) || screen.find(QStringLiteral("productTile")));
             }, 10000),
             "the takeaway catalogue");
}

// Taps the products in turn in the catalogue's category `categoryId`; each add is priced before the
// next tap, as a cashier waits for the line to show.
void WholeService::tapIntoCart(const QString &categoryId, const QStringList &productIds)
{
    QSet<QString> names;
    const Json seeded = seed();
    for (const Json &category : seeded["ProductCategories"])
        if (category.value("Id", std::string()) == categoryId.toStdString())
            for (const auto &[language, name] : category["Text"].items())
                names.insert(QString::fromStdString(name.get<std::string>()));
    if (!screen.find(QStringLiteral("productTile")) || !itemWhere(QStringLiteral("productTile"), "productId", productIds.value(0), 500)) {
        QQuickItem *tile = nullptr;
        QVERIFY2(screen.waitUntil([&] {
                     for (QQuickItem *item : screen.findAll(QStringLiteral("categoryTile")))
                         if (names.contains(item->property("name").toString()))
                             return (tile = item) != nullptr;
                     return false;
                 }, 10000),
                 qPrintable(categoryId));
        QVERIFY(screen.tap(tile));
    }
    for (const QString &productId : productIds) {
        // The log keeps a bounded number of requests: counted afresh for each tap.
        QVERIFY(backend.clearRequests());
        QVERIFY2(screen.tap(itemWhere(QStringLiteral("productTile"), "productId", productId)), qPrintable(productId));
        QVERIFY2(screen.waitUntil([&] {
                     return !requestsTo(backend.requests(), "Takeaway/Pricing").empty() && !screen.find(QStringLiteral("addingProgress"));
                 }, 10000),
                 qPrintable(productId + QStringLiteral(" priced")));
    }
}

// The cart: the order column beside the catalogue, or the phone's cart page.
void WholeService::openCart()
{
    if (phone)
        QVERIFY(screen.tap(QStringLiteral("destination18")));
    QVERIFY2(screen.waitFor(QStringLiteral("cartLines"), 10000), "the cart's lines");
}

// HOLD, the call name typed into the hold form, SAVE.
void WholeService::holdUnder(const QString &callName)
{
    QVERIFY(screen.tap(QStringLiteral("holdButton")));
    QQuickItem *field = screen.waitFor(QStringLiteral("callNameField"));
    QVERIFY2(field, "the hold form");
    QVERIFY(screen.tap(field));
    screen.typeText(callName);
    QCOMPARE(field->property("text").toString(), callName);
    shoot(QStringLiteral("06_hold_form"));
    QVERIFY(screen.tap(QStringLiteral("onHoldSave")));
}

// The on-hold list (the phone's page, the bar's sheet elsewhere) and the card held under
// `callName` in it.
QQuickItem *WholeService::onHoldCard(const QString &callName)
{
    if (phone)
        [&] { QVERIFY(screen.tap(QStringLiteral("destination19"))); }();
    else
        [&] { QVERIFY(screen.tap(QStringLiteral("onHoldTile"))); }();
    if (QTest::currentTestFailed())
        return nullptr;
    QQuickItem *card = nullptr;
    screen.waitUntil([&] {
        for (QQuickItem *item : screen.findAll(QStringLiteral("onHoldCard")))
            for (QQuickItem *name : item->findChildren<QQuickItem *>(QStringLiteral("cardCallName")))
                if (name->property("text").toString() == callName)
                    return (card = item) != nullptr;
        return false;
    }, 10000);
    return card;
}

// On the open payment screen: the card type and the terminal, from the chooser's buttons on a
// terminal, from the drop-downs on a phone.
void WholeService::chooseCardTerminal(const QString &terminalId)
{
    if (!screen.waitFor(QStringLiteral("paymentView"), 10000)) {
        shoot(QStringLiteral("failed_payment_screen"));
        QFAIL("the payment screen");
    }
    // The seed's T-1004 is out of service: offered, but a tap never chooses it.
    if (!phone) {
        QVERIFY(screen.tap(QStringLiteral("paymentMethod_pt-card"), 10000));
        QVERIFY(screen.tap(QStringLiteral("terminal_") + terminalId));
        QVERIFY(screen.tap(QStringLiteral("terminal_T-1004")));
        QVERIFY(screen.find(QStringLiteral("terminal_") + terminalId)->property("chosen").toBool());
        QVERIFY(!screen.find(QStringLiteral("terminal_T-1004"))->property("chosen").toBool());
        return;
    }
    QString cardName;
    QString terminalName;
    const Json seeded = seed();
    for (const Json &type : seeded["PaymentTypes"])
        if (type.value("Id", std::string()) == "pt-card")
            cardName = QString::fromStdString(type["Text"].value("el", std::string()));
    for (const Json &terminal : seeded["Terminals"])
        if (terminal.value("TerminalId", std::string()) == terminalId.toStdString())
            terminalName = QString::fromStdString(terminal.value("FriendlyText", std::string()));
    QVERIFY(screen.tap(QStringLiteral("paymentTypeChoice"), 10000));
    QQuickItem *type = nullptr;
    QVERIFY2(screen.waitUntil([&] {
                 for (QQuickItem *option : screen.findAll(QStringLiteral("paymentTypeChoiceOption")))
                     if (option->property("text").toString() == cardName || option->property("choiceId").toString() == QStringLiteral("pt-card"))
                         return (type = option) != nullptr;
                 return false;
             }),
             "the card type among the payment types");
    QVERIFY(screen.tap(type));
    QVERIFY(screen.tap(QStringLiteral("terminalChoice"), 10000));
    QQuickItem *terminal = nullptr;
    QVERIFY2(screen.waitUntil([&] {
                 for (QQuickItem *option : screen.findAll(QStringLiteral("terminalChoiceOption")))
                     if (option->property("choiceId").toString() == terminalId)
                         return (terminal = option) != nullptr;
                 return false;
             }),
             qPrintable(terminalName));
    for (QQuickItem *option : screen.findAll(QStringLiteral("terminalChoiceOption")))
        if (option->property("choiceId").toString() == QStringLiteral("T-1004"))
            QVERIFY2(!option->isEnabled(), "the out-of-service terminal can be chosen");
    QVERIFY(screen.tap(terminal));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("terminalChoiceOption")); }));
}

// Step 6: a takeaway order held under a call name, resumed, paid by T-1003 confirmed by hand.
void WholeService::step6_takeawayOnHold()
{
    const QString callName = QStringLiteral("Eleni %1").arg(m_width);
    const std::string name = callName.toStdString();
    const Json paidBefore = backend.payments();
    // T-1003 keeps working: the cashier confirms the payment by hand once the time limit passed.
    QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1003"}, {"Statuses", Json::array({2})}}));

    DO(toTakeaway());
    shoot(QStringLiteral("06_takeaway_catalogue"));
    DO(tapIntoCart(QStringLiteral("pc-drinks"), {QStringLiteral("p-cola"), QStringLiteral("p-cola"), QStringLiteral("p-wine-glass")}));
    DO(openCart());
    const qint64 cartCents = 2 * seedCents("p-cola") + seedCents("p-wine-glass");
    QVERIFY(screen.waitUntil([&] { return screen.find(QStringLiteral("cartLines"))->property("count").toInt() == 2; }));
    QQuickItem *due = screen.waitFor(QStringLiteral("footerDue"));
    QVERIFY(due);
    QVERIFY2(screen.waitUntil([&] { return centsShown(due->property("text").toString()) == cartCents; }),
             qPrintable(due->property("text").toString()));
    shoot(QStringLiteral("06_cart"));

    // Held under the typed name: the back end holds it, the cart is empty.
    DO(holdUnder(callName));
    QVERIFY2(screen.waitUntil([&] { return isOpen(takeawayUnder(backend.state(), name)); }, 10000), "the order held on the back end");
    const Json heldOrder = takeawayUnder(backend.state(), name);
    const std::string orderId = heldOrder.value("Id", std::string());
    QVERIFY(isOnHold(heldOrder));
    const auto heldLines = linesOf(heldOrder);
    QCOMPARE(heldLines.size(), size_t(2));
    QCOMPARE(heldLines.at("p-cola"), std::make_pair(2, 2 * seedCents("p-cola")));
    QCOMPARE(heldLines.at("p-wine-glass"), std::make_pair(1, seedCents("p-wine-glass")));
    QCOMPARE(totalCentsOf(heldOrder), cartCents);
    shoot(QStringLiteral("06_held"));

    // Found in the on-hold list and taken up again.
    QQuickItem *card = onHoldCard(callName);
    QVERIFY2(card, qPrintable(callName));
    const QList<QQuickItem *> totals = card->findChildren<QQuickItem *>(QStringLiteral("cardTotal"));
    QVERIFY(!totals.isEmpty());
    QCOMPARE(centsShown(totals.front()->property("text").toString()), cartCents);
    shoot(QStringLiteral("06_on_hold_list"));
    QVERIFY(screen.tap(card));
    if (!phone)
        QVERIFY2(screen.waitUntil([&] { return !screen.find(QStringLiteral("onholdList")); }, 10000), "the on-hold sheet closes");
    DO(openCart());
    QVERIFY(screen.waitUntil([&] { return screen.find(QStringLiteral("cartLines"))->property("count").toInt() == 2; }, 10000));
    due = screen.waitFor(QStringLiteral("footerDue"));
    QVERIFY(screen.waitUntil([&] { return due && centsShown(due->property("text").toString()) == cartCents; }));
    shoot(QStringLiteral("06_resumed"));

    // PAYMENT by card on T-1003.
    QVERIFY(screen.tap(QStringLiteral("paymentButton")));
    DO(chooseCardTerminal(QStringLiteral("T-1003")));
    if (phone) {
        QStringList digits = QString::number(cartCents).split(QString(), Qt::SkipEmptyParts);
        QVERIFY(screen.typeKeys(QStringLiteral("key_"), digits));
    }
    QQuickItem *dueAmount = screen.waitFor(QStringLiteral("dueAmount"));
    QVERIFY(dueAmount);
    QVERIFY(screen.waitUntil([&] { return centsShown(dueAmount->property("text").toString()) == cartCents; }, 10000));
    shoot(QStringLiteral("06_payment"));
    QVERIFY(screen.tap(phone ? QStringLiteral("payButton") : QStringLiteral("payNow")));
    QVERIFY2(screen.waitFor(QStringLiteral("processingFace"), 10000), "the terminal at work");
    QVERIFY(!screen.find(QStringLiteral("confirmManually")));
    // The terminal is asked for its answer; its time counts from that first question.
    QVERIFY(screen.waitUntil([&] { return !requestsTo(backend.requests(), "Payment/CardPaymentStatus").empty(); }, 10000));
    {
        // The branch's time limit for card payments passes while the terminal works.
        ClockAhead later(40s);
        QVERIFY2(screen.waitFor(QStringLiteral("confirmManually"), 10000), "CONFIRM PAYMENT once the time limit passed");
        shoot(QStringLiteral("06_manual_confirmation"));
        QVERIFY(screen.tap(QStringLiteral("confirmManually")));
        QVERIFY2(screen.waitFor(QStringLiteral("confirmAction")), "the confirmation's question");
        shoot(QStringLiteral("06_manual_question"));
        QVERIFY(screen.tap(QStringLiteral("confirmAction")));
        QVERIFY2(screen.waitFor(QStringLiteral("completedFace"), 15000), "paid");
    }
    shoot(QStringLiteral("06_paid"));

    // One card payment on T-1003, accepted by hand, of the order's total to the cent.
    const Json payments = backend.payments();
    QCOMPARE(payments.size(), paidBefore.size() + 1);
    const std::vector<Json> mine = paymentsOf(payments, orderId);
    QCOMPARE(mine.size(), size_t(1));
    QCOMPARE(mine[0].value("PaymentTypeId", std::string()), std::string("pt-card"));
    QCOMPARE(mine[0].value("AcceptedBy", std::string()), std::string("manual"));
    QCOMPARE(qRound64(mine[0].value("Amount", 0.0) * 100), cartCents);
    const std::vector<Json> started = requestsTo(backend.requests(), "Takeaway/Order");
    QVERIFY(!started.empty());
    QCOMPARE(started.back()["Body"].value("Payment", Json::object()).value("TerminalId", std::string()), std::string("T-1003"));
    const Json closed = takeawayUnder(backend.state(), name);
    QCOMPARE(closed.value("Id", std::string()), orderId);
    QCOMPARE(closed.value("OrderStatus", 0), 2);
    QCOMPARE(linesOf(closed), heldLines);
    QCOMPARE(qRound64(closed.value("RemainingPrice", -1.0) * 100), qint64(0));

    QVERIFY(screen.tap(QStringLiteral("closePayment")));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("paymentView")); }, 10000));
    // No longer on hold: the list, loaded anew, does not show it.
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("cartLines")) || screen.find(QStringLiteral("cartLines"))->property("count").toInt() == 0; }, 10000));
    if (phone) {
        QVERIFY(screen.tap(QStringLiteral("destination19")));
    } else {
        QVERIFY(screen.tap(QStringLiteral("onHoldTile")));
    }
    QVERIFY(screen.waitFor(QStringLiteral("onHoldGrid"), 10000));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("onHoldBusy")); }, 10000));
    for (QQuickItem *item : screen.findAll(QStringLiteral("cardCallName")))
        QVERIFY2(item->property("text").toString() != callName, "the paid order is still listed on hold");
    shoot(QStringLiteral("06_on_hold_after"));
    if (phone) {
        // Back at the catalogue, whose app bar opens the menu for the next step.
        QVERIFY(screen.tap(QStringLiteral("destination1")));
        QVERIFY(screen.waitUntil([&] {
            QQuickItem *icon = screen.find(QStringLiteral("leadingIcon"));
            return icon && icon->property("name").toString() == QStringLiteral("menu") && !screen.find(QStringLiteral("onholdList"));
        }));
    } else {
        // The sheet closes on its barrier.
        QTest::mouseClick(screen.window(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("onholdList")); }));
    }
}

namespace {

// The wire failing under one request, as the back end's test control forces it.
struct WireFault {
    const char *name;
    Json rule;
};

std::vector<WireFault> wireFaults(const char *path)
{
    return {
        {"a 500", Json{{"Path", path}, {"Status", 500}, {"Body", {{"ErrorCode", "Internal"}}}}},
        {"a time-out", Json{{"Path", path}, {"Silence", true}}},
        {"a closed connection", Json{{"Path", path}, {"Drop", true}}},
        {"a malformed body", Json{{"Path", path}, {"Status", 200}, {"RawBody", "{\"Id\": \"tk-"}}},
    };
}

// How many takeaway orders the back end holds under `callName`.
int ordersUnder(const Json &state, const std::string &callName)
{
    int count = 0;
    for (const Json &order : state.value("Orders", Json::array())) {
        const Json takeaway = order.value("TakeAwayData", Json::object());
        if (takeaway.is_object() && takeaway.value("CallName", Json()).is_string() && takeaway["CallName"].get<std::string>() == callName)
            ++count;
    }
    return count;
}

} // namespace

// The user is told: the error notice shows, and is dismissed for the next try.
void WholeService::errorNoticeShown(const char *what, const QString &text)
{
    QQuickItem *notice = nullptr;
    const QString expected = text.isEmpty() ? Lang::current().error_action() : text;
    QVERIFY2(screen.waitUntil([&] { return (notice = screen.findWithText(QStringLiteral("snackText"), expected)); }, 10000), what);
    shoot(QStringLiteral("F3_") + QString::fromLatin1(what).replace(QLatin1Char(' '), QLatin1Char('_')));
    screen.tap(QStringLiteral("snackClose"));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("snackBar")); }, 6000));
}

// The fault run of this part of the service: a takeaway order held, taken up and paid by card
// while the wire fails under the hold, the on-hold list and the card's status poll.
void WholeService::faults_takeaway()
{
    if (screen.find(QStringLiteral("key1")))
        DO(logIn(QStringLiteral("1111")));
    // A silent back end is given up on soon, as a cashier would not wait a minute.
    network_access::setTransferTimeoutMs(2000);
    network_access::setTerminalTimeoutMs(2000);
    const auto restoreTimeout = qScopeGuard([] { network_access::resetTransferTimeouts(); });
    const QString callName = QStringLiteral("Nikos %1").arg(m_width);
    const std::string name = callName.toStdString();
    QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1001"}, {"Statuses", Json::array({2, 1})}}));

    DO(toTakeaway());
    DO(tapIntoCart(QStringLiteral("pc-drinks"), {QStringLiteral("p-cola"), QStringLiteral("p-wine-glass")}));
    DO(openCart());
    const qint64 cartCents = seedCents("p-cola") + seedCents("p-wine-glass");
    const auto cartLinesShown = [&] {
        QQuickItem *lines = screen.find(QStringLiteral("cartLines"));
        return lines && lines->property("count").toInt() == 2;
    };
    QVERIFY(screen.waitUntil(cartLinesShown));

    // HOLD while the wire fails: told each time, the cart keeps its lines, nothing is held. Where
    // no answer came the back end may hold the order: the cashier is told so, and the next HOLD
    // looks it up before it sends.
    bool named = false;
    for (const WireFault &fault : wireFaults("Takeaway/CreateOnHoldTakeAwayOrder")) {
        QVERIFY(backend.force(fault.rule));
        if (!named) {
            DO(holdUnder(callName));
            named = true;
        } else {
            // Refused once, the order keeps its name: HOLD sends it again.
            QVERIFY(screen.tap(QStringLiteral("holdButton")));
        }
        const bool answered = !fault.rule.contains("Silence") && !fault.rule.contains("Drop");
        DO(errorNoticeShown(fault.name, answered ? QString() : Lang::current().hold_unconfirmed()));
        // On a phone SAVE has gone on to the catalogue: the cart is one tap away.
        if (phone && !screen.find(QStringLiteral("cartLines")))
            DO(openCart());
        QVERIFY2(screen.waitUntil(cartLinesShown, 10000), fault.name);
        QCOMPARE(ordersUnder(backend.state(), name), 0);
    }
    QVERIFY(screen.tap(QStringLiteral("holdButton")));
    QVERIFY2(screen.waitUntil([&] { return ordersUnder(backend.state(), name) == 1; }, 10000), "held once the wire works");
    const Json heldOrder = takeawayUnder(backend.state(), name);
    const std::string orderId = heldOrder.value("Id", std::string());
    QCOMPARE(linesOf(heldOrder).size(), size_t(2));
    QCOMPARE(totalCentsOf(heldOrder), cartCents);

    // The on-hold list while the wire fails: told, then found once it works.
    QVERIFY(backend.force(wireFaults("Takeaway/GetAllOnHoldTakeAwayOrders")[0].rule));
    if (phone)
        QVERIFY(screen.tap(QStringLiteral("destination19")));
    else
        QVERIFY(screen.tap(QStringLiteral("onHoldTile")));
    DO(errorNoticeShown("the on-hold list failing"));
    if (phone) {
        QVERIFY(screen.tap(QStringLiteral("destination1")));
    } else {
        QTest::mouseClick(screen.window(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("onholdList")); }));
    }
    QQuickItem *card = onHoldCard(callName);
    QVERIFY2(card, qPrintable(callName));
    QVERIFY(screen.tap(card));
    if (!phone)
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("onholdList")); }, 10000));
    DO(openCart());
    QVERIFY(screen.waitUntil(cartLinesShown, 10000));

    // The payment's start (which stores the order) and the card's status poll failing: the
    // payment shows failed (the terminal stopped), nothing is charged; a payment once the wire
    // works is charged once.
    std::vector<WireFault> paymentFaults = wireFaults("Takeaway/Order");
    for (WireFault &fault : wireFaults("Payment/CardPaymentStatus"))
        paymentFaults.push_back(fault);
    for (const WireFault &fault : paymentFaults) {
        QVERIFY(backend.force(fault.rule));
        QVERIFY(screen.tap(QStringLiteral("paymentButton")));
        DO(chooseCardTerminal(QStringLiteral("T-1001")));
        if (phone)
            QVERIFY(screen.typeKeys(QStringLiteral("key_"), QString::number(cartCents).split(QString(), Qt::SkipEmptyParts)));
        QVERIFY(screen.tap(phone ? QStringLiteral("payButton") : QStringLiteral("payNow")));
        QVERIFY2(screen.waitUntil([&] { return screen.find(QStringLiteral("failedFace")) || screen.find(QStringLiteral("completedFace")); }, 15000),
                 fault.name);
        shoot(QStringLiteral("F3_") + QString::fromStdString(fault.rule["Path"].get<std::string>()).section(QLatin1Char('/'), 1) + QLatin1Char('_')
              + QString::fromLatin1(fault.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        const std::vector<Json> charged = paymentsOf(backend.payments(), orderId);
        // No screen shows paid what the back end holds unpaid; where no answer came, the failed
        // face says the card may have been charged.
        QVERIFY2(screen.find(QStringLiteral("failedFace")) && charged.empty(), fault.name);
        if (screen.findWithText(QStringLiteral("snackText"), Lang::current().payment_unconfirmed()))
            QVERIFY2(screen.find(QStringLiteral("failedUnconfirmed")), fault.name);
        QVERIFY(isOpen(takeawayUnder(backend.state(), name)));
        QVERIFY(screen.tap(QStringLiteral("paymentClose")));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("paymentView")); }, 10000));
        DO(openCart());
        QVERIFY2(screen.waitUntil(cartLinesShown, 10000), fault.name);
        // A notice that the payment may have gone through covers the phone's PAYMENT: read and
        // dismissed, as the cashier checks the order (unpaid, above) before paying again.
        if (screen.find(QStringLiteral("snackBar"))) {
            QVERIFY(screen.tap(QStringLiteral("snackClose")));
            QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("snackBar")); }, 6000));
        }
    }
    QVERIFY(screen.tap(QStringLiteral("paymentButton")));
    DO(chooseCardTerminal(QStringLiteral("T-1001")));
    if (phone)
        QVERIFY(screen.typeKeys(QStringLiteral("key_"), QString::number(cartCents).split(QString(), Qt::SkipEmptyParts)));
    QVERIFY(screen.tap(phone ? QStringLiteral("payButton") : QStringLiteral("payNow")));
    QVERIFY2(screen.waitFor(QStringLiteral("completedFace"), 15000), "paid once the wire works");
    const std::vector<Json> charged = paymentsOf(backend.payments(), orderId);
    QCOMPARE(charged.size(), size_t(1));
    QCOMPARE(qRound64(charged[0].value("Amount", 0.0) * 100), cartCents);
    QCOMPARE(takeawayUnder(backend.state(), name).value("OrderStatus", 0), 2);
    shoot(QStringLiteral("F3_paid"));
    QVERIFY(screen.tap(QStringLiteral("closePayment")));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("paymentView")); }, 10000));
}
