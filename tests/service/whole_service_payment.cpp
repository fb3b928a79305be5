// Step 5: the table paid, two units by terminal and the rest in cash.
#include "whole_service.h"

#include "core/network/network_access.h"

#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

#include <algorithm>

using namespace held;

namespace {

Json orderIn(const Json &state, const std::string &orderId)
{
    for (const Json &order : state.value("Orders", Json::array()))
        if (order.value("Id", std::string()) == orderId)
            return order;
    return Json::object();
}

} // namespace

// The payment type: its button on a terminal, the drop-down's entry on a phone.
void WholeService::choosePaymentType(const QString &typeId)
{
    if (phone)
        DO(chooseFromDropDown(QStringLiteral("paymentTypeChoice"), "id", typeId));
    else
        QVERIFY2(screen.tap(QStringLiteral("paymentMethod_") + typeId, 10000), qPrintable(typeId));
}

// The card terminal: in the strip under the card type, or the phone's drop-down.
void WholeService::chooseTerminal(const QString &terminalId)
{
    if (phone)
        DO(chooseFromDropDown(QStringLiteral("terminalChoice"), "terminalId", terminalId));
    else
        QVERIFY2(screen.tap(QStringLiteral("terminal_") + terminalId), qPrintable(terminalId));
}

// Opens the drop-down `name` and taps its entry whose `role` is `value`: the entries are the
// delegates of the drop-down's popup list, made once the popup opens.
void WholeService::chooseFromDropDown(const QString &name, const char *role, const QString &value)
{
    QQuickItem *box = screen.waitFor(name, 10000);
    QVERIFY2(box, qPrintable(name));
    QVariant model = box->property("model");
    if (model.canConvert<QJSValue>())
        model = model.value<QJSValue>().toVariant();
    const QVariantList entries = model.toList();
    int index = -1;
    for (int i = 0; i < entries.size() && index < 0; ++i)
        if (entries[i].toMap().value(QString::fromLatin1(role)).toString() == value)
            index = i;
    QVERIFY2(index >= 0, qPrintable(name + QStringLiteral(" offers no ") + value));

    QVERIFY(screen.tap(box));
    auto *popup = box->property("popup").value<QObject *>();
    QVERIFY(popup);
    QVERIFY2(screen.waitUntil([&] { return popup->property("opened").toBool(); }), "the drop-down opens");
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(list);
    QQuickItem *entry = nullptr;
    QVERIFY(screen.waitUntil([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
        return entry != nullptr;
    }));
    QVERIFY2(screen.tap(entry), qPrintable(value));
    QVERIFY2(screen.waitUntil([&] { return !popup->property("visible").toBool(); }), "the drop-down closes");
    QVERIFY2(screen.waitUntil([&] { return box->property("currentIndex").toInt() == index; }), qPrintable(value));
}

// Types an amount of cents on the payment keypad, digit by digit.
void WholeService::typeOnKeypad(qint64 cents)
{
    QVERIFY(screen.tap(QStringLiteral("key_C")));
    QVERIFY(screen.typeKeys(QStringLiteral("key_"), QString::number(cents).split(QString(), Qt::SkipEmptyParts)));
}

// From the open table's order (the order page on a phone), PAYMENT: the payment screen.
void WholeService::openPaymentOfTable()
{
    if (phone)
        QVERIFY(screen.tap(QStringLiteral("destination2")));
    QVERIFY2(screen.tap(QStringLiteral("paymentButton"), 10000), "the order's PAYMENT");
    QQuickItem *view = screen.waitFor(QStringLiteral("paymentView"), 10000);
    QVERIFY2(view, "the payment screen");
    // It slides or fades in: taps land once it stands still.
    QPointF at;
    QVERIFY(screen.waitUntil([&] {
        const QPointF now = view->mapToScene(QPointF(0, 0));
        const bool still = now == at && view->opacity() >= 1.0;
        at = now;
        QTest::qWait(50);
        return still;
    }));
}

// The panel's CLOSE after a payment, back on the table plan.
void WholeService::closePaymentToPlan()
{
    QVERIFY(screen.tap(QStringLiteral("closePayment")));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("paymentView")); }, 10000));
    // CLOSE leads to the table plan a moment after the screen goes.
    QVERIFY(screen.waitUntil([&] { return pageShown() == 0; }, 10000));
}

// Step 5a: two units by terminal T-1001, chosen through the actions' partial payment.
void WholeService::step5_payTwoUnitsByTerminal()
{
    if (phone && !built(QStringLiteral("OrderMobileView")))
        QSKIP("on a phone the order actions open from the order page, not built yet");
    QVERIFY(!serviceTable.empty());
    const Json before = backend.state();
    const Json order = openOrderOf(before, serviceTable);
    QVERIFY(backend.payments().empty());

    DO(openTable(serviceRoom, QString::fromStdString(serviceTable)));
    QVERIFY(openActions());
    DO(tapTile(QStringLiteral("partialPayment")));
    QVERIFY(screen.waitFor(QStringLiteral("partialPayment")));
    DO(chooseTwoUnits());
    QVERIFY(screen.findWithText(QStringLiteral("partialCounter"), QStringLiteral("2 / %1").arg(unitsOf(order))));
    shoot(QStringLiteral("05_partial_units"));
    QVERIFY(screen.tap(QStringLiteral("partialPay")));

    QVERIFY2(screen.waitFor(QStringLiteral("paymentView"), 10000), "the payment screen");
    DO(choosePaymentType(QStringLiteral("pt-card")));
    DO(chooseTerminal(QStringLiteral("T-1001")));
    QQuickItem *sum = screen.waitFor(QStringLiteral("partialSum"));
    QVERIFY(sum);
    QVERIFY(screen.waitUntil([&] { return centsShown(sum->property("text").toString()) > 0; }));
    const qint64 shownSum = centsShown(sum->property("text").toString());
    shoot(QStringLiteral("05_partial_payment"));
    QVERIFY(screen.tap(QStringLiteral("payButton")));
    QVERIFY2(screen.waitFor(QStringLiteral("completedFace"), 30000), "the terminal's approval");
    shoot(QStringLiteral("05_partial_paid"));

    const Json payments = backend.payments();
    QCOMPARE(payments.size(), size_t(1));
    QCOMPARE(payments[0].value("Kind", std::string()), std::string("partial"));
    QCOMPARE(payments[0].value("PaymentTypeId", std::string()), std::string("pt-card"));
    QCOMPARE(payments[0].value("AcceptedBy", std::string()), std::string("terminal"));
    QCOMPARE(qRound64(payments[0].value("Amount", 0.0) * 100), shownSum);
    int paidUnits = 0;
    for (const Json &unit : payments[0].value("Units", Json::array()))
        paidUnits += unit.value("Quantity", 0);
    QCOMPARE(paidUnits, 2);
    const Json after = openOrderOf(backend.state(), serviceTable);
    QCOMPARE(qRound64(after.value("RemainingPrice", 0.0) * 100), totalCentsOf(order) - shownSum);

    DO(closePaymentToPlan());
}

// Step 5b: the rest in cash with change and a 10 % tip; the table shows free.
void WholeService::step5_payTheRestInCash()
{
    if (phone && !built(QStringLiteral("OrderMobileView")))
        QSKIP("on a phone the order page is not built yet");
    QVERIFY(!serviceTable.empty());
    const Json order = openOrderOf(backend.state(), serviceTable);
    const std::string orderId = order.value("Id", std::string());
    QVERIFY2(!orderId.empty(), serviceTable.c_str());
    const qint64 rest = qRound64(order.value("RemainingPrice", 0.0) * 100);
    QVERIFY(rest > 0);
    const std::size_t paidBefore = backend.payments().size();
    // Notes above the rest, so that change is due; the tip is 10 % of what is due (the panel's
    // total), to the cent.
    const qint64 tendered = (rest / 1000 + 1) * 1000;
    const qint64 tip = (rest + 5) / 10;

    DO(openTable(serviceRoom, QString::fromStdString(serviceTable)));
    DO(openPaymentOfTable());
    DO(choosePaymentType(QStringLiteral("pt-cash")));
    QQuickItem *due = screen.waitFor(QStringLiteral("dueAmount"));
    QVERIFY(due);
    QVERIFY2(screen.waitUntil([&] { return centsShown(due->property("text").toString()) == rest; }, 10000),
             qPrintable(due->property("text").toString()));
    DO(typeOnKeypad(tendered));
    QVERIFY2(screen.waitUntil([&] {
                 QQuickItem *shown = screen.find(QStringLiteral("amountValue"));
                 return shown && centsShown(shown->property("text").toString()) == tendered;
             }),
             "AMOUNT shows what was typed");
    QQuickItem *change = screen.waitFor(QStringLiteral("changeAmount"));
    QVERIFY2(change, "CHANGE is shown");
    QCOMPARE(centsShown(change->property("text").toString()), tendered - rest);
    QVERIFY(screen.tap(QStringLiteral("tipToggle")));
    QVERIFY(screen.tap(QStringLiteral("tipPreset_10")));
    QVERIFY2(screen.waitUntil([&] {
                 QQuickItem *shown = screen.find(QStringLiteral("tipValue"));
                 return shown && centsShown(shown->property("text").toString()) == tip;
             }),
             "TIP shows 10 % of the rest");
    // The tip stays in the till: the change is what the amount tendered leaves over the rest and
    // the tip, and never below nothing.
    const qint64 handBack = std::max<qint64>(0, tendered - rest - tip);
    QCOMPARE(centsShown(screen.find(QStringLiteral("changeAmount"))->property("text").toString()), handBack);
    shoot(QStringLiteral("05_cash_change_tip"));
    QVERIFY(screen.tap(QStringLiteral("payButton")));
    QVERIFY2(screen.waitFor(QStringLiteral("completedFace"), 15000), "the cash payment");
    // The completed face says what to hand back.
    if (handBack > 0) {
        QQuickItem *given = screen.waitFor(QStringLiteral("completedChange"));
        QVERIFY2(given, "the change on the completed face");
        QCOMPARE(centsShown(given->property("text").toString()), handBack);
    }
    // Nothing is left to pay: no CONTINUE.
    QVERIFY(!screen.find(QStringLiteral("continuePayment")));
    shoot(QStringLiteral("05_cash_paid"));

    const Json payments = backend.payments();
    QCOMPARE(payments.size(), paidBefore + 1);
    const Json &cash = payments.back();
    QCOMPARE(cash.value("OrderId", std::string()), orderId);
    QCOMPARE(cash.value("PaymentTypeId", std::string()), std::string("pt-cash"));
    QCOMPARE(qRound64(cash.value("Amount", 0.0) * 100), rest);
    QCOMPARE(qRound64(cash.value("TipAmount", 0.0) * 100), tip);
    QCOMPARE(qRound64(cash.value("Tendered", 0.0) * 100), tendered);
    QCOMPARE(qRound64(cash.value("Tendered", 0.0) * 100) - qRound64(cash.value("Amount", 0.0) * 100)
                 - qRound64(cash.value("TipAmount", 0.0) * 100),
             handBack);
    const Json state = backend.state();
    const Json closed = orderIn(state, orderId);
    QCOMPARE(closed.value("OrderStatus", 0), 2);
    QCOMPARE(qRound64(closed.value("RemainingPrice", 0.0) * 100), qint64(0));
    // Every payment of the order, once each: they pay its total, and the tips come on top.
    qint64 paid = 0;
    qint64 tips = 0;
    for (const Json &payment : payments)
        if (payment.value("OrderId", std::string()) == orderId) {
            paid += qRound64(payment.value("Amount", 0.0) * 100);
            tips += qRound64(payment.value("TipAmount", 0.0) * 100);
        }
    QCOMPARE(paid, totalCentsOf(closed));
    QCOMPARE(tips, tip);
    QVERIFY(isFree(tableIn(state, serviceTable)));

    DO(closePaymentToPlan());
    QVERIFY(screen.tap(itemWhere(QStringLiteral("categoryTile"), "categoryId", serviceRoom)));
    QQuickItem *card = itemWhere(QStringLiteral("tableCard"), "tableId", QString::fromStdString(serviceTable));
    QVERIFY(card);
    QVERIFY2(screen.waitUntil([&] { return card->property("isFree").toBool(); }, 10000), "the table shows free");
    shoot(QStringLiteral("05_table_free"));
    // On a phone the room's tables fill the screen: back to the rooms.
    if (phone) {
        QVERIFY(screen.tap(QStringLiteral("leadingButton")));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("tableCard")); }));
    }
}

// On the open payment screen: the type, the terminal for a card, the amount, PAYMENT.
void WholeService::pay(const QString &typeId, qint64 cents)
{
    DO(choosePaymentType(typeId));
    if (typeId == u"pt-card")
        DO(chooseTerminal(QStringLiteral("T-1001")));
    DO(typeOnKeypad(cents));
    QVERIFY(screen.tap(QStringLiteral("payButton")));
}

// The fault run: one euro at a time paid at a table of its own while the wire fails under the
// payment or under the card terminal's status poll. Each time the waiter is told, pays again,
// and the back end holds exactly one charge; no screen shows paid what the back end holds unpaid.
void WholeService::faults_payment()
{
    if (phone && !built(QStringLiteral("OrderMobileView")))
        QSKIP("on a phone the order page is not built yet");
    if (screen.find(QStringLiteral("key1")))
        DO(logIn(QStringLiteral("1111")));
    // The first seed table still open with room for every round's euro.
    std::string table;
    for (const char *candidate : {"t-7", "t-1", "t-3"})
        if (table.empty() && openOrderOf(backend.state(), candidate).value("RemainingPrice", 0.0) > 10)
            table = candidate;
    QVERIFY2(!table.empty(), "no seed table left open");
    const std::string orderId = openOrderOf(backend.state(), table).value("Id", std::string());
    // A lost answer is given up on after two seconds rather than 15 (a terminal's follow-up 60).
    network_access::setTransferTimeoutMs(2000);
    network_access::setTerminalTimeoutMs(2000);
    const auto restore = qScopeGuard([] { network_access::resetTransferTimeouts(); });
    QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1001"}, {"Statuses", {2, 1}}}));

    const auto chargesOf = [&] {
        int charges = 0;
        for (const Json &payment : backend.payments())
            charges += payment.value("OrderId", std::string()) == orderId;
        return charges;
    };
    const auto remaining = [&] { return qRound64(openOrderOf(backend.state(), table).value("RemainingPrice", 0.0) * 100); };

    struct Round {
        const char *name;
        const char *typeId;
        Json rule;
        bool answeredLate;  // the back end did the work; only its answer was lost
    };
    const Round rounds[] = {
        {"500", "pt-cash", {{"Path", "Payment/OrderPayment"}, {"Status", 500}, {"Body", {{"ErrorCode", "Down"}}}}, false},
        {"time-out", "pt-cash", {{"Path", "Payment/OrderPayment"}, {"Silence", true}}, false},
        {"closed connection", "pt-cash", {{"Path", "Payment/OrderPayment"}, {"Drop", true}}, false},
        {"malformed body", "pt-cash", {{"Path", "Payment/OrderPayment"}, {"RawBody", "{\"Order\": {\"Id\""}}, false},
        {"time-out after the work", "pt-cash", {{"Path", "Payment/OrderPayment"}, {"DelayMs", 4000}}, true},
        {"card status poll", "pt-card", {{"Path", "Payment/CardPaymentStatus"}, {"Status", 500}}, false},
    };
    DO(openTable(QStringLiteral("tc-hall"), QString::fromStdString(table)));
    for (const Round &round : rounds) {
        const int chargesBefore = chargesOf();
        const qint64 before = remaining();
        QVERIFY(backend.force(round.rule));
        DO(openPaymentOfTable());
        DO(pay(QString::fromLatin1(round.typeId), 100));
        if (round.answeredLate) {
            // The client asks the back end what became of the payment: it went through.
            QVERIFY2(screen.waitFor(QStringLiteral("completedFace"), 15000), round.name);
        } else {
            QVERIFY2(screen.waitFor(QStringLiteral("failedFace"), 15000), round.name);
            shoot(QStringLiteral("F2_%1_failed").arg(QString::fromLatin1(round.name).replace(u' ', u'_')));
            // Told: the failed face, and for a payment the back end turned down its notice.
            if (round.typeId == std::string("pt-cash")) {
                QVERIFY2(screen.waitFor(QStringLiteral("snackText"), 3000), round.name);
                // Read, it is closed: it floats over the order's PAYMENT.
                QVERIFY(screen.tap(QStringLiteral("snackClose")));
                QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("snackText")); }));
            }
            QVERIFY2(!screen.find(QStringLiteral("completedFace")), round.name);
            QCOMPARE(chargesOf(), chargesBefore);
            QCOMPARE(remaining(), before);
            QVERIFY(!isFree(tableIn(backend.state(), table)));
            // The header's close control leads away from the failed face; PAYMENT again.
            QVERIFY(screen.tap(QStringLiteral("paymentClose")));
            QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("paymentView")); }, 10000));
            DO(openPaymentOfTable());
            DO(pay(QString::fromLatin1(round.typeId), 100));
            QVERIFY2(screen.waitFor(QStringLiteral("completedFace"), 15000), round.name);
        }
        QVERIFY2(chargesOf() == chargesBefore + 1, qPrintable(QStringLiteral("%1: %2 charges").arg(QString::fromLatin1(round.name)).arg(chargesOf() - chargesBefore)));
        QCOMPARE(remaining(), before - 100);
        // Something is left to pay: CONTINUE is offered, and the table stays in use.
        QVERIFY2(screen.find(QStringLiteral("continuePayment")), round.name);
        QVERIFY(!isFree(tableIn(backend.state(), table)));
        QVERIFY(screen.tap(QStringLiteral("paymentClose")));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("paymentView")); }, 10000));
    }
    shoot(QStringLiteral("F2_after_faults"));
    // The plan shows the table in use, as the back end holds it.
    DO(toTablePlan());
    QVERIFY(screen.tap(itemWhere(QStringLiteral("categoryTile"), "categoryId", QStringLiteral("tc-hall"))));
    QQuickItem *card = itemWhere(QStringLiteral("tableCard"), "tableId", QString::fromStdString(table));
    QVERIFY(card);
    QVERIFY(!card->property("isFree").toBool());
    QCOMPARE(centsShown(card->property("amount").toString()), remaining());
}
