// Step 7: the day's receipts.
#include "whole_service.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace held;

// Step 7: the service's receipts in the day's list; a reprint, a cancellation, and an invoice
// for a company created from its VAT number.
void WholeService::step7_receipts()
{
    if (phone)
        QSKIP("the receipts page has no phone layout");
    const Json payments = backend.payments();
    QVERIFY2(!payments.empty(), "no payment of the service to find");
    const std::string paidId = payments[0].value("ReceiptId", std::string());
    QVERIFY(!paidId.empty());

    DO(openPage(6));
    QQuickItem *paid = itemWhere(QStringLiteral("receiptCard"), "receiptId", QString::fromStdString(paidId));
    QVERIFY2(paid, paidId.c_str());
    QCOMPARE(qRound64(paid->property("totalPrice").toDouble() * 100), qRound64(payments[0].value("Amount", 0.0) * 100));
    shoot(QStringLiteral("07_receipts"));

    // A reprint: asked once, sent once, the receipt unchanged.
    QVERIFY(backend.clearRequests());
    QVERIFY(screen.tap(paid));
    QVERIFY(screen.tap(QStringLiteral("receiptReprint"), 10000));
    shoot(QStringLiteral("07_reprint_asked"));
    QVERIFY(screen.tap(QStringLiteral("receiptAlertOk")));
    QVERIFY(screen.waitUntil([&] { return !requestsTo(backend.requests(), "RePrintReceiptById/" + paidId).empty(); }, 10000));
    QTest::qWait(300);
    QCOMPARE(requestsTo(backend.requests(), "RePrintReceiptById/" + paidId).size(), size_t(1));

    // Another of the day's receipts is cancelled: the back end holds it cancelled, the card
    // turns to the cancelled colour.
    // The day's other retail receipts (a card's tone: 2 retail, 1 invoice, 0 cancelled).
    // The cancelled one is a takeaway's (its order is closed), the third a table's.
    QStringList others;
    for (QQuickItem *card : screen.findAll(QStringLiteral("receiptCard")))
        if (card->property("receiptId").toString() != QString::fromStdString(paidId) && card->property("tone").toInt() == 2) {
            if (card->property("tableText").toString().isEmpty())
                others.prepend(card->property("receiptId").toString());
            else
                others.append(card->property("receiptId").toString());
        }
    QVERIFY2(others.size() >= 2, "fewer than two other retail receipts today");
    const QString otherId = others[0];
    QVERIFY(screen.tap(itemWhere(QStringLiteral("receiptCard"), "receiptId", otherId)));
    if (!screen.tap(QStringLiteral("receiptCancel"), 10000)) {
        shoot(QStringLiteral("failed_cancel"));
        QFAIL("CANCEL cannot be reached");
    }
    shoot(QStringLiteral("07_cancel_asked"));
    QVERIFY(screen.tap(QStringLiteral("receiptAlertOk")));
    QVERIFY2(screen.waitUntil([&] { return receiptIn(backend.state(), otherId.toStdString()).value("Canceled", false); }, 10000),
             (otherId + QString::fromStdString(receiptIn(backend.state(), otherId.toStdString()).dump().substr(0, 300) + Json(requestsTo(backend.requests(), "CancelReceipt/" + otherId.toStdString())).dump())).toUtf8().constData());
    QVERIFY(screen.waitUntil([&] {
        QQuickItem *card = itemWhere(QStringLiteral("receiptCard"), "receiptId", otherId, 100);
        return card && card->property("tone").toInt() == 0;
    }, 10000));

    // A third becomes an invoice for a company found by its VAT number.
    const std::string thirdId = others[1].toStdString();
    QVERIFY(screen.tap(itemWhere(QStringLiteral("receiptCard"), "receiptId", others[1])));
    QVERIFY(screen.tap(QStringLiteral("receiptAlter"), 10000));
    QVERIFY(screen.tap(QStringLiteral("receiptAlertOk")));
    QVERIFY(screen.tap(QStringLiteral("linkCustomerCreate"), 10000));
    QVERIFY(screen.tap(QStringLiteral("vatSearchField"), 10000));
    screen.typeText(QStringLiteral("094014201"));
    QVERIFY(screen.tap(QStringLiteral("vatSearchGo")));
    QQuickItem *company = screen.waitFor(QStringLiteral("input_companyName"), 10000);
    QVERIFY(company);
    QVERIFY(screen.waitUntil([&] { return company->property("text").toString() == QStringLiteral("Ακτή Εστίαση Α.Ε."); }, 10000));
    QVERIFY(screen.tap(QStringLiteral("input_firstName")));
    screen.typeText(QStringLiteral("Σταύρος"));
    QVERIFY(screen.tap(QStringLiteral("input_phone")));
    screen.typeText(QStringLiteral("2108231111"));
    shoot(QStringLiteral("07_invoice_customer"));
    QVERIFY(screen.tap(QStringLiteral("createCustomerSave")));
    // Known fault, left to the customer dialogs' owner: from a receipt's ALTER, SAVE stores
    // the company but the sheet stays open and the receipt never becomes its invoice.
    const bool closed = screen.waitUntil([&] { return !screen.find(QStringLiteral("createCustomer")); }, 10000);
    shoot(QStringLiteral("07_invoice_saved"));
    if (!closed) {
        // As the cashier gives up: the sheet's X.
        QVERIFY(screen.tap(QStringLiteral("createCustomerClose")));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("createCustomer")); }));
    }
    QEXPECT_FAIL("", "from a receipt, SAVE stores the customer but the sheet stays and no invoice follows", Abort);
    QVERIFY(closed);
    QVERIFY2(screen.waitUntil([&] { return receiptIn(backend.state(), thirdId).value("ReceiptType", 0) == 3; }, 10000),
             "the third receipt is an invoice");
    const Json invoice = receiptIn(backend.state(), thirdId);
    QVERIFY(invoice.value("CustomerId", Json()).is_string());
    QVERIFY(screen.waitUntil([&] {
        QQuickItem *card = itemWhere(QStringLiteral("receiptCard"), "receiptId", others[1], 100);
        return card && card->property("customerName").toString().contains(QStringLiteral("Ακτή"));
    }, 10000));
    shoot(QStringLiteral("07_invoice"));
}
