// Step 5: the table paid, two units by terminal and the rest in cash.
#include "whole_service.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace held;

// Step 5a: two units by terminal T-1001, chosen through the actions' partial payment.
void WholeService::step5_payTwoUnitsByTerminal()
{
    if (phone && !built(QStringLiteral("OrderMobileView")))
        QSKIP("on a phone the order actions open from the order page, not built yet");
    if (phone)
        QSKIP("on a phone the payment screen picks the method and the terminal from drop-downs, which this step does not play yet");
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
    QVERIFY(screen.tap(QStringLiteral("paymentMethod_pt-card"), 10000));
    QVERIFY(screen.tap(QStringLiteral("terminal_T-1001")));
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

    QVERIFY(screen.tap(QStringLiteral("closePayment")));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("paymentView")); }, 10000));
    // CLOSE leads to the table plan a moment after the screen goes.
    QVERIFY(screen.waitUntil([&] { return pageShown() == 0; }, 10000));
}

// Step 5b: the rest in cash with change and a 10 % tip; the table shows free.
void WholeService::step5_payTheRestInCash()
{
    QSKIP("not played yet");
}

// The fault run of this part of the service.
void WholeService::faults_payment()
{
    QSKIP("not played yet");
}
