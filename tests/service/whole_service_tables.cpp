// Steps 1 and 4: the table plan, and the tables' move, merge and split.
#include "whole_service.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace held;

// Step 1: a first start on the demo address, as the README walks it; waiter 1111 logs in and
// the table plan shows the back end's rooms.
void WholeService::step1_logInAndSeeTheRooms()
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

// Step 4: the table moves to a free one, another occupied table merges into it, two units
// split off to a third table. Without the tables of steps 2 and 3 it starts from a seed table.
void WholeService::step4_moveMergeAndSplit()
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
    // MOVE closes its sheet and the actions beneath; while they leave they still take taps
    // (on a phone they cover the bottom bar).
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("orderSettingsMobileView")); }));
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
    // MERGE closes the merge sheet, on a phone too.
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("actionMerge")); }));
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
    // On a phone the room's tables fill the screen: back to the rooms, where the app bar's
    // leading button opens the menu again.
    if (phone) {
        QVERIFY(screen.tap(QStringLiteral("leadingButton")));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("tableCard")); }));
    }
}
