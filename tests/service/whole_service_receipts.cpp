// Step 7: the day's receipts.
#include "whole_service.h"

#include "core/localization/lang.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace held;

namespace {

// A receipt card's tone: the status it shows at a glance.
constexpr int cancelledTone = 0;
constexpr int invoiceTone = 1;
constexpr int retailTone = 2;

constexpr int retailReceipt = 1;
constexpr int invoiceReceipt = 3;
constexpr int openOrder = 1;
constexpr int closedOrder = 2;

// The status of the order a receipt was issued for; 0 when the back end holds no such order.
int orderStatusOf(const Json &state, const Json &receipt)
{
    const std::string orderId = receipt.value("OrderId", std::string());
    for (const Json &order : state.value("Orders", Json::array()))
        if (order.value("Id", std::string()) == orderId)
            return order.value("OrderStatus", 0);
    return 0;
}

} // namespace

// The receipt's card in the day's list, its details opened beside it.
bool WholeService::openReceipt(const std::string &receiptId)
{
    QQuickItem *card = itemWhere(QStringLiteral("receiptCard"), "receiptId", QString::fromStdString(receiptId));
    if (!card || !screen.tap(card))
        return false;
    return screen.waitUntil([&] {
        QQuickItem *title = screen.find(QStringLiteral("receiptInfoTitle"));
        return title && title->isVisible() && screen.find(QStringLiteral("receiptReprint"));
    }, 10000);
}

// The text of the open details' INFO row whose title starts with `title`; none when it has none.
std::optional<QString> WholeService::infoRowText(const QString &title)
{
    for (QQuickItem *row : screen.findAll(QStringLiteral("infoRow")))
        if (row->property("title").toString().startsWith(title))
            return row->property("text").toString();
    return std::nullopt;
}

// The confirmation of an action, once it has come in; a shot of it when `shot` is given.
bool WholeService::confirmationShown(const QString &shot)
{
    QQuickItem *ok = screen.waitFor(QStringLiteral("receiptAlertOk"), 10000);
    if (!ok)
        return false;
    // Its entrance fades the dialog in; the shot shows it as the cashier reads it.
    QTest::qWait(300);
    if (!shot.isEmpty())
        shoot(shot);
    return true;
}

// Whether the action button is wholly inside the window, above the status footer: a cashier can
// see and tap all of it.
bool WholeService::fullyOnScreen(const QString &name)
{
    QQuickItem *button = screen.find(name);
    QQuickItem *panel = screen.find(QStringLiteral("receiptDetails"));
    // The status footer's strip.
    QQuickItem *footer = screen.find(QStringLiteral("strip"));
    if (!button || !button->isVisible() || !panel)
        return false;
    const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QRectF inside = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    qreal bottom = std::min<qreal>(m_height, inside.bottom());
    if (footer && footer->isVisible())
        bottom = std::min(bottom, footer->mapToScene(QPointF(0, 0)).y());
    return box.top() >= inside.top() && box.left() >= inside.left() && box.right() <= std::min<qreal>(m_width, inside.right())
        && box.bottom() <= bottom;
}

// Step 7: the service's receipts in the day's list; a reprint, a refused and a done cancellation,
// and an invoice for a company created from its VAT number. Receipts are chosen by what they are
// (the service's own first), since the steps before decide which exist.
void WholeService::step7_receipts()
{
    if (phone) {
        // Below 850 the receipts page holds only its placeholder.
        DO(openPage(6));
        QQuickItem *placeholder = screen.waitFor(QStringLiteral("receiptsMobileText"), 10000);
        QVERIFY2(placeholder, "the phone's receipts placeholder");
        QCOMPARE(placeholder->property("text").toString(), QStringLiteral("Receipts Mobile"));
        QVERIFY(!screen.find(QStringLiteral("receiptCard")));
        // The menu slides away after its tap.
        QTest::qWait(400);
        shoot(QStringLiteral("07_receipts_mobile"));
        QSKIP("on a phone the receipts page is a placeholder by design: nothing to find, reprint, cancel or alter");
    }
    const Json payments = backend.payments();
    QVERIFY2(!payments.empty(), "no payment of the service to find");
    std::vector<std::string> serviceReceipts;
    for (const Json &payment : payments)
        if (const std::string id = payment.value("ReceiptId", std::string()); !id.empty())
            serviceReceipts.push_back(id);
    QVERIFY(!serviceReceipts.empty());

    DO(openPage(6));
    // Every receipt of the service is in the day's list with the amount paid.
    for (const Json &payment : payments) {
        const QString id = QString::fromStdString(payment.value("ReceiptId", std::string()));
        QQuickItem *card = itemWhere(QStringLiteral("receiptCard"), "receiptId", id);
        QVERIFY2(card, qPrintable(id));
        QCOMPARE(qRound64(card->property("totalPrice").toDouble() * 100), qRound64(payment.value("Amount", 0.0) * 100));
    }
    shoot(QStringLiteral("07_receipts"));

    // The day's retail receipts not cancelled, the service's first, then the others in list order.
    const Json state = backend.state();
    std::vector<std::string> retail;
    for (QQuickItem *card : screen.findAll(QStringLiteral("receiptCard")))
        if (card->property("tone").toInt() == retailTone)
            retail.push_back(card->property("receiptId").toString().toStdString());
    std::stable_partition(retail.begin(), retail.end(), [&](const std::string &id) {
        return std::find(serviceReceipts.begin(), serviceReceipts.end(), id) != serviceReceipts.end();
    });
    const auto firstWhere = [&](auto wanted) -> std::string {
        for (const std::string &id : retail)
            if (wanted(id, receiptIn(state, id)))
                return id;
        return std::string();
    };

    // A reprint of the service's card receipt: asked once, sent once, the receipt unchanged; its
    // details name the card as the payment method, also for a partial payment.
    std::string paidId = serviceReceipts.front();
    for (const Json &payment : payments)
        if (payment.value("PaymentTypeId", std::string()) == "pt-card") {
            paidId = payment.value("ReceiptId", std::string());
            break;
        }
    const Json paidBefore = receiptIn(state, paidId);
    QVERIFY(backend.clearRequests());
    QVERIFY(openReceipt(paidId));
    const std::string method = paidBefore.value("PaymentTypeHistories", Json::array()).at(0).value("PaymentTypeText", std::string());
    QVERIFY(!method.empty());
    QCOMPARE(infoRowText(Lang::current().receipts_receipt_payment_type()).value_or(QStringLiteral("<no row>")).trimmed(),
             QString::fromStdString(method));
    // Every action the receipt offers is on screen above the footer.
    for (const char *action : {"receiptReprint", "receiptAlter", "receiptCancel"})
        if (screen.find(QLatin1String(action)))
            QVERIFY2(fullyOnScreen(QLatin1String(action)), action);
    shoot(QStringLiteral("07_receipt_details"));
    QVERIFY(screen.tap(QStringLiteral("receiptReprint"), 10000));
    QVERIFY(confirmationShown(QStringLiteral("07_reprint_asked")));
    QVERIFY(screen.tap(QStringLiteral("receiptAlertOk")));
    QVERIFY(screen.waitUntil([&] { return !requestsTo(backend.requests(), "RePrintReceiptById/" + paidId).empty(); }, 10000));
    QTest::qWait(300);
    QCOMPARE(requestsTo(backend.requests(), "RePrintReceiptById/" + paidId).size(), size_t(1));
    QCOMPARE(receiptIn(backend.state(), paidId).value("ReceiptType", 0), paidBefore.value("ReceiptType", 0));

    // The receipt of an order still open (the seed's table partly paid, or the service's own
    // before its rest is paid): the back end keeps it, and the cashier is told why.
    const std::string stillOpenId = firstWhere([&](const std::string &id, const Json &receipt) {
        return id != paidId && orderStatusOf(state, receipt) == openOrder;
    });
    if (!stillOpenId.empty()) {
        QVERIFY(openReceipt(stillOpenId));
        QVERIFY(screen.tap(QStringLiteral("receiptCancel"), 10000));
        QVERIFY(confirmationShown(QString()));
        QVERIFY(screen.tap(QStringLiteral("receiptAlertOk")));
        const QString told = Lang::current().receipts_cancel_order_open();
        QVERIFY2(screen.waitUntil([&] { return screen.findWithText(QStringLiteral("snackText"), told) != nullptr; }, 10000),
                 "the refusal is told");
        shoot(QStringLiteral("07_cancel_refused"));
        QCOMPARE(receiptIn(backend.state(), stillOpenId).value("Canceled", true), false);
        QQuickItem *card = itemWhere(QStringLiteral("receiptCard"), "receiptId", QString::fromStdString(stillOpenId));
        QVERIFY(card);
        QCOMPARE(card->property("tone").toInt(), retailTone);
        if (QQuickItem *close = screen.find(QStringLiteral("snackClose")))
            screen.tap(close);
    }

    // A receipt of a closed order is cancelled: the back end holds it cancelled, its card turns
    // to the cancelled colour.
    const std::string cancelId = firstWhere([&](const std::string &id, const Json &receipt) {
        return id != paidId && orderStatusOf(state, receipt) == closedOrder;
    });
    QVERIFY2(!cancelId.empty(), "no retail receipt of a closed order today");
    QVERIFY(openReceipt(cancelId));
    QVERIFY2(fullyOnScreen(QStringLiteral("receiptCancel")), "CANCEL on screen");
    QVERIFY(screen.tap(QStringLiteral("receiptCancel"), 10000));
    QVERIFY(confirmationShown(QStringLiteral("07_cancel_asked")));
    QVERIFY(screen.tap(QStringLiteral("receiptAlertOk")));
    QVERIFY(screen.waitUntil([&] { return receiptIn(backend.state(), cancelId).value("Canceled", false); }, 10000));
    QVERIFY(screen.waitUntil([&] {
        QQuickItem *card = itemWhere(QStringLiteral("receiptCard"), "receiptId", QString::fromStdString(cancelId), 100);
        return card && card->property("tone").toInt() == cancelledTone;
    }, 10000));

    // A third becomes an invoice for a company found by its VAT number and created on the spot:
    // SAVE closes the sheet, the receipt is the new customer's invoice and its card names them.
    const std::string thirdId = firstWhere([&](const std::string &id, const Json &) { return id != paidId && id != cancelId; });
    QVERIFY2(!thirdId.empty(), "no third retail receipt today");
    QVERIFY(openReceipt(thirdId));
    QVERIFY(screen.tap(QStringLiteral("receiptAlter"), 10000));
    QVERIFY(confirmationShown(QStringLiteral("07_alter_asked")));
    QVERIFY(screen.tap(QStringLiteral("receiptAlertOk")));
    QVERIFY(screen.tap(QStringLiteral("linkCustomerCreate"), 10000));
    QVERIFY(screen.tap(QStringLiteral("vatSearchField"), 10000));
    // A company of the tax registry that is not a customer yet.
    screen.typeText(QStringLiteral("801234560"));
    QVERIFY(screen.tap(QStringLiteral("vatSearchGo")));
    QQuickItem *company = screen.waitFor(QStringLiteral("input_companyName"), 10000);
    QVERIFY(company);
    QVERIFY(screen.waitUntil([&] {
        company = screen.find(QStringLiteral("input_companyName"));
        return company && company->property("text").toString() == QStringLiteral("Olympic Foods");
    }, 10000));
    QVERIFY(screen.tap(QStringLiteral("input_firstName")));
    screen.typeText(QStringLiteral("Σταύρος"));
    QVERIFY(screen.tap(QStringLiteral("input_phone")));
    screen.typeText(QStringLiteral("2108231111"));
    shoot(QStringLiteral("07_invoice_customer"));
    QVERIFY(backend.clearRequests());
    QVERIFY(screen.tap(QStringLiteral("createCustomerSave")));
    QVERIFY2(screen.waitUntil([&] { return !screen.find(QStringLiteral("createCustomer")); }, 10000),
             screen.find(QStringLiteral("userExistsBanner")) && screen.find(QStringLiteral("userExistsBanner"))->isVisible()
                 ? "the save was refused" : "the create sheet stays open after SAVE");
    QVERIFY(!screen.find(QStringLiteral("linkCustomer")));
    QVERIFY2(screen.waitUntil([&] { return receiptIn(backend.state(), thirdId).value("ReceiptType", 0) == invoiceReceipt; }, 10000),
             "the third receipt is an invoice");
    const Json invoice = receiptIn(backend.state(), thirdId);
    QVERIFY(invoice.value("CustomerId", Json()).is_string());
    QCOMPARE(invoice.value("Customer", Json::object()).value("CustomerInvoiceInfo", Json::object()).value("AFM", std::string()),
             std::string("801234560"));
    // Saved once, changed once.
    QCOMPARE(requestsTo(backend.requests(), "Customer/Save").size(), size_t(1));
    QCOMPARE(requestsTo(backend.requests(), "Payment/ChangeReceiptType").size(), size_t(1));
    QVERIFY(screen.waitUntil([&] {
        QQuickItem *card = itemWhere(QStringLiteral("receiptCard"), "receiptId", QString::fromStdString(thirdId), 100);
        return card && card->property("tone").toInt() == invoiceTone
            && card->property("customerName").toString().contains(QStringLiteral("Olympic Foods"));
    }, 10000));
    shoot(QStringLiteral("07_invoice"));
}
