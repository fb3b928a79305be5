// The rules behind the order actions sheet and its sheets: which tiles show, choosing units of
// sent lines, the table picker, the split's two steps with their refusal, and what the partial
// payment hands over.
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_action_tiles_state.h"
#include "features/order_settings/viewmodel/split_sheet_state.h"
#include "features/order_settings/viewmodel/table_picker_model.h"
#include "features/order_settings/viewmodel/unit_selection_model.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Builds an order line that is sent unless told otherwise. Without a product id it takes "p-" plus
// its own id, so line("a", 2) refers to p-a, and a catalogue has to hold that very id before the
// line gets a real name.
OrderProductModel line(const QString &id, int quantity, int status = order_product_status::sent, const QString &productId = {})
{
    OrderProductModel line;
    line.id = id;
    line.quantity = quantity;
    line.orderProductStatus = status;
    line.productId = productId.isEmpty() ? QStringLiteral("p-") + id : productId;
    return line;
}

// The flag is optional so that a test can build three kinds of payment: partial, full, and one
// that carries no mark at all.
PaymentHistoryModel payment(std::optional<bool> partial)
{
    PaymentHistoryModel entry;
    entry.isPartialPayment = partial;
    return entry;
}

TextList named(const QString &name)
{
    TextModel text;
    text.text = name;
    return {text};
}

// Builds a table whose name is its id in upper case, so t-2 is shown as T-2 and a test can tell
// whether it was handed the id or the name.
TableModel table(const QString &id, bool free, std::optional<std::vector<OrderProductModel>> lines = std::nullopt)
{
    TableModel t;
    t.id = id;
    t.text = named(id.toUpper());
    t.tableStatus = free ? TableModel::freeStatus : 2;
    // Without lines the table has no order at all. An empty vector is a different case: the order
    // exists and lists nothing, which is what the "0 of 0" row of splitSteps needs.
    if (lines) {
        OrderModel order;
        order.id = QStringLiteral("o-") + id;
        order.orderProducts = *lines;
        t.dineInOrder = order;
    }
    return t;
}

// The category's name is its id unchanged, which is why a target in this file reads "hall - T-2",
// with only the table part in upper case.
TableCategoryModel category(const QString &id, std::vector<TableModel> tables)
{
    TableCategoryModel c;
    c.id = id;
    c.text = named(id);
    c.tables = std::move(tables);
    return c;
}

AppSettingsModel partialSetting(std::optional<bool> on)
{
    AppSettingsModel settings;
    settings.enablePartialPayment = on;
    return settings;
}

// Keeps the order of the selection instead of sorting it, because the tests also check in which
// order the units were chosen.
QStringList ids(const std::vector<SelectedModel> &selected)
{
    QStringList rows;
    for (const auto &entry : selected)
        rows.append(entry.rowId);
    return rows;
}

// Reads a row the way a view does, through index() and data(), so the tests see what the sheet
// would be given and not the picker's inner state.
QVariant role(const QAbstractItemModel &model, int row, int role) { return model.data(model.index(row, 0), role); }

} // namespace

// The stores are shared through the locator, and a test sets them up by writing the selected
// table. Qt Test calls initTestCase() once, and init() before each test function and each data
// row, so a row does not start with the table chosen by the row before it.
class TestOrderActions : public QObject {
    Q_OBJECT

    TestEnvironment env;

    // Looks the store up on each call, so no reference is carried across the reset in init().
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

    // The table store holding `t` as the selected table.
    void select(const TableModel &t)
    {
        // The id and the data are two separate writes, so whatever listens to the store may be
        // told twice for one select(). The tests that count signals after it still expect exactly
        // one.
        tables().write_selectedTable(t.id);
        tables().write_selectedTableData(t);
    }

private slots:
    // The tests compare shown texts such as "Unknown product" and the MOVE refusal word for word,
    // so the English texts have to be loaded before any of them runs.
    void initTestCase() { Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt}); }
    void init() { StoreRegistry::resetForTesting(); }

    void tilesFollowTheTable_data()
    {
        QTest::addColumn<std::optional<TableModel>>("table");
        QTest::addColumn<QStringList>("tiles");
        // The tiles offered even with no table selected. The lists are compared whole, so the
        // order of the tiles is checked as well as their presence.
        const QStringList always{"orderAnalysis", "orderType", "persons", "linkCustomer", "createCustomer"};
        QTest::newRow("no table") << std::optional<TableModel>() << always;
        // A free table adds one tile, tableName, and it belongs between persons and linkCustomer,
        // not at the end.
        QTest::newRow("free table") << std::optional(table("v-3", true))
                                    << QStringList{"orderAnalysis", "orderType", "persons", "tableName", "linkCustomer", "createCustomer"};
        // One sent unit is enough for the full set of thirteen tiles. The tiles that act on an
        // order, such as move, split, merge and deleteOrder, come only with this row.
        QTest::newRow("open order") << std::optional(table("t-1", false, std::vector{line("a", 1)}))
                                    << QStringList{"orderAnalysis", "orderType",   "partialPayment", "persons", "comments",
                                                   "tableName",     "linkCustomer", "createCustomer", "receiptLanguage",
                                                   "move",          "split",        "merge",          "deleteOrder"};
    }

    void tilesFollowTheTable()
    {
        // The fetched variable hides the table() helper inside this function. Its type must be the
        // one given to addColumn, or QFETCH fails when the test runs.
        QFETCH(std::optional<TableModel>, table);
        QFETCH(QStringList, tiles);
        // The setting stays on here, so the partialPayment tile depends on the table alone;
        // partialPaymentRule() varies the setting.
        QCOMPARE(order_action_tiles::visibleTiles(table, partialSetting(true)), tiles);
    }

    void partialPaymentRule_data()
    {
        QTest::addColumn<std::vector<OrderProductModel>>("lines");
        QTest::addColumn<std::optional<std::vector<PaymentHistoryModel>>>("payments");
        QTest::addColumn<std::optional<bool>>("setting");
        QTest::addColumn<bool>("offered");
        // One line is sent and the other already paid, so a single sent line is enough and the
        // paid one does not stand in the way.
        const std::vector sent{line("a", 2), line("b", 1, order_product_status::paid)};
        const std::optional<std::vector<PaymentHistoryModel>> none;
        QTest::newRow("sent line, no payment") << sent << none << std::optional(true) << true;
        // Neither a new line nor a paid one can be paid in part, so with no sent line the tile is
        // not offered even though the setting is on.
        QTest::newRow("only new and paid lines")
            << std::vector{line("a", 1, order_product_status::newLine), line("b", 1, order_product_status::paid)} << none
            << std::optional(true) << false;
        QTest::newRow("one partial payment") << sent << std::optional(std::vector{payment(true)}) << std::optional(true) << true;
        // One full payment is enough to end the offer, even beside a partial one: the history here
        // is partial, then full.
        QTest::newRow("a full payment") << sent << std::optional(std::vector{payment(true), payment(false)}) << std::optional(true)
                                        << false;
        QTest::newRow("an unmarked payment counts as full") << sent << std::optional(std::vector{payment(std::nullopt)})
                                                            << std::optional(true) << false;
        QTest::newRow("setting off") << sent << none << std::optional(false) << false;
        // A setting that was never given counts as off, just like an explicit false in the row
        // above.
        QTest::newRow("setting absent") << sent << none << std::optional<bool>() << false;
    }

    void partialPaymentRule()
    {
        QFETCH(std::vector<OrderProductModel>, lines);
        QFETCH(std::optional<std::vector<PaymentHistoryModel>>, payments);
        QFETCH(std::optional<bool>, setting);
        QFETCH(bool, offered);
        // Passing the lines gives the table an order, which the next statement needs: it
        // dereferences dineInOrder without a check.
        TableModel t = table("t-1", false, lines);
        t.dineInOrder->paymentTypeHistories = payments;
        QCOMPARE(order_action_tiles::partialPaymentOffered(t, partialSetting(setting)), offered);
        // The rule and the list of tiles must agree in every row, so a change to one that leaves
        // the other behind fails here.
        QCOMPARE(order_action_tiles::visibleTiles(t, partialSetting(setting)).contains("partialPayment"), offered);
        // An order whose lines were never listed offers nothing to pay.
        t.dineInOrder->orderProducts.reset();
        // This runs in every row, also in those that were offered a moment ago, so absent lines
        // must win over a matching setting and history.
        QVERIFY(!order_action_tiles::partialPaymentOffered(t, partialSetting(setting)));
    }

    void gridColumnsByWidth()
    {
        QCOMPARE(order_action_tiles::columns(400), 3);
        // The step lies exactly at 850: a width of 849 still gives three columns and 850 gives
        // five. There is no width with four among those checked.
        QCOMPARE(order_action_tiles::columns(849), 3);
        QCOMPARE(order_action_tiles::columns(850), 5);
        QCOMPARE(order_action_tiles::columns(1280), 5);
    }

    // The set of tiles is announced only when it changes, so a reload of the same table keeps
    // the tiles (and what their dialogs remember).
    void tilesChangeOnlyWithTheirSet()
    {
        // The sheet and the spy exist before the table is selected, so the step from no table to
        // an open order is counted as the first change.
        OrderActionTiles sheet;
        QSignalSpy tilesChanged(&sheet, &OrderActionTiles::tilesChanged);
        TableModel t = table("t-1", false, std::vector{line("a", 1)});
        select(t);
        QCOMPARE(tilesChanged.count(), 1);
        // The number of guests alters the table's data but not which tiles show. The count must
        // stay at 1 while persons() already gives 4, so the value reaches the sheet without the
        // tiles being announced again.
        t.numberOfPersons = 4;
        tables().write_selectedTableData(t);
        QCOMPARE(tilesChanged.count(), 1);
        QCOMPARE(sheet.persons(), 4);
        // Dropping the table's data takes the order tiles away, which is the second change of the
        // set, and persons() falls back to 0 instead of keeping the 4.
        tables().write_selectedTableData(std::nullopt);
        QCOMPARE(tilesChanged.count(), 2);
        QCOMPARE(sheet.persons(), 0);
    }

    void unitToggles()
    {
        // Position 0: a single; position 2: three units; position 1: two units.
        UnitPicker picker;
        // The empty second argument is the catalogue. Rows, row ids and the first argument of
        // tapUnit() all count positions in this list from 0.
        picker.setLines({line("one", 1), line("two", 2), line("three", 3)}, {});

        picker.tapLine(0);
        // A line of one unit is chosen as a whole, and its row id is the bare position. A line of
        // more gets one id per unit, position then unit, such as "2-1".
        QCOMPARE(ids(picker.selected()), QStringList{"0"});
        // The prefix is chosen units over quantity and ends in a blank, ready to stand before the
        // name.
        QCOMPARE(role(picker, 0, UnitPicker::PrefixRole).toString(), QStringLiteral("1/1 "));
        QVERIFY(!role(picker, 0, UnitPicker::HasCheckBoxRole).toBool());
        picker.tapLine(0);
        QVERIFY(picker.selected().empty());
        QCOMPARE(role(picker, 0, UnitPicker::PrefixRole).toString(), QStringLiteral("0/1 "));

        // Units 0 and 2 of the line of three: 2/3, two thirds, an empty check box.
        picker.tapLine(2);
        // On a line of several units a tap opens the line and chooses nothing; only a line of one
        // unit is toggled by it.
        QCOMPARE(picker.expand(), std::optional(2));
        picker.tapUnit(2, 0);
        picker.tapUnit(2, 2);
        QCOMPARE(role(picker, 2, UnitPicker::PrefixRole).toString(), QStringLiteral("2/3 "));
        // QCOMPARE allows doubles a tiny relative difference, so the share need not match 2/3 to
        // the last bit.
        QCOMPARE(role(picker, 2, UnitPicker::ShareRole).toDouble(), 2.0 / 3.0);
        QVERIFY(!role(picker, 2, UnitPicker::AllChosenRole).toBool());
        // The check box clears a partly chosen line, then chooses all of it in unit order.
        picker.tapCheckBox(2);
        QVERIFY(picker.selected().empty());
        picker.tapCheckBox(2);
        QCOMPARE(ids(picker.selected()), (QStringList{"2-0", "2-1", "2-2"}));
        QCOMPARE(role(picker, 2, UnitPicker::PrefixRole).toString(), QStringLiteral("3/3 "));
        QVERIFY(role(picker, 2, UnitPicker::AllChosenRole).toBool());
        // One unit off again: the others keep their order; chosen again it goes to the end.
        picker.tapUnit(2, 1);
        QCOMPARE(ids(picker.selected()), (QStringList{"2-0", "2-2"}));
        QVERIFY(!role(picker, 2, UnitPicker::AllChosenRole).toBool());
        picker.tapUnit(2, 1);
        // The order is that of the choosing, not of the units. partialHandOver() relies on the
        // same order when the units are passed on.
        QCOMPARE(ids(picker.selected()), (QStringList{"2-0", "2-2", "2-1"}));

        // Opening another line closes the one opened; a second tap closes it.
        picker.tapLine(1);
        QCOMPARE(picker.expand(), std::optional(1));
        QVERIFY(role(picker, 1, UnitPicker::UnitsRole).toList().size() == 2);
        QVERIFY(role(picker, 2, UnitPicker::UnitsRole).toList().isEmpty());
        picker.tapLine(1);
        QCOMPARE(picker.expand(), std::nullopt);
        QCOMPARE(picker.selectedCount(), 3);
    }

    void linesThatCannotBeChosen()
    {
        // Two lines with nothing to choose for different reasons: one has an id but no units, the
        // other has two units but no id to send to the back end.
        OrderProductModel unsent = line("x", 2);
        unsent.id.reset();
        UnitPicker picker;
        picker.setLines({line("none", 0), unsent}, {});
        // The three taps cover the three ways to choose: the line, its check box and a single
        // unit. Each must be ignored without leaving anything in the selection.
        picker.tapLine(0);
        picker.tapCheckBox(1);
        picker.tapUnit(1, 0);
        QVERIFY(picker.selected().empty());
        QCOMPARE(role(picker, 0, UnitPicker::PrefixRole).toString(), QStringLiteral("0/0 "));
    }

    void productNames()
    {
        CatalogueProductModel salad;
        salad.id = QStringLiteral("p-salad");
        salad.text = named(QStringLiteral("Greek salad"));
        UnitPicker picker;
        // The catalogue may hold empty entries. Line b refers to p-b by the helper's default, and
        // no entry here has that id.
        picker.setLines({line("a", 2, order_product_status::sent, QStringLiteral("p-salad")), line("b", 1)}, {salad, std::nullopt});
        QCOMPARE(role(picker, 0, UnitPicker::NameRole).toString(), QStringLiteral("Greek salad"));
        // A product the catalogue does not hold still has a name to show.
        QCOMPARE(role(picker, 1, UnitPicker::NameRole).toString(), QStringLiteral("Unknown product"));
        QVERIFY(!role(picker, 1, UnitPicker::ProductRole).isValid());
        // The line has to be opened first, since a closed one lists no units.
        picker.tapLine(0);
        const QVariantList units = role(picker, 0, UnitPicker::UnitsRole).toList();
        // Units count from 0 in the model but from 1 on screen, so the unit at index 1 is labelled
        // 2.
        QCOMPARE(units.value(1).toMap().value("label").toString(), QStringLiteral("2 - Greek salad"));
    }

    // The sent lines of the selected table, taken once; the count of sent units follows the store.
    void sentLinesAndTheirCount()
    {
        // Only a and b are sent, so two rows remain with 3 + 2 = 5 units. The new line's two units
        // and the paid one must not be counted.
        select(table("t-1", false, std::vector{line("a", 3), line("new", 2, order_product_status::newLine),
                                                 line("paid", 1, order_product_status::paid), line("b", 2)}));
        UnitPicker picker;
        picker.takeSentLines();
        QCOMPARE(picker.rowCount(), 2);
        QCOMPARE(picker.totalProducts(), 5);
        QSignalSpy totalChanged(&picker, &UnitPicker::totalProductsChanged);
        // Line b vanishes from the store: the total drops from 5 to 3 and is announced once,
        // although select() writes twice. The rows stay at two because they were copied when the
        // lines were taken.
        select(table("t-1", false, std::vector{line("a", 3)}));
        QCOMPARE(totalChanged.count(), 1);
        QCOMPARE(picker.totalProducts(), 3);
        QCOMPARE(picker.rowCount(), 2);
    }

    void partialHandOver()
    {
        UnitPicker picker;
        picker.setLines({line("a", 3), line("b", 1)}, {});
        picker.tapLine(0);
        picker.tapUnit(0, 1);
        // Line b has one unit, so this tap chooses it. It falls between the two units of line a,
        // which gives the order a, b, a.
        picker.tapLine(1);
        picker.tapUnit(0, 2);
        // Every chosen unit is handed over as its own entry of quantity 1. The two units of a are
        // not joined into one entry of 2.
        const QVariantMap a{{"orderProductId", "a"}, {"quantity", 1}};
        const QVariantMap b{{"orderProductId", "b"}, {"quantity", 1}};
        QCOMPARE(picker.partialUnits(), (QVariantList{a, b, a}));
        // An id is repeated once per chosen unit, in the same order as the units above.
        QCOMPARE(picker.lineIds(), (QStringList{"a", "b", "a"}));
    }

    void pickerCountsAndOpening_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("fullRoomOpens");
        // A move needs a free table; merge and split join tables in use, a full room's too.
        QTest::newRow("move") << "move" << false;
        QTest::newRow("merge") << "merge" << true;
        QTest::newRow("split") << "split" << true;
    }

    void pickerCountsAndOpening()
    {
        QFETCH(QString, variant);
        QFETCH(bool, fullRoomOpens);
        TablePicker picker;
        picker.setVariantName(variant);
        // The current table t-2 is free by its status, but it is never a table to go to.
        picker.setTables({category("hall", {table("t-1", false), table("t-2", true), table("t-3", true)}),
                          category("busy", {table("b-1", false), table("b-2", false)}),
                          category("alone", {table("t-2", true)})},
                         QStringLiteral("t-2"), table("t-2", true), QStringLiteral("hall"));
        // One free table out of three: t-1 is in use and t-2 is the current one, which leaves t-3.
        // The current table still counts in the total.
        QCOMPARE(role(picker, 0, TablePicker::CountRole).toString(), QStringLiteral("1/3"));
        QCOMPARE(role(picker, 1, TablePicker::CountRole).toString(), QStringLiteral("0/2"));
        QVERIFY(role(picker, 1, TablePicker::FullRole).toBool());
        picker.tapCategory(QStringLiteral("busy"));
        // With move the tap on a full room is ignored, so nothing is open. The counts and the full
        // mark above are the same for all three variants; only the opening differs.
        QCOMPARE(picker.openedCategoryId(), fullRoomOpens ? QStringLiteral("busy") : QString());
        // A room holding only the current table offers nothing to choose.
        picker.tapCategory(QStringLiteral("alone"));
        // The ignored tap also leaves the opened category alone: with merge and split "busy" stays
        // open, it is not closed by trying another room.
        QCOMPARE(picker.openedCategoryId(), fullRoomOpens ? QStringLiteral("busy") : QString());
        picker.tapCategory(QStringLiteral("hall"));
        QVERIFY(role(picker, 0, TablePicker::OpenedRole).toBool());
        // Free and in use as the table plan tells them, with what a table in use owes.
        const QVariantList tiles = role(picker, 0, TablePicker::TablesRole).toList();
        const QVariantMap last = tiles.last().toMap();
        QCOMPARE(last.value("tableId").toString(), QStringLiteral("t-3"));
        QVERIFY(last.value("isFree").toBool());
        // A table without an order owes nothing, and that is an empty text, not a zero amount.
        QCOMPARE(last.value("amount").toString(), QString());
        // Move lists free tables only, so its first tile is a free one as well. With merge and
        // split the first tile is t-1, which is in use.
        if (variant != u"move") {
            QVERIFY(!tiles.first().toMap().value("isFree").toBool());
        }
        picker.tapCategory(QStringLiteral("hall"));
        QVERIFY(!role(picker, 0, TablePicker::OpenedRole).toBool());
    }

    void pickerTilesByVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("tiles");
        // Both t-1 and t-2 are in use, so one tile is left for move. Merge and split show even the
        // current table t-2, in the order of the category.
        QTest::newRow("move: free tables") << "move" << QStringList{"t-3"};
        QTest::newRow("merge: every table") << "merge" << QStringList{"t-1", "t-2", "t-3"};
        QTest::newRow("split: every table") << "split" << QStringList{"t-1", "t-2", "t-3"};
    }

    void pickerTilesByVariant()
    {
        QFETCH(QString, variant);
        QFETCH(QStringList, tiles);
        TablePicker picker;
        picker.setVariantName(variant);
        picker.setTables({category("hall", {table("t-1", false), table("t-2", false), table("t-3", true)})}, QStringLiteral("t-2"),
                         table("t-2", false), QStringLiteral("hall"));
        picker.tapCategory(QStringLiteral("hall"));
        QStringList shown;
        for (const QVariant &tile : role(picker, 0, TablePicker::TablesRole).toList())
            shown.append(tile.toMap().value("tableId").toString());
        QCOMPARE(shown, tiles);
        // The current table is never a target, so merge and split never join a table with itself.
        picker.tapTable(QStringLiteral("t-2"));
        // Under merge and split the tile is on show and its tap is refused; under move it is not
        // shown, and a tap with its id is refused all the same.
        QVERIFY(!picker.hasTarget());
    }

    void pickerTarget()
    {
        TablePicker picker;
        picker.setVariant(table_picker::Variant::Merge);
        picker.setTables({category("hall", {table("t-1", false), table("t-2", false), table("t-3", true)}),
                          category("terrace", {table("v-1", false), table("v-2", true)})},
                         QStringLiteral("t-1"), table("t-1", false), QStringLiteral("hall"));
        picker.tapCategory(QStringLiteral("hall"));
        picker.tapTable(QStringLiteral("t-2"));
        // The table t-2 is in use and still accepted, since this picker is set to merge.
        QCOMPARE(picker.targetId(), QStringLiteral("t-2"));
        QCOMPARE(picker.targetText(), QStringLiteral("hall - T-2"));
        // Closing the category keeps the target; a tile of another category replaces it.
        picker.tapCategory(QStringLiteral("hall"));
        QVERIFY(picker.hasTarget());
        picker.tapCategory(QStringLiteral("terrace"));
        picker.tapTable(QStringLiteral("v-1"));
        QCOMPARE(picker.targetText(), QStringLiteral("terrace - V-1"));
        // The target tapped again is no target.
        picker.tapTable(QStringLiteral("v-1"));
        // There is at most one target, so tapping it again leaves none, and the text empties with
        // it.
        QVERIFY(!picker.hasTarget());
        QCOMPARE(picker.targetText(), QString());
    }

    void pickerTileSizes()
    {
        using table_picker::Variant;
        // A phone: a quarter of the screen at 4:3.
        const QSizeF phone = table_picker::tileSize(Variant::Move, 400, 400);
        // Three gaps of 5 lie between four tiles: (400 - 15) / 4 = 96.25 wide, and at 4:3 that is
        // 72.1875 high.
        QCOMPARE(phone.width(), (400 - 3 * 5) / 4.0);
        QCOMPARE(phone.height(), phone.width() * 3 / 4);
        // Wide: a fifth of the screen at most for move, 200 at most for merge and split.
        const QSizeF move = table_picker::tileSize(Variant::Move, 896, 1280);
        // A fifth of 1280 is 256, the upper limit; the lower one makes sure the tiles still fill
        // the width of 896 instead of shrinking.
        QVERIFY(move.width() <= 256 && move.width() > 200);
        QCOMPARE(move.height(), move.width() / 1.375);
        const QSizeF merge = table_picker::tileSize(Variant::Merge, 896, 1280);
        QVERIFY(merge.width() <= 200 && merge.width() > 150);
        QCOMPARE(merge.height(), merge.width() / 1.5);
    }

    // The step is refused when the chosen units equal the sent ones. That includes 0 of 0, whereas
    // 0 of 7 passes.
    void splitSteps_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("passes");
        QTest::newRow("7 of 7 is a move") << 7 << 7 << false;
        QTest::newRow("6 of 7") << 6 << 7 << true;
        QTest::newRow("none of 7") << 0 << 7 << true;
        QTest::newRow("0 of 0") << 0 << 0 << false;
    }

    void splitSteps()
    {
        QFETCH(int, chosen);
        QFETCH(int, sent);
        QFETCH(bool, passes);
        TestClock clock;
        // Seven units: lines of 4 and 3.
        std::vector<OrderProductModel> lines;
        // With nothing sent the vector stays empty, so the table has an order with no lines.
        if (sent > 0)
            lines = {line("a", 4), line("b", 3)};
        select(table("t-1", false, lines));
        SplitSheetState split;
        split.open();
        for (int unit = 0; unit < chosen; ++unit)
            split.units()->tapUnit(unit < 4 ? 0 : 1, unit < 4 ? unit : unit - 4);
        QCOMPARE(split.units()->selectedCount(), chosen);
        split.selectTable();
        QCOMPARE(split.step(), passes ? SplitSheetState::selectTableStep : SplitSheetState::selectProductsStep);
        QCOMPARE(split.error().isEmpty(), passes);
        if (passes) {
            // No units: neither BACK nor SPLIT, only the X leaves.
            QCOMPARE(split.showBack(), chosen > 0);
            // No table has been picked yet, so SPLIT stays hidden even when units are chosen.
            QVERIFY(!split.showSplit());
            return;
        }
        QCOMPARE(split.error(), QStringLiteral("Use MOVE to transfer all products"));
        // The refusal lasts three seconds: it still shows at 2999 ms and is gone at exactly 3000
        // ms.
        clock.advance(2999ms);
        QVERIFY(!split.error().isEmpty());
        clock.advance(1ms);
        QVERIFY(split.error().isEmpty());
    }

    void aSecondRefusalShowsForThreeSecondsFromThen()
    {
        TestClock clock;
        select(table("t-1", false, std::vector{line("a", 1)}));
        SplitSheetState split;
        split.open();
        split.units()->tapLine(0);
        split.selectTable();
        clock.advance(2000ms);
        split.selectTable();
        clock.advance(2000ms);
        // By now 4000 ms have passed since the first refusal and 2000 ms since the second. The
        // wait of the first ran out at 3000 ms and must not have cleared the text; it goes at 5000
        // ms.
        QVERIFY(!split.error().isEmpty());
        clock.advance(1000ms);
        QVERIFY(split.error().isEmpty());
        // Refused, then one unit fewer passes: the refusal goes with it.
        split.selectTable();
        // The second tap takes the only unit off again, so the choice is 0 of 1 and the step
        // passes. The clock has not moved, so the text was cleared by passing and not by time.
        split.units()->tapLine(0);
        split.selectTable();
        QCOMPARE(split.step(), SplitSheetState::selectTableStep);
        QVERIFY(split.error().isEmpty());
    }

    // Closing the sheet while the refusal shows: its wait finds nothing to clear.
    void closingDuringTheRefusal()
    {
        TestClock clock;
        select(table("t-1", false, std::vector{line("a", 1)}));
        // Held by pointer so that the sheet can be destroyed in mid-test, while the clock lives on
        // and its wait is still pending. A wait that touched the sheet afterwards would reach a
        // destroyed object.
        auto split = std::make_unique<SplitSheetState>();
        split->open();
        split->units()->tapLine(0);
        split->selectTable();
        QCOMPARE(clock.pendingWaits(), 1);
        split.reset();
        clock.advance(3000ms);
        QCOMPARE(clock.pendingWaits(), 0);
    }

    void backDropsTheChoice()
    {
        select(table("t-1", false, std::vector{line("a", 2), line("b", 1)}));
        // The split's table picker gets its rooms from the store, so they are written before the
        // sheet is opened.
        tables().write_tableCategories({category("hall", {table("t-1", false), table("t-2", true)})});
        SplitSheetState split;
        split.open();
        // One of three units is chosen, so selectTable() passes and the tables can be tapped.
        split.units()->tapLine(1);
        split.selectTable();
        split.tables()->tapCategory(QStringLiteral("hall"));
        split.tables()->tapTable(QStringLiteral("t-2"));
        QVERIFY(split.showBack() && split.showSplit());
        // Going back undoes both halves of the choice, the units and the target, so a new choice
        // starts from nothing.
        split.back();
        QCOMPARE(split.step(), SplitSheetState::selectProductsStep);
        QCOMPARE(split.units()->selectedCount(), 0);
        QVERIFY(!split.tables()->hasTarget());
        // The opened category stays as it was.
        QCOMPARE(split.tables()->openedCategoryId(), QStringLiteral("hall"));
        // Without units and a target SPLIT sends nothing.
        QVERIFY(!split.split());
    }
};

// The class is declared in a .cpp with Q_OBJECT, so the moc output has to be included here, after
// the class is complete.
QTEST_MAIN(TestOrderActions)
#include "tst_order_actions.moc"
