// Step 8: the shift's tools and its end.
#include "whole_service.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace held;

// Step 8: cashier deposit, revenue by user, the day's fiscal report, end of shift.
void WholeService::step8_closeTheShift()
{
    // Both counts of exactly one request below, the deposit's and the report's, start from this
    // clearing; the log is not cleared again in this step.
    QVERIFY(backend.clearRequests());
    DO(openTool(QStringLiteral("cashierDeposit"), 12));
    // The keys fill the amount from the cents up, with no decimal key: 1, 2, 5, 0 is 12.50, which
    // the request must carry as 12.5.
    QVERIFY(screen.typeKeys(QStringLiteral("key_"), {"1", "2", "5", "0"}));
    shoot(QStringLiteral("08_deposit"));
    QVERIFY(screen.tap(QStringLiteral("depositAction")));
    // The request comes in some time after the tap; waiting for it also makes the [0] below valid.
    QVERIFY(screen.waitUntil([&] { return requestsTo(backend.requests(), "User/CashierDeposit").size() == 1; }));
    QCOMPARE(requestsTo(backend.requests(), "User/CashierDeposit")[0]["Body"].value("CashAmount", 0.0), 12.5);

    DO(openTool(QStringLiteral("revenueByUser"), 18));
    QVERIFY(screen.tap(QStringLiteral("revenueSearch")));
    QVERIFY2(screen.waitFor(QStringLiteral("revenueTable"), 10000), "revenue table");
    shoot(QStringLiteral("08_revenue"));
    // The sheet closes on its barrier, as a cashier dismisses it.
    QTest::mouseClick(screen.window(), Qt::LeftButton, {}, QPoint(4, 4));
    // The next tool is opened only once the table is gone, so its taps don't meet the closing
    // sheet.
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("revenueTable")); }));

    DO(openTool(QStringLiteral("fiscalReport"), 17));
    QVERIFY2(screen.waitFor(QStringLiteral("fiscalPrint")), "the fiscal report's PRINT");
    shoot(QStringLiteral("08_fiscal_report"));
    QVERIFY(screen.tap(QStringLiteral("fiscalPrint")));
    QVERIFY(screen.waitUntil([&] { return requestsTo(backend.requests(), "FiscalReport/PrintDailyFiscalReport").size() == 1; }));

    DO(openTool(QStringLiteral("endOfShift"), 16));
    QVERIFY(screen.tap(QStringLiteral("endOfShiftYes")));
    // The end of the shift is judged by the screen alone: the PIN keypad's return, not a request.
    QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "back to the PIN entry");
    shoot(QStringLiteral("08_end_of_shift"));
}
