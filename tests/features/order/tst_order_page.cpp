// The rules of the dine-in order page: the display orders and headings of its lines, the lines
// model that shows them without reordering the store's list, the actions bar, the footer sums,
// the facts of the information panel and top header, the customer panel's rows, and the
// ACTIONS sheet's DELETE under the right to remove sent lines (against the sample back end).
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/helpers/number_format.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/customer_panel_state.h"
#include "features/order/viewmodel/dine_in_order_facts_state.h"
#include "features/order/viewmodel/footer_amounts_state.h"
#include "features/order/viewmodel/order_line_grouping_rules.h"
#include "features/order/viewmodel/order_lines_model.h"
#include "features/order/viewmodel/order_page_rules.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// A line: cart id, state (below 0: none), time ("" none), course (below 0: none), tag.
struct L {
    const char *cartId;
    // 3 is the sent state, so a test that does not care about the state gets sent lines.
    int status = 3;
    // The texts are borrowed pointers. They need to live only until line() has copied them into
    // the JSON.
    const char *time = "";
    int course = -1;
    const char *tag = "";
};

OrderProductModel line(const L &l)
{
    // Product and quantity are the same for all lines, so a test can tell them apart only by cart
    // id and by the fields it sets.
    Json json{{"CartId", l.cartId}, {"ProductId", "p-1"}, {"Quantity", 1}};
    // Fields not asked for are left out of the JSON and not written as empty or zero, because the
    // display rules treat a missing state, time, course or tag as a case of its own.
    if (l.status >= 0)
        json["OrderProductStatus"] = l.status;
    if (*l.time)
        json["DTInitial"] = l.time;
    // The course number sits one level down, in the line's dine-in data. 0 would be written as a
    // real course; only a negative number means none.
    if (l.course >= 0)
        json["DineInOrderProductData"] = Json{{"PlateOrder", l.course}};
    if (*l.tag)
        json["TagText"] = l.tag;
    return *OrderProductModel::fromJson(json);
}

// Keeps the order given, which matters: equal keys are expected to stay in the list's own order.
std::vector<OrderProductModel> lines(std::initializer_list<L> list)
{
    std::vector<OrderProductModel> out;
    for (const L &l : list)
        out.push_back(line(l));
    return out;
}

// displayOrder gives positions in the list, not lines, so this turns them back into cart ids that
// a failed comparison can print. Each position must lie within the list and each line must have a
// cart id, as neither is checked.
QStringList shownIds(const std::vector<OrderProductModel> &all, const std::vector<std::uint32_t> &positions)
{
    QStringList ids;
    for (auto p : positions)
        ids.append(*all[p].cartId);
    return ids;
}

// Carries both names of a course. Language 1 and 2 are the numbers that match the ids "1" and "2"
// handed to useLanguage for English and Greek.
PlateOrdersModel course(int value, const QString &en, const QString &el)
{
    return *PlateOrdersModel::fromJson(Json{{"Value", value},
                                            {"Text", Json::array({Json{{"Language", 1}, {"Text", en.toStdString()}},
                                                                  Json{{"Language", 2}, {"Text", el.toStdString()}}})}});
}

// The language lives in two places: the loaded texts, chosen by code, and the app store's default
// language, whose id matches the Language number of the branch's texts. Set both together, or
// fixed labels and course names could end up in different languages.
void useLanguage(const QString &code, const QString &id)
{
    Lang::load(LangLocale{code, std::nullopt, std::nullopt});
    Locator::get<AppViewModel>().write_defaultLanguage(LanguageListModel{id, code, {}, {}});
}

TableModel table(const Json &json) { return *TableModel::fromJson(json); }

// Reads through index() and data() as a view would, so the result is the order on screen and not
// the order in the store.
QStringList rowIds(const OrderLinesModel &model)
{
    QStringList ids;
    for (int i = 0; i < model.rowCount(); ++i)
        ids.append(model.data(model.index(i), OrderLinesModel::CartIdRole).toString());
    return ids;
}

QStringList rowHeadings(const OrderLinesModel &model)
{
    QStringList headings;
    for (int i = 0; i < model.rowCount(); ++i)
        headings.append(model.data(model.index(i), OrderLinesModel::GroupTitleRole).toString());
    return headings;
}

} // namespace

class TestOrderPage : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // One back end serves the whole class. It is not started here: only deletingSentLines needs it
    // and starts it on first use, so the other tests run without a server process.
    SampleBackend backend;

    // The stores are asked for on each use and not kept as references, because init() resets the
    // registry before every test and data row.
    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

    // Waits until the stores and then the network are quiet, to be called after an action whose
    // follow-up work runs on the event loop. The check macros return from the function they stand
    // in, so a timeout here records a failure and leaves settle(), but the calling test goes on to
    // its next line.
    void settle()
    {
        // Keeps running the event loop while it waits; a plain check would see the flags before
        // the pending work had a chance to clear them.
        QTRY_VERIFY(!orders().loadingOrder() && !orders().isLoading() && !tables().isServiceRequestLoading());
        QVERIFY(store_driving::quiesceNetwork());
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The language
    // comes after the reset because it is written into the app store, which is among the stores
    // being reset.
    void init()
    {
        StoreRegistry::resetForTesting();
        useLanguage(QStringLiteral("en"), QStringLiteral("1"));
    }

    // ---- Display order ------------------------------------------------------------------------

    void displayOrder_data()
    {
        // Texts as the page passes them; groupingOf turns them into the enum, so the rows check
        // that mapping together with the order.
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<QStringList>("expected");
        // a..g: equal keys keep the store's order; missing fields go last.
        QTest::newRow("status") << "status" << QStringList{"b", "e", "a", "d", "g", "c", "f"};
        // c at 11:00 leads, then a and e at 10:05, then b and d at 10:01. f and g have no time,
        // and between those two the state decides: g has one, f has none and goes last.
        QTest::newRow("time, newest first, untimed by status") << "time" << QStringList{"c", "a", "e", "b", "d", "g", "f"};
        QTest::newRow("sorting is the time order") << "-" << QStringList{"c", "a", "e", "b", "d", "g", "f"};
        // Lowest course first: c is 1, a and e are 2, b and d are 3, f is 5, and g without a
        // course closes the list.
        QTest::newRow("course") << "plate" << QStringList{"c", "a", "e", "b", "d", "f", "g"};
        // Tags go in text order, AB before TB before Z. The untagged f and g come last, although
        // an empty text would sort first in a plain comparison.
        QTest::newRow("tag") << "tag" << QStringList{"b", "d", "a", "c", "e", "f", "g"};
        QTest::newRow("unknown reads as sorting") << "whatever" << QStringList{"c", "a", "e", "b", "d", "g", "f"};
    }

    void displayOrder()
    {
        QFETCH(QString, grouping);
        QFETCH(QStringList, expected);
        const auto all = lines({
            {"a", 3, "2025-03-13T10:05:00", 2, "TB"},
            {"b", 0, "2025-03-13T10:01:00", 3, "AB"},
            {"c", 5, "2025-03-13T11:00:00", 1, "TB"},
            {"d", 3, "2025-03-13T10:01:00", 3, "AB"},
            {"e", 0, "2025-03-13T10:05:00", 2, "Z"},
            {"f", -1, "", 5, ""},
            {"g", 3, "", -1, ""},
        });
        // Kept to show that sorting works on positions only. Other code relies on the store's own
        // order, so the list itself must come through unchanged.
        const auto before = all;
        QCOMPARE(shownIds(all, order_grouping::displayOrder(all, order_grouping::groupingOf(grouping))), expected);
        QCOMPARE(all, before);
    }

    // ---- Headings -----------------------------------------------------------------------------

    void statusHeadingsStandAboveTheFirstLineOfEachState()
    {
        // Given out of order, and with two lines in state 0, so that both the sorting and the
        // single heading for a group are put to the test.
        const auto all = lines({{"s3", 3}, {"s0", 0}, {"s2", 2}, {"s1", 1}, {"s4", 4}, {"s0b", 0}, {"s5", 5}});
        const auto order = order_grouping::displayOrder(all, order_grouping::Grouping::Status);
        QCOMPARE(shownIds(all, order), (QStringList{"s0", "s0b", "s1", "s2", "s3", "s4", "s5"}));
        const auto headings = order_grouping::headings(all, order, order_grouping::Grouping::Status, {});
        // A heading belongs to a change of state, not of wording: states 0 and 1 share the text
        // "TO BE SENT", yet each gets its own. The second line in state 0 gets an empty text, and
        // so do states 2 and 4, which have no heading.
        QCOMPARE(QStringList(headings.begin(), headings.end()), (QStringList{"TO BE SENT", "", "TO BE SENT", "", "SENT", "", "PAID"}));
    }

    void tagHeadingsOnlyForTagsLongerThanOneCharacter()
    {
        const auto all = lines({{"x", 3, "", -1, "Z"}, {"a", 3, "", -1, "vip"}, {"b", 3, "", -1, "vip"}, {"n", 3}});
        const auto order = order_grouping::displayOrder(all, order_grouping::Grouping::Tag);
        // "Z" comes before "vip" because capitals sort ahead of small letters; a comparison that
        // ignored case would put the two vip lines first.
        QCOMPARE(shownIds(all, order), (QStringList{"x", "a", "b", "n"}));
        const auto headings = order_grouping::headings(all, order, order_grouping::Grouping::Tag, {});
        // The line tagged "Z" stays without a heading because its tag is a single character. "vip"
        // stands above its first line only, and the untagged line has none.
        QCOMPARE(QStringList(headings.begin(), headings.end()), (QStringList{"", "vip", "", ""}));
    }

    void noHeadingsBySortingOrTime()
    {
        // The lines have states, courses and a long tag, and a named course is passed in below.
        // Each of the other groupings would find something to write here, so the empty headings
        // are due to the grouping alone.
        const auto all = lines({{"a", 0, "", 1, "vip"}, {"b", 3, "", 2, "vip"}});
        for (const auto grouping : {order_grouping::Grouping::Sorting, order_grouping::Grouping::Time}) {
            const auto headings = order_grouping::headings(all, order_grouping::displayOrder(all, grouping), grouping, {course(1, "First", "Πρώτα")});
            QCOMPARE(QStringList(headings.begin(), headings.end()), (QStringList{"", ""}));
        }
    }

    // Course headings in the UI language, upper-cased with the Greek accents taken off; a course
    // the branch does not name gets none.
    void courseHeadingsInTheUiLanguage()
    {
        InitialDataModel data;
        // Course 3 is listed before course 1, so the expected rows show that the course number
        // decides the order and not the branch's list. Course 7 is left unnamed on purpose.
        data.plateOrders = std::vector<PlateOrdersModel>{course(3, "Dessert", "Επιδόρπιο"), course(1, "Starters", "Ορεκτικά")};
        app().write_initialData(data);
        orders().write_orderProducts(lines({{"d", 3, "", 3}, {"s", 0, "", 1}, {"u", 3, "", 7}, {"s2", 3, "", 1}}));
        // The model is not handed any lines: it takes them from the order store and the course
        // names from the app store, so both are filled first.
        OrderLinesModel model;
        model.setGroupType(QStringLiteral("plate"));
        QCOMPARE(rowIds(model), (QStringList{"s", "s2", "d", "u"}));
        QCOMPARE(rowHeadings(model), (QStringList{"STARTERS", "", "DESSERT", ""}));
        // The model stays alive and its grouping is not set again: the headings have to follow a
        // language change by themselves.
        useLanguage(QStringLiteral("el"), QStringLiteral("2"));
        QCOMPARE(rowHeadings(model), (QStringList{"ΟΡΕΚΤΙΚΑ", "", "ΕΠΙΔΟΡΠΙΟ", ""}));
    }

    void sortChoicesOfferTagsOnlyWhenALineHasOne_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("byTag");
        // Two characters are enough, the same limit as for tag headings: sorting by tag is offered
        // where it could produce at least one heading.
        QTest::newRow("a two-character tag") << QStringList{"", "AB"} << "-" << true;
        QTest::newRow("one-character tags only") << QStringList{"A", "B", ""} << "-" << false;
        QTest::newRow("no lines") << QStringList{} << "plate" << false;
        // The choice stays on offer while it is the current one, even if no line has a long enough
        // tag any more. Otherwise the selected sorting would be missing from its own list.
        QTest::newRow("kept while chosen") << QStringList{"A"} << "tag" << true;
    }

    void sortChoicesOfferTagsOnlyWhenALineHasOne()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, chosen);
        QFETCH(bool, byTag);
        std::vector<OrderProductModel> all;
        // qPrintable's bytes live only until the end of the whole expression. That is long enough
        // here because line() copies them within it; keeping the L in a variable first would leave
        // its tag pointing at freed memory.
        for (const QString &tag : tags)
            all.push_back(line({"x", 3, "", -1, tag.isEmpty() ? "" : qPrintable(tag)}));
        QStringList expected{"-", "time", "plate"};
        // Tag takes its place before status and not at the end, so the list is built in steps.
        if (byTag)
            expected.append("tag");
        expected.append("status");
        QCOMPARE(order_grouping::sortChoices(all, chosen), expected);
    }

    // ---- The lines model ----------------------------------------------------------------------

    // A sort change updates rows in place; a new line is one inserted row where it shows, a
    // removed line one removed row; the store's list keeps its own order throughout.
    void theModelNeverReordersTheStoresList()
    {
        orders().write_orderProducts(lines({{"a", 3, "2025-03-13T10:00:00"}, {"b", 0, "2025-03-13T10:02:00"}, {"c", 5, "2025-03-13T10:01:00"}}));
        OrderLinesModel model;
        // Checks the model's own signals and indexes on every change that follows, and reports a
        // broken rule as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The order of a fresh model is newest first: b at 10:02, c at 10:01, a at 10:00.
        QCOMPARE(rowIds(model), (QStringList{"b", "c", "a"}));

        // The spies are set up after the first rows exist, so they count only the changes made
        // below.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setGroupType(QStringLiteral("status"));
        QCOMPARE(rowIds(model), (QStringList{"b", "a", "c"}));
        QCOMPARE(rowHeadings(model), (QStringList{"TO BE SENT", "SENT", "PAID"}));
        // Rows that merely change places are announced as changed data. A reset or a remove and
        // insert would show the same lines in the end, but make a view throw away its tiles.
        QCOMPARE(inserted.count() + removed.count() + reset.count(), 0);
        QVERIFY(changed.count() > 0);
        // Positions 0, 1, 2 are the store's own order, still a, b, c although the screen now shows
        // b, a, c.
        QCOMPARE(shownIds(orders().orderProducts(), {0, 1, 2}), (QStringList{"a", "b", "c"}));

        auto more = orders().orderProducts();
        more.push_back(line({"d", 3, "2025-03-13T10:03:00"}));
        orders().write_orderProducts(more);
        // d has the newest time but the grouping is by state, so it joins a in state 3, behind it
        // because equal keys keep the store's order. That puts it at row 2, before the paid c.
        QCOMPARE(rowIds(model), (QStringList{"b", "a", "d", "c"}));
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row. Both being 2 means
        // that exactly one row was added, at the place where it shows and not at the end.
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);

        more.erase(more.begin());  // "a"
        orders().write_orderProducts(more);
        QCOMPARE(rowIds(model), (QStringList{"b", "d", "c"}));
        QCOMPARE(removed.count(), 1);
        // "a" was first in the store's list but second on screen; the signal has to give the
        // screen row, 1.
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(reset.count(), 0);
    }

    void theModelTicksTheSelectedLinesAndOffersTheBarsAction()
    {
        orders().write_orderProducts(lines({{"a", 3}, {"b", 3}, {"c", 5}}));
        OrderLinesModel model;
        QCOMPARE(model.barAction(), QStringLiteral("payment"));
        // "gone" has no line, as can happen when a ticked line has left the order. It is neither
        // counted nor listed, so three ids give a count of 2.
        orders().write_selectedCartItems({QStringLiteral("c"), QStringLiteral("gone"), QStringLiteral("a")});
        QCOMPARE(model.selectedCount(), 2);
        QCOMPARE(model.selectedCartIds(), (QStringList{"c", "a"}));  // as shown: the paid line first
        auto more = orders().orderProducts();
        more.push_back(line({"n", 0}));
        orders().write_orderProducts(more);
        // One unsent line is enough to turn the bar from payment to placing items, without the
        // model being told anything but the new list.
        QCOMPARE(model.barAction(), QStringLiteral("placeItems"));
    }

    void barAction_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("action");
        // An unsent line wins over sent ones, since it must be placed before the order can be paid
        // in full.
        QTest::newRow("sent and new") << QList<int>{3, 0} << "placeItems";
        QTest::newRow("sent only") << QList<int>{3} << "payment";
        // The paid line comes first in this list, which shows that the whole list is searched and
        // not just its first line.
        QTest::newRow("sent and paid") << QList<int>{5, 3} << "payment";
        QTest::newRow("paid only") << QList<int>{5} << "";
        QTest::newRow("no lines") << QList<int>{} << "";
        // None of these states counts as unsent, sent or paid, so lines are present and still no
        // action is offered.
        QTest::newRow("back end's own states") << QList<int>{1, 2, 4} << "";
    }

    void barAction()
    {
        QFETCH(QList<int>, states);
        QFETCH(QString, action);
        std::vector<OrderProductModel> all;
        for (int state : states)
            all.push_back(line({"x", state}));
        QCOMPARE(order_page::barActionName(order_page::barAction(all)), action);
    }

    // ---- Footer sums --------------------------------------------------------------------------

    void footerSums_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("due");
        QTest::addColumn<double>("paid");
        // A QVariant, so that a row can say "no unsent amount" with an empty value and not with 0.
        QTest::addColumn<QVariant>("unsent");
        QTest::addColumn<QString>("footerDue");
        QTest::addColumn<QString>("popupDue");
        // With nothing due the footer starts from the total: 30.00 and the unsent 5.00 make
        // €35.00. The popup leaves unsent lines out and shows €30.00.
        QTest::newRow("nothing due counts the total") << 30.0 << 0.0 << 0.0 << QVariant(5.0) << "€35.00" << "€30.00";
        // With an amount due the total no longer counts: both texts show the 10.00 that is left.
        QTest::newRow("part paid, no unsent lines") << 30.0 << 10.0 << 20.0 << QVariant() << "€10.00" << "€10.00";
        QTest::newRow("cents add up exactly") << 0.3 << 0.1 << 0.2 << QVariant(0.2) << "€0.30" << "€0.10";
    }

    void footerSums()
    {
        QFETCH(double, total);
        QFETCH(double, due);
        QFETCH(double, paid);
        QFETCH(QVariant, unsent);
        QFETCH(QString, footerDue);
        QFETCH(QString, popupDue);
        FooterAmounts amounts;
        // Set by name, as a QML binding would do it. A misspelt name would not stop the test: Qt
        // would add a dynamic property and leave the real one as it was.
        amounts.setProperty("orderTotal", total);
        amounts.setProperty("orderDue", due);
        amounts.setProperty("paid", paid);
        amounts.setProperty("unpaidTotal", unsent);
        QCOMPARE(amounts.dueText(), footerDue);
        QCOMPARE(amounts.popupDueText(), popupDue);
        QCOMPARE(amounts.totalText(), string_helper::formatCurrency(total));
        QCOMPARE(amounts.paidText(), string_helper::formatCurrency(paid));
    }

    // ---- Facts of the information panel and the top header -------------------------------------

    void noTableNoFacts()
    {
        // No table has been selected since init(), so this is the page's empty state. Each call
        // must cope with the missing table and order; unknown values read "-", while the discount
        // falls back to a formatted zero.
        DineInOrderFacts facts;
        QVERIFY(!facts.hasTable() && !facts.hasOrder() && !facts.hasLines() && !facts.showTopHeader());
        QCOMPARE(facts.orderNumberText(), QStringLiteral("-"));
        QCOMPARE(facts.totalText(), QStringLiteral("-"));
        QCOMPARE(facts.personsText(), QStringLiteral("-"));
        QVERIFY(!facts.discountSet());
        QCOMPARE(facts.discountText(), QStringLiteral("€0.00"));
    }

    void infoPanelStates_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QString>("persons");
        QTest::addColumn<bool>("personsSet");
        QTest::addColumn<bool>("discountSet");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("struck");
        // Put into the JSON below at %1. The percent signs in values such as "10%" are followed by
        // a quote and not by a digit, so arg() leaves them alone.
        const char *sentLine = R"([{"CartId": "a", "OrderProductStatus": 3}])";
        // The back end's orders always carry a discount amount, 0 when there is none: an amount of
        // 0 with a percentage of 0 (or none) is no discount, and can be added.
        QTest::newRow("an order without lines")
            << QString(R"({"Id": "t", "DineInOrder": {"Id": "o", "OrderProducts": []}})") << false << "-" << false << false << "€0.00" << "";
        // Zero persons reads as not set and gives "-". The price before discounts equals the
        // total, 20 and 20, so there is nothing to strike through.
        QTest::newRow("persons 0, discount 0 counts as none")
            << QString(R"({"Id": "t", "NumberOfPersons": 0, "DineInOrder": {"Id": "o", "TotalPrice": 20, "TotalPriceBeforeDiscounts": 20, "TotalDiscountAmount": 0, "OrderProducts": %1}})").arg(sentLine)
            << true << "-" << false << false << "€0.00" << "";
        QTest::newRow("discount 0 at 0% counts as none")
            << QString(R"({"Id": "t", "DineInOrder": {"Id": "o", "TotalPrice": 20, "TotalDiscountAmount": 0, "TotalDiscountPercentage": "0%", "OrderProducts": %1}})").arg(sentLine)
            << true << "-" << false << false << "€0.00" << "";
        // 20 less 2 makes 18. The discount text joins amount and percentage, and the earlier price
        // of €20.00 is shown struck through.
        QTest::newRow("persons set, discount with its percentage")
            << QString(R"({"Id": "t", "NumberOfPersons": 4, "DineInOrder": {"Id": "o", "TotalPrice": 18, "TotalPriceBeforeDiscounts": 20, "TotalDiscountAmount": 2, "TotalDiscountPercentage": "10%", "OrderProducts": %1}})").arg(sentLine)
            << true << "4" << true << true << "€2.00 (10%)" << "€20.00";
        // "0%" counts as having no percentage, so the brackets are left out, while the amount of 5
        // alone is enough for the discount to be set.
        QTest::newRow("an amount off, no percentage to show")
            << QString(R"({"Id": "t", "DineInOrder": {"Id": "o", "TotalPrice": 15, "TotalPriceBeforeDiscounts": 20, "TotalDiscountAmount": 5, "TotalDiscountPercentage": "0%", "OrderProducts": %1}})").arg(sentLine)
            << true << "-" << false << true << "€5.00" << "€20.00";
        // The other way round: a percentage above zero makes the discount set even though it takes
        // off €0.00 so far.
        QTest::newRow("a percentage of nothing yet")
            << QString(R"({"Id": "t", "DineInOrder": {"Id": "o", "TotalPrice": 0, "TotalDiscountAmount": 0, "TotalDiscountPercentage": "10%", "OrderProducts": %1}})").arg(sentLine)
            << true << "-" << false << true << "€0.00 (10%)" << "";
        // 0 differs from the total of 18 but is not a price to strike through, so the text stays
        // empty.
        QTest::newRow("persons unset, nothing before discounts")
            << QString(R"({"Id": "t", "DineInOrder": {"Id": "o", "TotalPrice": 18, "TotalPriceBeforeDiscounts": 0, "OrderProducts": %1}})").arg(sentLine)
            << true << "-" << false << false << "€0.00" << "";
    }

    void infoPanelStates()
    {
        QFETCH(QString, table);
        QFETCH(bool, lines);
        QFETCH(QString, persons);
        QFETCH(bool, personsSet);
        QFETCH(bool, discountSet);
        QFETCH(QString, discount);
        QFETCH(QString, struck);
        // The leading :: is needed because the local QString fetched above hides the helper
        // function of the same name.
        tables().write_selectedTableData(::table(Json::parse(table.toStdString())));
        DineInOrderFacts facts;
        QVERIFY(facts.hasTable() && facts.hasOrder());
        QCOMPARE(facts.hasLines(), lines);
        QCOMPARE(facts.personsText(), persons);
        QCOMPARE(facts.personsSet(), personsSet);
        QCOMPARE(facts.discountSet(), discountSet);
        QCOMPARE(facts.discountText(), discount);
        QCOMPARE(facts.totalBeforeDiscountsText(), struck);
        // In these rows the top header follows the lines: the order without any has no header,
        // although its table and order exist.
        QCOMPARE(facts.showTopHeader(), lines);
    }

    void customerFactsAndTopHeaderRules()
    {
        QSignalSpy changed(&tables(), &TableCategoryViewModel::selectedTableDataChanged);
        tables().write_selectedTableData(table(Json::parse(R"({"Id": "t", "NumberOfPersons": 4, "Text": [{"Text": "T7"}], "TempText": "Party",
            "DineInOrder": {"Id": "o", "Comments": "birthday", "CustomerId": "c-9", "DineInData": {"OrderNumber": 41, "DailyOrderNumber": 7},
                            "Customer": {"LastName": "Sigma Ltd", "FirstName": "", "IsCompany": true},
                            "OrderProducts": [{"CartId": "a", "OrderProductStatus": 3}]}})")));
        DineInOrderFacts facts;
        // The facts report through a single signal, which anything showing them uses to read them
        // again.
        QSignalSpy redraws(&facts, &DineInOrderFacts::changed);
        QVERIFY(facts.hasCustomer() && facts.customerIsCompany() && facts.hasComments());
        // With an empty first name the second initial is dropped whole, dot included.
        QCOMPARE(facts.customerInitials(), QStringLiteral("S."));
        // The name is last name, a space, then first name, so an empty first name leaves the space
        // at the end.
        QCOMPARE(facts.customerName(), QStringLiteral("Sigma Ltd "));
        QCOMPARE(facts.customerId(), QStringLiteral("c-9"));
        QCOMPARE(facts.tableName(), QStringLiteral("T7"));
        QCOMPARE(facts.tempText(), QStringLiteral("Party"));
        QCOMPARE(facts.orderNumberText(), QStringLiteral("41"));
        QCOMPARE(facts.dailyOrderNumberText(), QStringLiteral("7"));
        QVERIFY(facts.showTopHeader());
        // The order and its lines stay in place, so it is the mode alone that takes the header
        // away.
        app().write_mode(QStringLiteral("Takeaway"));
        QVERIFY(!facts.showTopHeader());
        // Without this signal the header would be right when asked but would stay on screen.
        QVERIFY(redraws.count() > 0);

        // The back end sends "" for a table nobody renamed: found as an empty "()" after "T7".
        QVERIFY(facts.hasTempText());
        // An empty text and a missing one must both count as no extra name. The JSON is passed on
        // as the failure message to tell which of the two went wrong.
        for (const char *tableJson : {R"({"Id": "t", "Text": [{"Text": "T7"}], "TempText": ""})", R"({"Id": "t", "Text": [{"Text": "T7"}]})"}) {
            tables().write_selectedTableData(table(Json::parse(tableJson)));
            QVERIFY2(!facts.hasTempText(), tableJson);
        }

        CustomerModel person;
        person.lastName = QStringLiteral("Papadopoulou");
        person.firstName = QStringLiteral("Maria");
        QCOMPARE(order_page::customerInitials(person), QStringLiteral("P. M."));
        // Unlike an empty first name, an empty last name keeps its dot, which gives ". M.".
        person.lastName.clear();
        QCOMPARE(order_page::customerInitials(person), QStringLiteral(". M."));
    }

    // The footer hides while a card payment is under way and while the store loads; a refused one
    // leaves the order's amounts due as before.
    void theFooterShowsWithAnOrderAndNoCardPaymentUnderWay()
    {
        tables().write_selectedTableData(table(Json::parse(R"({"Id": "t", "DineInOrder": {"Id": "o", "TotalPrice": 30, "RemainingPrice": 10,
            "PaymentTypeHistories": [{"Amount": 20}, {"Amount": 5, "IsCancelled": true}]}})")));
        DineInOrderFacts facts;
        QVERIFY(facts.showFooter() && facts.showPaymentInfo());
        // The cancelled 5 is not counted, so the paid sum is 20, which agrees with the total of 30
        // less the remaining 10.
        QCOMPARE(facts.paid(), 20.0);
        auto &payments = Locator::get<PaymentViewModel>();
        payments.write_cardPaymentStatus(CardPaymentEnum::pending);
        QVERIFY(!facts.showFooter());
        // Paying by hand on the terminal still counts as under way, just like pending. The footer
        // comes back only with a result, and both failed and success are one.
        payments.write_cardPaymentStatus(CardPaymentEnum::payManually);
        QVERIFY(!facts.showFooter());
        payments.write_cardPaymentStatus(CardPaymentEnum::failed);
        QVERIFY(facts.showFooter());
        payments.write_cardPaymentStatus(CardPaymentEnum::success);
        QVERIFY(facts.showFooter());
        // The store's busy flag shows once its action has yielded; raised and lowered at once, never.
        orders().write_isLoading(true);
        orders().write_isLoading(false);
        // Gives any update queued by the short raise a chance to run; if it did not look at the
        // flag again, it would hide the footer here.
        QCoreApplication::processEvents();
        QVERIFY(facts.showFooter());
        orders().write_isLoading(true);
        // Asked before the event loop has run, the footer is still there. QTRY_VERIFY then runs
        // the loop until the raised flag takes effect.
        QVERIFY(facts.showFooter());
        QTRY_VERIFY(!facts.showFooter());
    }

    // ---- The customer panel's rows -------------------------------------------------------------

    void customerRows_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("rows");
        // An empty e-mail and a missing phone both leave their rows out, and so do the missing
        // visit date, branch and count. The two amounts are always expected, as €0.00 when the
        // answer has none.
        QTest::newRow("a mobile only, no visits")
            << R"({"CustomerId": "c", "Customer": {"LastName": "K", "Email": "", "Mobile": "6940000000"}})"
            << QStringList{"MOBILE: 6940000000", "LAST VISIT AMOUNT: €0.00", "AVERAGE SPENT AMOUNT: €0.00"};
        // The expected list also fixes the order of the rows and the date format:
        // 2025-03-12T20:30:00 becomes 12/03/2025 20:30.
        QTest::newRow("every row")
            << R"({"CustomerId": "c", "Customer": {"LastName": "K", "Email": "k@example.com", "Phone": "2100000000", "Mobile": "69"},
                  "LastVisitDTStamp": "2025-03-12T20:30:00", "LastVisitBranchText": "Plaka", "LastVisitAmount": 42.5,
                  "NumberOfVisits": 7, "AverageSpentAmount": 30.25})"
            << QStringList{"EMAIL: k@example.com", "PHONE: 2100000000", "MOBILE: 69", "LAST VISIT: 12/03/2025 20:30", "BRANCH: Plaka",
                           "LAST VISIT AMOUNT: €42.50", "NUMBER OF VISITS: 7", "AVERAGE SPENT AMOUNT: €30.25"};
    }

    void customerRows()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, rows);
        const auto customer = CustomerOrderModel::fromJson(Json::parse(answer.toStdString()));
        // An answer the model can't read gives no customer, and the loop below dereferences it, so
        // the test has to stop here first.
        QVERIFY(customer);
        QStringList shown;
        for (const auto &row : customer_panel::rows(*customer, QStringLiteral("en")))
            shown.append(row.title + ": " + row.value);
        QCOMPARE(shown, rows);
    }

    // ---- Store actions the page drives ---------------------------------------------------------

    void aSortChoiceOfSortingIsKeptAsTime()
    {
        // "-" and "time" give the same display order, and the store keeps the second name for
        // both. Other choices, such as "plate", are kept as given.
        orders().setGroupType(QStringLiteral("-"));
        QCOMPARE(orders().groupType(), QStringLiteral("time"));
        orders().setGroupType(QStringLiteral("plate"));
        QCOMPARE(orders().groupType(), QStringLiteral("plate"));
    }

    // takeCopyEditorTurn() both answers and uses up the turn, so that several observers of the
    // same change open the editor only once.
    void aGrantedCopyOpensTheEditorOnce()
    {
        // With nothing to copy there is no turn to take.
        QVERIFY(!orders().takeCopyEditorTurn());
        orders().write_tempToken(QStringLiteral("t"));
        orders().write_productToCopy(QStringLiteral("p-1"));
        orders().write_cartIdToCopy(QStringLiteral("a"));
        orders().write_navigateToEdit(true);
        orders().write_needAccess(true);
        // While access is still being asked for the answer is no, and asking early must not use up
        // the turn: the same call succeeds once needAccess is lowered.
        QVERIFY(!orders().takeCopyEditorTurn());
        orders().write_needAccess(false);
        QVERIFY(orders().takeCopyEditorTurn());
        QVERIFY(!orders().takeCopyEditorTurn());
    }

    // DELETE of ticked sent lines: with the right they are cancelled at once; without it the
    // unsent ones go, nothing is sent, and the sent ones wait for a supervisor's PIN, which then
    // cancels them under the supervisor's token.
    void deletingSentLines_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("right");
        QTest::newRow("with the right") << "1111" << true;
        QTest::newRow("without it") << "2222" << false;
    }

    void deletingSentLines()
    {
        QFETCH(QString, pin);
        QFETCH(bool, right);
        // Started by whichever data row comes first and reused by the next.
        if (!backend.processId())
            QVERIFY2(backend.start(), qPrintable(backend.startError()));
        // Each row cancels a line on the back end, so the next one needs the sample data fresh.
        QVERIFY(backend.reset());
        network_access::setTransferTimeoutMs(60'000);
        QVERIFY(store_driving::logIn(backend.baseUrl(), pin));
        // The right under test is written after the log-in, so that it is the row which decides
        // and not what the back end grants that user.
        app().write_userRights(right ? QStringList{QStringLiteral("AllowToDeleteSentProducts")} : QStringList{});
        app().write_initialData(QCoro::waitFor(AppService().getInitialData()));
        // The order of these calls matters: the table is selected first, then its data is loaded
        // for that selection, then its order is fetched.
        tables().write_selectedTable(QStringLiteral("t-1"));
        QCoro::waitFor(tables().loadSelectedTableData());
        QCoro::waitFor(orders().getOrder());
        settle();
        // Adds a line that exists only in the app, next to the sent one the back end already has,
        // so the delete below gets one of each kind.
        QCoro::waitFor(orders().quickAddToCart(QStringLiteral("p-water"), std::nullopt, std::nullopt));
        settle();
        // A reference into the store's data, which later actions may replace. The two cart ids are
        // copied out at once, and only the copies are used after the delete.
        const auto &backEndLines = *tables().selectedTableData()->dineInOrder->orderProducts;
        const QString sent = *backEndLines.at(0).cartId;
        const QString unsent = *orders().currentOrderOf(QStringLiteral("t-1"))->orderProducts->front().cartId;
        // Of the two ids only the back end's line counts as sent.
        QCOMPARE(orders().sentLinesAmong({sent, unsent}), 1);
        // Forgets the requests made by the set-up, so that placements() counts only what the
        // delete causes.
        QVERIFY(backend.clearRequests());

        QCoro::waitFor(orders().deleteSelectedLines({sent, unsent}));
        settle();
        // Either no current order or one without lines will do, as both mean that the unsent line
        // is gone. This holds with and without the right.
        QVERIFY(!orders().currentOrderOf(QStringLiteral("t-1")) || orders().currentOrderOf(QStringLiteral("t-1"))->orderProducts->empty());
        QStringList placedBy;
        // Fills placedBy anew on each call, so it must be called before placedBy is read. It keeps
        // the user behind each placed order and skips all other requests.
        const auto placements = [&] {
            placedBy.clear();
            for (const auto &request : backend.requests()) {
                if (json::textAt(request, "Path") == QLatin1String("DineIn/Order"))
                    placedBy.append(json::textAt(request, "UserId").value_or(QString()));
            }
            return int(placedBy.size());
        };
        if (right) {
            QCOMPARE(placements(), 1);
            QVERIFY(!orders().needAccess());
        } else {
            QCOMPARE(placements(), 0);
            QVERIFY(orders().needAccess());
            QCOMPARE(orders().accessType(), QStringLiteral("removeItem"));
            // Only the sent line waits; the unsent one was removed at once and needs nobody's
            // consent.
            QCOMPARE(orders().pendingOrder()->orderProducts->size(), 1u);
            // A cancelled line is placed again with a quantity of 0 and not left out, which is
            // also what the back end's state is checked for at the end.
            QCOMPARE(orders().pendingOrder()->orderProducts->front().quantity, 0);
            // Logging in with "requestAccess" answers the open request. The waiting order is then
            // placed without a second delete, so the test only has to let things settle.
            QVERIFY(QCoro::waitFor(app().login(QStringLiteral("requestAccess"), QStringLiteral("9999"))));
            settle();
            QCOMPARE(placements(), 1);
            // The cancellation has to be recorded under the supervisor who allowed it, not the
            // user who asked for it.
            QCOMPARE(placedBy, QStringList{QStringLiteral("u-eleni")});
            // With the waiting order cleared, a later grant cannot place it a second time.
            QVERIFY(!orders().needAccess() && !orders().pendingOrder());
        }
        // Asks the back end itself, since the app's stores alone would not prove that the
        // cancellation arrived.
        const Json state = backend.state(QStringLiteral("t-1"));
        // The line is still listed there with a quantity of 0, so the test looks for that and not
        // for its absence. |= keeps a match once found while the remaining orders are read.
        bool cancelled = false;
        for (const auto &order : state["Orders"])
            for (const auto &l : order["OrderProducts"])
                cancelled |= json::textAt(l, "CartId") == sent && l["Quantity"] == 0;
        QVERIFY(cancelled);
    }
};

// No GUI is needed, but the application object is: waiting on coroutines, network replies and
// QTRY_VERIFY all run on its event loop.
QTEST_GUILESS_MAIN(TestOrderPage)
#include "tst_order_page.moc"
