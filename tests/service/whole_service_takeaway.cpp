// Step 6: a takeaway order on hold.
#include "whole_service.h"

#include "core/helpers/clock.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>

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
    QVERIFY2(screen.waitFor(QStringLiteral("paymentView"), 10000), "the payment screen");
    if (!phone) {
        QVERIFY(screen.tap(QStringLiteral("paymentMethod_pt-card"), 10000));
        QVERIFY(screen.tap(QStringLiteral("terminal_") + terminalId));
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

// The fault run of this part of the service.
void WholeService::faults_takeaway()
{
    QSKIP("not played yet");
}
