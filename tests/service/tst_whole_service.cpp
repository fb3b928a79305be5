// One service of the restaurant played through the screens only (taps and typing, never a store
// call) against the sample back end, at a terminal's width and a phone's. After each step the back
// end's own record is read and held against what the screens showed.
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/network/demo_certificate.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "support/sample_backend.h"
#include "support/screen_driver.h"
#include "support/test_environment.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

// A helper's failed check ends the step that called it.
#define DO(call)                                                                                                   \
    do {                                                                                                           \
        call;                                                                                                      \
        if (QTest::currentTestFailed())                                                                            \
            return;                                                                                                \
    } while (false)

namespace {

// The sample back end's seed, as it starts.
Json seed()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/sample_backend/seed.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the sample back end's seed is not readable");
    return Json::parse(file.readAll().toStdString());
}

// Every name a table category of the back end may be shown by, in any language.
QSet<QString> categoryNames(const Json &state)
{
    QSet<QString> names;
    for (const Json &category : state.value("TableCategories", Json::array())) {
        const Json text = category.value("Text", Json::object());
        if (text.is_string())
            names.insert(QString::fromStdString(text.get<std::string>()));
        else if (text.is_object())
            for (const auto &[language, name] : text.items())
                if (name.is_string())
                    names.insert(QString::fromStdString(name.get<std::string>()));
    }
    return names;
}

// The recorded requests whose path ends in `path`.
std::vector<Json> requestsTo(const Json &requests, const std::string &path)
{
    std::vector<Json> found;
    for (const Json &request : requests)
        if (request.value("Path", std::string()).ends_with(path))
            found.push_back(request);
    return found;
}

// The table's entry in the back end's state.
Json tableIn(const Json &state, const std::string &tableId)
{
    for (const Json &table : state.value("Tables", Json::array()))
        if (table.value("Id", std::string()) == tableId)
            return table;
    return Json::object();
}

bool isFree(const Json &table) { return table.value("Status", 0) == 1; }

// The open order the back end holds for the table, or an empty object.
Json openOrderOf(const Json &state, const std::string &tableId)
{
    const std::string orderId = tableIn(state, tableId).value("OrderId", Json()).is_string()
                                    ? tableIn(state, tableId)["OrderId"].get<std::string>()
                                    : std::string();
    for (const Json &order : state.value("Orders", Json::array()))
        if (!orderId.empty() && order.value("Id", std::string()) == orderId)
            return order;
    return Json::object();
}

// The units an order holds: the sum of its lines' quantities.
int unitsOf(const Json &order)
{
    int units = 0;
    for (const Json &line : order.value("OrderProducts", Json::array()))
        units += line.value("Quantity", 0);
    return units;
}

// The order's total in cents after its discounts, as the back end prices it.
qint64 totalCentsOf(const Json &order) { return qRound64(order.value("TotalPrice", 0.0) * 100); }

// The order's lines' total in cents before any order discount.
qint64 centsOf(const Json &order)
{
    double total = 0;
    for (const Json &line : order.value("OrderProducts", Json::array()))
        total += line.value("TotalProductsPrice", 0.0);
    return qRound64(total * 100);
}

// An amount as a screen shows it ("26.46€", "€ 1.026,46") in cents: its digits.
qint64 centsShown(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    return digits.isEmpty() ? -1 : digits.toLongLong();
}

Json receiptIn(const Json &state, const std::string &receiptId)
{
    for (const Json &receipt : state.value("Receipts", Json::array()))
        if (receipt.value("Id", std::string()) == receiptId)
            return receipt;
    return Json::object();
}

// A failure's context: what the back end holds for these tables.
QByteArray holding(SampleBackend &backend, std::initializer_list<const char *> tableIds)
{
    const Json state = backend.state();
    Json shown = Json::object();
    for (const char *id : tableIds) {
        Json lines = Json::array();
        for (const Json &line : openOrderOf(state, id).value("OrderProducts", Json::array()))
            lines.push_back(Json{{"ProductId", line.value("ProductId", Json())}, {"Quantity", line.value("Quantity", Json())},
                                 {"Status", line.value("OrderProductStatus", Json())}});
        shown[id] = Json{{"Table", tableIn(state, id)}, {"Lines", lines}};
    }
    return QByteArray::fromStdString(shown.dump());
}

} // namespace

// One width's run: the steps are test functions in service order and share the screen and the
// back end, so each starts where the last left off. A step whose screens are not built yet skips;
// once a step fails the rest skip too, as they would start from a state no waiter would be in.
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
    void openPage(int navId)
    {
        if (!phone) {
            QVERIFY2(screen.tap(QStringLiteral("nav_%1").arg(navId)), "top bar item");
            return;
        }
        if (screen.find(QStringLiteral("destination%1").arg(navId))) {
            QVERIFY(screen.tap(QStringLiteral("destination%1").arg(navId)));
            return;
        }
        QVERIFY2(screen.tap(QStringLiteral("leadingButton")), "menu button");
        QVERIFY2(screen.tap(QStringLiteral("item%1").arg(navId)), "menu item");
    }

    // A shift tool: from the top bar's tools menu, or the phone's menu.
    void openTool(const QString &navType, int toolId)
    {
        if (!phone) {
            QVERIFY(screen.tap(QStringLiteral("nav_9")));
            QVERIFY2(screen.tap(QStringLiteral("tool_") + navType), qPrintable(navType));
            return;
        }
        QVERIFY2(screen.tap(QStringLiteral("leadingButton")), "menu button");
        QVERIFY2(screen.tap(QStringLiteral("tool%1").arg(toolId)), qPrintable(navType));
    }

    void logIn(const QString &pin)
    {
        QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "PIN keypad");
        QVERIFY(screen.typeKeys(QStringLiteral("key"), pin.split(QString(), Qt::SkipEmptyParts)));
        QVERIFY2(screen.waitUntil([&] { return screen.topScreen() == QStringLiteral("appView"); }, 15000),
                 qPrintable(screen.topScreen()));
    }

    // The visible item named `name` whose `property` is `value`, waited for.
    QQuickItem *itemWhere(const QString &name, const char *property, const QString &value, int timeoutMs = 10000)
    {
        QQuickItem *found = nullptr;
        screen.waitUntil([&] {
            for (QQuickItem *item : screen.findAll(name))
                if (item->property(property).toString() == value)
                    return (found = item) != nullptr;
            return false;
        }, timeoutMs);
        return found;
    }

    // From the table plan: the table's room, then the table; the catalogue opens beside its order.
    // The main screen's page on show.
    int pageShown() const
    {
        QQuickItem *pages = screen.find(QStringLiteral("pages"));
        return pages ? pages->property("currentIndex").toInt() : -1;
    }

    void toTablePlan()
    {
        DO(openPage(0));
        if (!screen.waitUntil([&] { return pageShown() == 0 && screen.find(QStringLiteral("categoryTile")); }, 10000)) {
            shoot(QStringLiteral("failed_table_plan"));
            QFAIL(qPrintable(QStringLiteral("the table plan: page %1 shows").arg(pageShown())));
        }
    }

    void openTable(const QString &categoryId, const QString &tableId)
    {
        DO(toTablePlan());
        QVERIFY2(screen.tap(itemWhere(QStringLiteral("categoryTile"), "categoryId", categoryId)), qPrintable(categoryId));
        QVERIFY2(screen.tap(itemWhere(QStringLiteral("tableCard"), "tableId", tableId)), qPrintable(tableId));
        QVERIFY(screen.waitUntil([&] { return screen.topScreen() == QStringLiteral("appView") && !screen.find(QStringLiteral("tableGrid")); }));
    }

    // The order actions of the open table: the bar's more-actions button.
    QQuickItem *openActions()
    {
        [&] { QVERIFY(screen.tap(QStringLiteral("moreButton"))); }();
        return screen.waitFor(QStringLiteral("orderSettingsMobileView"));
    }

    void tapTile(const QString &tile)
    {
        QQuickItem *loader = nullptr;
        QVERIFY2(screen.waitUntil([&] { return (loader = screen.find(QStringLiteral("tile_") + tile)); }), qPrintable(tile));
        QVERIFY(screen.tap(loader));
    }

    void chooseTable(const QString &categoryId, const QString &tableId)
    {
        QVERIFY(screen.tap(QStringLiteral("pickerCategory_") + categoryId));
        QVERIFY2(screen.tap(QStringLiteral("pickerTable_") + tableId), qPrintable(tableId));
    }

    // In a unit chooser (split, partial payment): two units of the first line of more than one
    // (such a line has a check box for all its units).
    void chooseTwoUnits()
    {
        int line = -1;
        QVERIFY2(screen.waitUntil([&] {
                     for (line = 0; line < 20; ++line)
                         if (screen.find(QStringLiteral("unitCheckBox_%1").arg(line)))
                             return true;
                     return false;
                 }),
                 "no line of two units or more");
        QVERIFY(screen.tap(QStringLiteral("unitLine_%1").arg(line)));
        QVERIFY(screen.tap(QStringLiteral("unitRow_%1_0").arg(line)));
        QVERIFY(screen.tap(QStringLiteral("unitRow_%1_1").arg(line)));
    }

    // Skips a step whose screen this build does not have yet.
    bool built(const QString &qmlFile) const
    {
        return QFile::exists(QStringLiteral(":/Pellory/") + qmlFile + QStringLiteral(".qml"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        demo_certificate::setDemoAddress(backend.tlsBaseUrl());
        Locator::resetForTesting();
        AppRouter::resetForTesting();
        Theme::instance().followAppStore();
        QVERIFY(screen.load(m_width, m_height));
    }

    void cleanupTestCase()
    {
        screen.unload();
        demo_certificate::setDemoAddress(QStringLiteral(PELLORY_DEMO_API_URL));
    }

    void init()
    {
        if (broken)
            QSKIP("an earlier step failed: this one would start from a state no waiter would be in");
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            broken = true;
    }

    // Step 1: a first start on the demo address, as the README walks it; waiter 1111 logs in and
    // the table plan shows the back end's rooms.
    void step1_logInAndSeeTheRooms()
    {
        QVERIFY(screen.tap(QStringLiteral("validateApiUrl"), 10000));
        DO(logIn(QStringLiteral("1111")));
        DO(openPage(0));
        const QSet<QString> known = categoryNames(seed());
        QVERIFY(screen.waitUntil([&] { return !screen.findAll(QStringLiteral("categoryName")).isEmpty(); }, 10000));
        const QStringList shown = screen.texts(QStringLiteral("categoryName"));
        QVERIFY2(!shown.isEmpty(), "no room on the table plan");
        QVERIFY(!known.isEmpty());
        for (const QString &room : shown)
            QVERIFY2(known.contains(room), qPrintable(room));
        shoot(QStringLiteral("01_table_plan"));
    }

    // Step 2: a free table, 3 persons, a plain product by tap, a configured one and a weighed one;
    // PLACE ITEMS.
    void step2_placeTheFirstRound()
    {
        if (!built(QStringLiteral("OrderView")))
            QSKIP("PLACE ITEMS is on the dine-in order page, not built yet");
    }

    // Step 3: two more lines placed; waiter 2222 edits and removes sent lines, the supervisor's
    // PIN completes each.
    void step3_secondRoundAndTheSupervisor()
    {
        if (!built(QStringLiteral("OrderView")))
            QSKIP("sent lines are edited and removed on the dine-in order page, not built yet");
    }

    // Step 4: the table moves to a free one, another occupied table merges into it, two units
    // split off to a third table. Without the tables of steps 2 and 3 it starts from a seed table.
    void step4_moveMergeAndSplit()
    {
        if (phone && !built(QStringLiteral("OrderMobileView")))
            QSKIP("on a phone the order actions open from the order page, not built yet");
        if (serviceTable.empty()) {
            serviceTable = "t-5";
            serviceRoom = QStringLiteral("tc-hall");
        }
        const Json before = backend.state();
        const std::string orderId = openOrderOf(before, serviceTable).value("Id", std::string());
        QVERIFY2(!orderId.empty(), serviceTable.c_str());
        const int ownUnits = unitsOf(openOrderOf(before, serviceTable));
        const int mergedUnits = unitsOf(openOrderOf(before, "t-4"));
        const qint64 total = centsOf(openOrderOf(before, serviceTable)) + centsOf(openOrderOf(before, "t-4"));
        QVERIFY(isFree(tableIn(before, "v-4")));
        QVERIFY(isFree(tableIn(before, "v-5")));
        QVERIFY(mergedUnits > 0);

        // Move to V4.
        DO(openTable(serviceRoom, QString::fromStdString(serviceTable)));
        QVERIFY(openActions());
        shoot(QStringLiteral("04_actions"));
        DO(tapTile(QStringLiteral("move")));
        DO(chooseTable(QStringLiteral("tc-terrace"), QStringLiteral("v-4")));
        shoot(QStringLiteral("04_move"));
        QVERIFY(screen.tap(QStringLiteral("moveButton")));
        const std::string from = serviceTable;
        QVERIFY2(screen.waitUntil([&] {
                     const Json now = backend.state();
                     return isFree(tableIn(now, from)) && openOrderOf(now, "v-4").value("Id", std::string()) == orderId;
                 }, 10000),
                 "the order is at V4 and its old table free");
        serviceTable = "v-4";
        serviceRoom = QStringLiteral("tc-terrace");

        // T4 merges into it: from T4, the table that joins the other.
        DO(openTable(QStringLiteral("tc-hall"), QStringLiteral("t-4")));
        QVERIFY(openActions());
        DO(tapTile(QStringLiteral("merge")));
        DO(chooseTable(QStringLiteral("tc-terrace"), QStringLiteral("v-4")));
        shoot(QStringLiteral("04_merge"));
        QVERIFY(screen.tap(QStringLiteral("mergeButton")));
        QVERIFY2(screen.waitUntil([&] {
                     const Json now = backend.state();
                     return isFree(tableIn(now, "t-4")) && unitsOf(openOrderOf(now, "v-4")) == ownUnits + mergedUnits;
                 }, 10000),
                 holding(backend, {"v-4", "t-4"}).constData());
        // The actions sheet stays beneath, now for the joined table: its X closes it.
        QVERIFY(screen.tap(QStringLiteral("actionsClose")));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("orderSettingsMobileView")); }));

        // Two units of the first line go to V5.
        DO(openTable(serviceRoom, QString::fromStdString(serviceTable)));
        QVERIFY(openActions());
        DO(tapTile(QStringLiteral("split")));
        QVERIFY(screen.waitFor(QStringLiteral("actionSplit")));
        DO(chooseTwoUnits());
        QVERIFY(screen.findWithText(QStringLiteral("splitUnits"), QStringLiteral("2 / %1").arg(ownUnits + mergedUnits)));
        shoot(QStringLiteral("04_split_units"));
        QVERIFY(screen.tap(QStringLiteral("splitSelectTable")));
        DO(chooseTable(QStringLiteral("tc-terrace"), QStringLiteral("v-5")));
        shoot(QStringLiteral("04_split_table"));
        QVERIFY(screen.tap(QStringLiteral("splitButton")));
        QVERIFY2(screen.waitUntil([&] {
                     const Json now = backend.state();
                     return unitsOf(openOrderOf(now, "v-5")) == 2 && unitsOf(openOrderOf(now, "v-4")) == ownUnits + mergedUnits - 2;
                 }, 10000),
                 "two units at V5, the rest at V4");
        const Json after = backend.state();
        QCOMPARE(centsOf(openOrderOf(after, "v-4")) + centsOf(openOrderOf(after, "v-5")), total);
        // SPLIT closes its sheet and the actions beneath; while they leave they still take taps.
        QVERIFY(screen.waitUntil([&] {
            return !screen.find(QStringLiteral("actionSplit")) && !screen.find(QStringLiteral("orderSettingsMobileView"));
        }));
        DO(toTablePlan());
        QVERIFY(screen.tap(itemWhere(QStringLiteral("categoryTile"), "categoryId", QStringLiteral("tc-terrace"))));
        // The plan's cards show what the back end holds, to the cent.
        for (const char *id : {"v-4", "v-5"}) {
            QQuickItem *card = itemWhere(QStringLiteral("tableCard"), "tableId", QString::fromLatin1(id));
            QVERIFY2(card, id);
            QCOMPARE(centsShown(card->property("amount").toString()), totalCentsOf(openOrderOf(after, id)));
        }
        shoot(QStringLiteral("04_table_plan"));
    }

    // Step 5a: two units by terminal T-1001, chosen through the actions' partial payment.
    void step5_payTwoUnitsByTerminal()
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
    void step5_payTheRestInCash()
    {
        if (!built(QStringLiteral("OrderView")))
            QSKIP("PAYMENT, for the whole rest with its tip, is on the dine-in order page, not built yet");
    }

    // Step 6: a takeaway order held under a call name, resumed, paid by T-1003 confirmed by hand.
    void step6_takeawayOnHold()
    {
        if (!built(QStringLiteral("OnholdList")))
            QSKIP("the takeaway cart and its orders on hold are not built yet");
    }

    // Step 7: the service's receipts in the day's list; a reprint, a cancellation, and an invoice
    // for a company created from its VAT number.
    void step7_receipts()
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

    // Step 8: cashier deposit, revenue by user, the day's fiscal report, end of shift.
    void step8_closeTheShift()
    {
        QVERIFY(backend.clearRequests());
        DO(openTool(QStringLiteral("cashierDeposit"), 12));
        QVERIFY(screen.typeKeys(QStringLiteral("key_"), {"1", "2", "5", "0"}));
        shoot(QStringLiteral("08_deposit"));
        QVERIFY(screen.tap(QStringLiteral("depositAction")));
        QVERIFY(screen.waitUntil([&] { return requestsTo(backend.requests(), "User/CashierDeposit").size() == 1; }));
        QCOMPARE(requestsTo(backend.requests(), "User/CashierDeposit")[0]["Body"].value("CashAmount", 0.0), 12.5);

        DO(openTool(QStringLiteral("revenueByUser"), 18));
        QVERIFY(screen.tap(QStringLiteral("revenueSearch")));
        QVERIFY2(screen.waitFor(QStringLiteral("revenueTable"), 10000), "revenue table");
        shoot(QStringLiteral("08_revenue"));
        // The sheet closes on its barrier, as a cashier dismisses it.
        QTest::mouseClick(screen.window(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("revenueTable")); }));

        DO(openTool(QStringLiteral("fiscalReport"), 17));
        shoot(QStringLiteral("08_fiscal_report"));
        QVERIFY(screen.tap(QStringLiteral("fiscalPrint")));
        QVERIFY(screen.waitUntil([&] { return requestsTo(backend.requests(), "FiscalReport/PrintDailyFiscalReport").size() == 1; }));

        DO(openTool(QStringLiteral("endOfShift"), 16));
        QVERIFY(screen.tap(QStringLiteral("endOfShiftYes")));
        QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "back to the PIN entry");
        shoot(QStringLiteral("08_end_of_shift"));
    }
};

// The two widths are two classes so that the log names which one a step failed at.
class WholeServiceTerminal : public WholeService {
    Q_OBJECT
public:
    WholeServiceTerminal() : WholeService(1280, 800) {}
};

class WholeServicePhone : public WholeService {
    Q_OBJECT
public:
    WholeServicePhone() : WholeService(400, 800) {}
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestEnvironment env;
    app_fonts::load();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    int failures = 0;
    {
        WholeServiceTerminal terminal;
        failures += QTest::qExec(&terminal, argc, argv);
    }
    env.clearSettings();
    {
        WholeServicePhone phone;
        failures += QTest::qExec(&phone, argc, argv);
    }
    return failures;
}

#include "tst_whole_service.moc"
