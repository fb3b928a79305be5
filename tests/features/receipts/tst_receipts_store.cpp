// The receipts store against the sample back end: the day and filters it searches with, a failed
// search told apart from an empty day, and the refresh after a cancel or a change into an invoice.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "support/store_peer.h"

#include <QTest>

#include <functional>

namespace {

// Lets a whole body be compared as one string, so a missing, extra or differently ordered field
// shows up too.
QString dumped(const Json &value) { return QString::fromUtf8(json::dump(value)); }

} // namespace

// The store's calls return tasks, which peer.drive() runs to their end before the results are
// compared. The peer is started once for the class, reset and logged in before each test, and
// settled after it.
class TestReceiptsStore : public QObject {
    Q_OBJECT

    StorePeer peer;

    ReceiptsViewModel &store() { return Locator::get<ReceiptsViewModel>(); }

    // Today's receipts as the back end lists them (its day is the real one).
    std::vector<PastReceiptModel> todaysReceipts()
    {
        // The test clock stands on another day, and getReceipts(true) would search that one. So
        // the real date is set by hand and the search is run with false, which keeps the day
        // already chosen.
        store().setSelectedDay(ReceiptsViewModel::dayText(QDate::currentDate()));
        peer.drive(store().getReceipts(false));
        // A search that failed leaves no list; it becomes an empty one here, so callers notice it
        // only as an empty id.
        return store().receipts().value_or(std::vector<PastReceiptModel>{});
    }

    // The first of today's retail receipts not cancelled yet, with the table text `table` when
    // given ("": a takeaway order's, closed once paid; an open table's cannot be cancelled); ""
    // when there is none.
    QString retailReceipt(const std::optional<QString> &table = std::nullopt)
    {
        // The list is returned by value and lives until the loop ends, because the loop binds it
        // directly.
        for (const auto &row : todaysReceipts()) {
            // No value for the table accepts any row, while an empty string is a value and accepts
            // only rows without table text. That is why retailReceipt() and
            // retailReceipt(QString()) can give different receipts.
            if (row.receiptType == 1 && !row.canceled && (!table || row.tableText.value_or(QString()) == *table))
                return row.receiptId.value_or(QString());
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(peer.backend.startError()));
        // Half an hour before midnight the local day and the UTC day can differ: one hour west of
        // UTC it is already 00:30 on the 6th in UTC, so a day taken from UTC would be wrong there.
        peer.useTestClock(QDateTime(QDate(2025, 3, 5), QTime(23, 30)));
    }

    void init() { QVERIFY(peer.resetAndLogIn()); }

    void cleanup() { QVERIFY(peer.settle()); }

    // The reset leaves an empty list and no day. The search then clears the list to null and
    // returns without a request, with loading off again.
    void withoutADayNothingIsSent()
    {
        store().resetFilters();
        peer.drive(store().getReceipts(false));
        QCOMPARE(store().receipts(), std::nullopt);
        QVERIFY(!store().isLoading());
        QVERIFY(peer.requestLines().isEmpty());
    }

    // With true the store picks the day itself, from the test clock, and writes it zero-padded.
    // The recorded bodies come as an array, so a single element also shows that the search went
    // out once.
    void todayIsTheLocalDayWithEmptyFilters()
    {
        peer.drive(store().getReceipts(true));
        QCOMPARE(store().selectedDay(), std::optional<QString>(QStringLiteral("2025-03-05")));
        QCOMPARE(dumped(peer.bodiesOf("POST", "Payment/GetPastReceipts")),
                 QStringLiteral(R"([{"Day":"2025-03-05","OrderOrigins":[],"ReceiptTypes":[],"PaymentTypeIds":[],"GetOrdersSorting":2}])"));
        // A day without receipts: an empty list, not a failure.
        QCOMPARE(store().receipts(), std::optional(std::vector<PastReceiptModel>{}));
        QVERIFY(!store().searchFailed());
        QVERIFY(!store().isLoading());
    }

    // Origins 2, 1 go out in that order, unsorted. The 4th is not the test clock's day, so the
    // body also shows that false leaves the chosen day alone.
    void filtersGoOutAsTheyWereSet()
    {
        store().setSelectedDay(QStringLiteral("2025-03-04"));
        store().setSelectedOrigins({2, 1});
        store().setSelectedTypes({1});
        store().setSelectedPayments({QStringLiteral("pt-cash")});
        peer.drive(store().getReceipts(false));
        QCOMPARE(dumped(peer.bodiesOf("POST", "Payment/GetPastReceipts")),
                 QStringLiteral(R"([{"Day":"2025-03-04","OrderOrigins":[2,1],"ReceiptTypes":[1],"PaymentTypeIds":["pt-cash"],"GetOrdersSorting":2}])"));
    }

    void resetLeavesAnEmptyListThatTheNextSearchClears()
    {
        store().setSelectedOrigins({2});
        store().setSelectedTypes({3});
        store().setSelectedPayments({QStringLiteral("pt-card")});
        store().resetFilters();
        QCOMPARE(store().selectedDay(), std::nullopt);
        QVERIFY(store().selectedOrigins().isEmpty() && store().selectedTypes().isEmpty() && store().selectedPayments().isEmpty());
        QCOMPARE(store().receipts(), std::optional(std::vector<PastReceiptModel>{}));

        // The task runs up to its first wait as soon as it is called, so the old list is gone and
        // loading is on before anything drives it.
        auto search = store().getReceipts(true);
        QCOMPARE(store().receipts(), std::nullopt);
        QVERIFY(store().isLoading());
        peer.drive(std::move(search));
        QVERIFY(store().receipts().has_value());
    }

    void aFailedSearchIsToldApartFromAnEmptyDay()
    {
        // The forced status answers one request only, so the second search below succeeds without
        // lifting it.
        QVERIFY(peer.backend.force(Json{{"Path", "Payment/GetPastReceipts"}, {"Status", 500}}));
        peer.drive(store().getReceipts(true));
        QCOMPARE(store().receipts(), std::nullopt);
        QVERIFY(store().searchFailed());
        QVERIFY(!store().isLoading());

        peer.drive(store().getReceipts(true));
        QVERIFY(!store().searchFailed());
        QVERIFY(store().receipts().has_value());
    }

    void onlyTheLatestOfOverlappingSearchesIsKept()
    {
        // The first answer is slow and comes back after the second.
        QVERIFY(peer.backend.force(Json{{"Path", "Payment/GetPastReceipts"}, {"Status", 500}, {"DelayMs", 300}}));
        // Both requests start at the call, in this order, so the slow forced failure falls to the
        // first search.
        auto first = store().getReceipts(true);
        auto second = store().getReceipts(true);
        peer.drive(std::move(second));
        QVERIFY(store().receipts().has_value());
        // This late 500 belongs to a search that has been overtaken. If the store took it, the
        // list would turn null and searchFailed would be set, as for any failed search.
        peer.drive(std::move(first));
        QVERIFY(store().receipts().has_value());
        QVERIFY(!store().searchFailed());
        QVERIFY(!store().isLoading());
    }

    // The receipt reaches the caller only as the result of the task; selectedReceipt stays null.
    void oneReceiptIsFetchedNotKept()
    {
        const QString id = retailReceipt();
        QVERIFY(!id.isEmpty());
        const auto receipt = peer.drive(store().getReceiptById(id));
        QVERIFY(receipt);
        QCOMPARE(receipt->id, std::optional<QString>(id));
        QVERIFY(!store().isLoadingReceipt());
        QCOMPARE(store().selectedReceipt(), std::nullopt);

        // The slash would split the path and the question mark would start a query, so both are
        // percent-encoded along with the space. No receipt has this id, so the result is empty.
        QVERIFY(!peer.drive(store().getReceiptById(QStringLiteral("a/b c?"))));
        QVERIFY(peer.requestLines().contains(QStringLiteral("GET Payment/GetReceiptById/a%2Fb%20c%3F")));
    }

    void reprintAsksTheBackEndOnce()
    {
        const QString id = retailReceipt();
        // Looking up the id has itself sent a search, which must leave the record before the
        // reprint is counted.
        QVERIFY(peer.clearRequests());
        peer.drive(store().reprintReceipt(id));
        QCOMPARE(peer.requestLines(), QStringList{QStringLiteral("GET Payment/RePrintReceiptById/") + id});
        QVERIFY(!store().isLoading());
        QVERIFY(!store().shouldRefesh());
    }

    void cancelSetsTheRefreshOnlyWhenDone()
    {
        const QString id = retailReceipt(QString());
        QVERIFY(!id.isEmpty());
        // The forced path is given without the receipt id and still covers the request that has
        // the id after it.
        QVERIFY(peer.backend.force(Json{{"Path", "Payment/CancelReceipt"}, {"Status", 500}}));
        peer.drive(store().cancelReceipt(id));
        QVERIFY(!store().shouldRefesh());
        QVERIFY(!store().isLoading());

        peer.drive(store().cancelReceipt(id));
        QVERIFY(store().shouldRefesh());
        QVERIFY(!store().isLoading());
        // Called without an argument, this lowers the flag again.
        store().setShouldRefesh();
        QVERIFY(!store().shouldRefesh());
    }

    void transformTakesTheCustomerFirst()
    {
        const QString id = retailReceipt();
        QVERIFY(!id.isEmpty());
        QVERIFY(peer.clearRequests());
        peer.drive(store().transformReceipt(QStringLiteral("c-2"), id));
        QCOMPARE(dumped(peer.bodiesOf("POST", "Payment/ChangeReceiptType")),
                 QStringLiteral(R"([{"ReceiptId":"%1","CustomerId":"c-2"}])").arg(id));
        QVERIFY(store().shouldRefesh());
        QVERIFY(!store().isLoadingReceipt());

        // The flag is still up from the change that went through; unless it is lowered first, the
        // refused change could not be shown to leave it down.
        store().setShouldRefesh();
        QVERIFY(peer.backend.force(Json{{"Path", "Payment/ChangeReceiptType"}, {"Status", 400}}));
        peer.drive(store().transformReceipt(QStringLiteral("c-2"), id));
        QVERIFY(!store().shouldRefesh());
        QVERIFY(!store().isLoadingReceipt());
    }

    // The panel that asked has closed by the time the back end answers: a refusal must be told,
    // not left as a card that simply keeps its colour.
    void aRefusedActionIsTold()
    {
        auto &app = Locator::get<AppViewModel>();
        // Reads the message anew at each call, and stands in a visible text when there is none.
        const auto told = [&app] { return app.snackMessage() ? app.snackMessage()->message : QStringLiteral("<nothing>"); };

        // The receipt of the seed's partial payment at t-2, whose order is still open: the back
        // end keeps it until the order closes, and says so.
        const Json atTable = peer.backend.state(QStringLiteral("t-2"));
        QVERIFY(!atTable["Receipts"].empty());
        const QString partial = QString::fromStdString(atTable["Receipts"][0].value("Id", std::string()));
        // Clears any earlier message, so the one read below can only come from this cancel.
        app.setSnackMessage(std::optional<SnackMessageModel>());
        peer.drive(store().cancelReceipt(partial));
        QCOMPARE(told(), QStringLiteral("This receipt cannot be cancelled while its order is still open"));
        QCOMPARE(app.snackMessage()->type, QStringLiteral("error"));
        QVERIFY(!store().shouldRefesh());
        QVERIFY(!store().isLoading());
        // The fallback is true, so a receipt without the field fails the check and does not pass
        // as not cancelled.
        QCOMPARE(peer.backend.state(QStringLiteral("t-2"))["Receipts"][0].value("Canceled", true), false);

        const QString closed = retailReceipt(QString());
        // The action is kept as a function and not as a task, because calling it already starts
        // the request, and that must happen after the failure has been forced. The lambdas hold
        // references to locals, so they may only run inside this test.
        struct Refusal {
            const char *path;
            std::function<QCoro::Task<>()> action;
            QString text;
        };
        const Refusal refusals[] = {
            {"Payment/CancelReceipt", [&] { return store().cancelReceipt(closed); }, QStringLiteral("The receipt could not be cancelled")},
            {"Payment/RePrintReceiptById", [&] { return store().reprintReceipt(closed); }, QStringLiteral("The receipt could not be reprinted")},
            {"Payment/ChangeReceiptType", [&] { return store().transformReceipt(QStringLiteral("c-2"), closed); },
             QStringLiteral("The receipt could not be turned into an invoice")},
        };
        // A bare 500 gets the general text of its action, whereas the open order above got the
        // reason for the refusal.
        for (const Refusal &refusal : refusals) {
            app.setSnackMessage(std::optional<SnackMessageModel>());
            QVERIFY(peer.backend.force(Json{{"Path", refusal.path}, {"Status", 500}}));
            peer.drive(refusal.action());
            QCOMPARE(told(), refusal.text);
            QVERIFY(!store().shouldRefesh());
        }

        // Done: nothing to tell; the list reloads instead.
        app.setSnackMessage(std::optional<SnackMessageModel>());
        // The failed attempts above left this receipt as it was, so it can still be cancelled.
        peer.drive(store().cancelReceipt(closed));
        QVERIFY(store().shouldRefesh());
        QCOMPARE(told(), QStringLiteral("<nothing>"));
    }

    void toStringListsTheFieldsInOrder()
    {
        QStringList names;
        // The name is whatever stands before the first colon of an entry. A value that itself held
        // a comma and a line break would be split and counted as a further name.
        for (const QString &entry : store().toString().split(QStringLiteral(",\n")))
            names << entry.section(u':', 0, 0).trimmed();
        QCOMPARE(names, (QStringList{"isLoading", "isLoadingReceipt", "receipts", "selectedDay", "selectedOrigins", "selectedTypes",
                                     "selectedPayments", "selectedReceipt", "shouldRefesh", "searchFailed"}));
    }
};

QTEST_GUILESS_MAIN(TestReceiptsStore)
#include "tst_receipts_store.moc"
