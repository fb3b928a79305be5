#pragma once
// One service of the restaurant played through the screens only (taps and typing, never a store
// call) against the sample back end, at a terminal's width and a phone's. After each step the back
// end's own record is read and held against what the screens showed. Each step is a test function
// of its own, in service order, defined in the file of its part of the service.
#include "core/helpers/json.h"
#include "support/sample_backend.h"
#include "support/screen_driver.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class QQuickItem;

// A helper's failed check ends the step that called it.
#define DO(call)                                                                                                   \
    do {                                                                                                           \
        call;                                                                                                      \
        if (QTest::currentTestFailed())                                                                            \
            return;                                                                                                \
    } while (false)

// What the back end holds, read from its test control's answers.
namespace held {

// The sample back end's seed, as it starts.
Json seed();
// Every name a table category of the back end may be shown by, in any language.
QSet<QString> categoryNames(const Json &state);
// The recorded requests whose path ends in `path`.
std::vector<Json> requestsTo(const Json &requests, const std::string &path);
// The table's entry in the back end's state.
Json tableIn(const Json &state, const std::string &tableId);
// Free, as the plan shows a table no order holds.
bool isFree(const Json &table);
// The open order the back end holds for the table, or an empty object.
Json openOrderOf(const Json &state, const std::string &tableId);
// The units an order holds: the sum of its lines' quantities.
int unitsOf(const Json &order);
// The order's total in cents after its discounts, as the back end prices it.
qint64 totalCentsOf(const Json &order);
// The order's lines' total in cents before any order discount.
qint64 centsOf(const Json &order);
// An amount as a screen shows it ("26.46€", "€ 1.026,46") in cents: its digits.
qint64 centsShown(const QString &text);
// The receipt's entry in the back end's state.
Json receiptIn(const Json &state, const std::string &receiptId);
// A failure's context: what the back end holds for these tables.
QByteArray holding(SampleBackend &backend, std::initializer_list<const char *> tableIds);

} // namespace held

// One width's run: the steps share the screen and the back end, so each starts where the last
// left off. A step whose screens are not built yet skips; once a step fails the rest skip too, as
// they would start from a state no waiter would be in.
class WholeService : public QObject {
    Q_OBJECT

public:
    WholeService(int width, int height) : m_width(width), m_height(height), phone(width < 850) {}

protected:
    const int m_width;
    const int m_height;
    SampleBackend backend;
    ScreenDriver screen;
    const bool phone;
    bool broken = false;
    // The table the service is at and its room.
    std::string serviceTable;
    QString serviceRoom;

    QString shotPrefix() const { return QStringLiteral("service_%1_").arg(m_width); }
    void shoot(const QString &step) { QVERIFY(screen.shoot(shotPrefix() + step)); }

    // Opens a main page: the top bar's item on a terminal, the bottom bar or the menu on a phone.
    void openPage(int navId);
    // A shift tool: from the top bar's tools menu, or the phone's menu.
    void openTool(const QString &navType, int toolId);
    void logIn(const QString &pin);
    // The visible item named `name` whose `property` is `value`, waited for.
    QQuickItem *itemWhere(const QString &name, const char *property, const QString &value, int timeoutMs = 10000);
    // The main screen's page on show.
    int pageShown() const;
    void toTablePlan();
    // From the table plan: the table's room, then the table; the catalogue opens beside its order.
    void openTable(const QString &categoryId, const QString &tableId);
    // The order actions of the open table: the bar's more-actions button; on a phone the order
    // page's, reached through the bottom bar.
    QQuickItem *openActions();
    void tapTile(const QString &tile);
    void chooseTable(const QString &categoryId, const QString &tableId);
    // In a unit chooser (split, partial payment): two units of the first line of more than one
    // (such a line has a check box for all its units).
    void chooseTwoUnits();
    // Skips a step whose screen this build does not have yet.
    bool built(const QString &qmlFile) const;

    // The rounds' own helpers (steps 2 and 3, whole_service_order.cpp).

    // From the open table's catalogue: the category's tile, then the product's. What follows
    // (the product screen, the weight entry) is the caller's to play.
    void tapProduct(const QString &categoryId, const QString &productId);
    // Two of a plain product, one line, by two taps.
    void addTwoByTap(const QString &categoryId, const QString &productId);
    // The product screen of a tapped product: its SAVE, and the screen gone.
    void saveProductScreen();
    // The open table's order lines: beside the catalogue on a terminal, the order page on a phone.
    void toOrderLines();
    // The order lines' first row of `productId`, or null.
    QQuickItem *rowOf(const QString &productId) const;
    // The order lines' rows not yet sent, waited for until there are `count`.
    bool unsentRowsAre(int count);
    // PLACE ITEMS, and the back end's order of the service table holding `lines` lines.
    void placeItems(size_t lines);
    // The settings drawer's LOG OUT, confirmed if asked: back at the PIN entry.
    void logOut();
    // A permission refused: the supervisor's PIN panel in place of the lines (photographed as
    // `shot`), nothing sent yet; 9999 typed and the panel gone.
    void supervisorPin(const QString &shot);
    // The action the PIN completed went to the back end once, under the supervisor's token.
    void checkSupervisorRequests();
    // Every line the back end holds on the service table's order shows on the order page with
    // its price, and the footer's amount due is the order's, to the cent.
    void checkPageAgainstBackEnd();

    // The payments' own helpers (step 5, whole_service_payment.cpp).
    // The payment type: its button on a terminal, the drop-down's entry on a phone.
    void choosePaymentType(const QString &typeId);
    // The card terminal: in the strip under the card type, or the phone's drop-down.
    void chooseTerminal(const QString &terminalId);
    // Opens the drop-down `name` and taps its entry whose `role` is `value`.
    void chooseFromDropDown(const QString &name, const char *role, const QString &value);
    // Types an amount of cents on the payment keypad, digit by digit.
    void typeOnKeypad(qint64 cents);
    // From the open table's order (the order page on a phone), PAYMENT: the payment screen.
    void openPaymentOfTable();
    // The panel's CLOSE after a payment, back on the table plan.
    void closePaymentToPlan();
    // On the open payment screen: the type, the terminal for a card, the amount, PAYMENT.
    void pay(const QString &typeId, qint64 cents);

    // The takeaway's own helpers (step 6, whole_service_takeaway.cpp).
    void toTakeaway();
    void tapIntoCart(const QString &categoryId, const QStringList &productIds);
    void openCart();
    void holdUnder(const QString &callName);
    QQuickItem *onHoldCard(const QString &callName);
    void chooseCardTerminal(const QString &terminalId);
    // `text` is the notice expected; the action error when empty.
    void errorNoticeShown(const char *what, const QString &text = {});

    // The receipts' own helpers (step 7, whole_service_receipts.cpp).
    bool openReceipt(const std::string &receiptId);
    std::optional<QString> infoRowText(const QString &title);
    bool fullyOnScreen(const QString &name);
    bool confirmationShown(const QString &shot);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // Step 1: a first start on the demo address, as the README walks it; waiter 1111 logs in and
    // the table plan shows the back end's rooms.
    void step1_logInAndSeeTheRooms();
    // Step 2: a free table, 3 persons, a plain product by tap, a configured one and a weighed one;
    // PLACE ITEMS.
    void step2_placeTheFirstRound();
    // Step 3: two more lines placed; waiter 2222 edits and removes sent lines, the supervisor's
    // PIN completes each.
    void step3_secondRoundAndTheSupervisor();
    // Step 4: the table moves to a free one, another occupied table merges into it, two units
    // split off to a third table. Without the tables of steps 2 and 3 it starts from a seed table.
    void step4_moveMergeAndSplit();
    // Step 5a: two units by terminal T-1001, chosen through the actions' partial payment.
    void step5_payTwoUnitsByTerminal();
    // Step 5b: the rest in cash with change and a 10 % tip; the table shows free.
    void step5_payTheRestInCash();
    // Step 6: a takeaway order held under a call name, resumed, paid by T-1003 confirmed by hand.
    void step6_takeawayOnHold();
    // Step 7: the service's receipts in the day's list; a reprint, a cancellation, and an invoice
    // for a company created from its VAT number.
    void step7_receipts();
    // Step 8: cashier deposit, revenue by user, the day's fiscal report, end of shift.
    void step8_closeTheShift();

    // The fault run: steps 2, 5 and 6 again with the wire failing under them (a 500, a time-out,
    // a closed connection, a malformed body). The user is told; no line is lost, nothing is
    // charged twice, and no screen shows paid what the back end holds unpaid. Each is defined
    // beside its step.
    void faults_placeItems();
    void faults_payment();
    void faults_takeaway();
};
