// The receipts page's states against the sample back end (its seed holds today's receipts: a
// retail receipt of the partly paid T2, the invoice of T8, a takeaway retail receipt, V1's
// cancelled receipt and the document that cancelled it): what the page shows of a search, the
// refresh after a cancel, the details panel's pause, the filters' ticks and day, and the rows of
// the details panel.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/receipts/viewmodel/receipt_filters_state.h"
#include "features/receipts/viewmodel/receipt_info_state.h"
#include "features/receipts/viewmodel/receipts_page_state.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "support/store_peer.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

ReceiptsViewModel &store() { return Locator::get<ReceiptsViewModel>(); }

QStringList column(const QVariantList &rows, const char *key)
{
    QStringList values;
    for (const QVariant &row : rows)
        values << row.toMap().value(QString::fromLatin1(key)).toString();
    return values;
}

// The text of the row titled `title` ("" when there is none).
QString textOf(const QVariantList &rows, const QString &title)
{
    for (const QVariant &row : rows)
        if (row.toMap().value(QStringLiteral("title")).toString() == title)
            return row.toMap().value(QStringLiteral("text")).toString();
    return QStringLiteral("<no row>");
}

ReceiptDetailsModel receipt(const char *json)
{
    auto parsed = ReceiptDetailsModel::fromJson(json::parse(json).value());
    if (!parsed)
        qFatal("fixture does not read: %s", json);
    return *parsed;
}

} // namespace

class TestReceiptsPageStates : public QObject {
    Q_OBJECT

    StorePeer peer;

    TestClock &clock() { return *peer.clock(); }

    int searches() { return int(peer.bodiesOf("POST", "Payment/GetPastReceipts").size()); }

    // The page opened and its first search answered.
    std::unique_ptr<ReceiptsPageState> openPage()
    {
        auto page = std::make_unique<ReceiptsPageState>();
        page->componentComplete();
        if (!peer.settle())
            qWarning("the page did not settle");
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(peer.backend.startError()));
        // The back end's day is the real one.
        peer.useTestClock(QDateTime::currentDateTime());
    }

    void init()
    {
        QVERIFY(peer.resetAndLogIn());
        clock().setNow(QDateTime::currentDateTime());
    }

    void cleanup() { QVERIFY(peer.settle()); }

    void openingSearchesTodayWithoutFilters()
    {
        store().setSelectedTypes({3});
        store().setSelectedDay(QStringLiteral("2025-01-07"));
        auto page = openPage();
        QCOMPARE(store().selectedDay(), std::optional(ReceiptsViewModel::dayText(QDate::currentDate())));
        QVERIFY(store().selectedTypes().isEmpty());
        QCOMPARE(page->listState(), ReceiptsPageState::ListState::Cards);
        QCOMPARE(store().receipts()->size(), std::size_t(5));
        QCOMPARE(page->title(), QStringLiteral("RECEIPTS (5)"));
        QCOMPARE(page->receiptId(), QVariant());
        // The details panel needs the catalogue.
        QVERIFY(peer.requestLines().contains(QStringLiteral("GET ProductCategory/GetAll")));
    }

    void aFailureIsNotAnEmptyDay()
    {
        auto page = openPage();
        store().setSelectedDay(QStringLiteral("2025-01-07"));
        page->search();
        QVERIFY(peer.settle());
        QCOMPARE(page->listState(), ReceiptsPageState::ListState::NoResults);
        QCOMPARE(page->title(), QStringLiteral("RECEIPTS"));

        QVERIFY(peer.backend.force(Json{{"Path", "Payment/GetPastReceipts"}, {"Status", 500}}));
        page->search();
        QCOMPARE(page->listState(), ReceiptsPageState::ListState::Busy);
        QVERIFY(peer.settle());
        QCOMPARE(page->listState(), ReceiptsPageState::ListState::Failed);
        QCOMPARE(page->title(), QStringLiteral("RECEIPTS"));
    }

    void aRefreshRefetchesExactlyOnce()
    {
        auto page = openPage();
        QVERIFY(peer.clearRequests());
        store().write_shouldRefesh(true);
        QVERIFY(peer.settle());
        QCOMPARE(searches(), 1);
        QVERIFY(!store().shouldRefesh());
        // No details open: no receipt fetched.
        QVERIFY(peer.bodiesOf("GET", QStringLiteral("Payment/GetReceiptById/r-1")).empty());
    }

    void aRefreshAskedWhileAwayIsServedByTheOpeningSearch()
    {
        store().write_shouldRefesh(true);
        QVERIFY(peer.clearRequests());
        auto page = openPage();
        QCOMPARE(searches(), 1);
        QVERIFY(!store().shouldRefesh());
    }

    void aSelectionOpensAfterItsPauseAndTheLastTapWins()
    {
        auto page = openPage();
        QSignalSpy changes(page.get(), &ReceiptsPageState::receiptIdChanged);
        page->setReceiptId(QStringLiteral("r-1"));
        clock().advance(30ms);
        page->setReceiptId(QStringLiteral("r-2"));
        QCOMPARE(page->receiptId(), QVariant());
        clock().advance(30ms);
        QCOMPARE(page->receiptId(), QVariant());  // r-1's pause is over, but r-2 came later
        clock().advance(20ms);
        QCOMPARE(page->receiptId(), QVariant(QStringLiteral("r-2")));
        QCOMPARE(changes.count(), 1);

        // The same card again: closed, then open again as a new panel.
        page->setReceiptId(QStringLiteral("r-2"));
        QCOMPARE(page->receiptId(), QVariant());
        clock().advance(50ms);
        QCOMPARE(page->receiptId(), QVariant(QStringLiteral("r-2")));

        // SEARCH closes the panel before the new list arrives, and a tap still pausing opens nothing.
        page->setReceiptId(QStringLiteral("r-1"));
        clock().advance(50ms);
        page->setReceiptId(QStringLiteral("r-2"));
        page->search();
        QCOMPARE(page->receiptId(), QVariant());
        QCOMPARE(page->listState(), ReceiptsPageState::ListState::Busy);
        QVERIFY(peer.settle());
        QCOMPARE(page->receiptId(), QVariant());
    }

    void theFiltersHandTheirTicksToTheStore()
    {
        ReceiptFiltersState filters;
        filters.setSelectedType(3);
        filters.setSelectedType(1);
        QCOMPARE(store().selectedTypes(), (QList<int>{3, 1}));
        filters.setSelectedOrigin(2);
        filters.setSelectedOrigin(2);
        QCOMPARE(store().selectedOrigins(), QList<int>{});
        filters.setSelectedPayment(QStringLiteral("pt-card"));
        QCOMPARE(store().selectedPayments(), QStringList{QStringLiteral("pt-card")});
        QCOMPARE(filters.selectedTypes(), (QList<int>{3, 1}));

        // The choices come from the branch data, in its order, by their names in the language of
        // the names (the branch's, Greek, while none is chosen), not by their codes ("DineIn").
        QCOMPARE(column(filters.origins(), "label"), (QStringList{"Πακέτο", "Εστιατόριο"}));
        QCOMPARE(column(filters.payments(), "id"), (QStringList{"pt-card", "pt-cash", "pt-credit"}));
        QCOMPARE(filters.types().size(), 10);
        QCOMPARE(column(filters.types(), "label").at(3), QStringLiteral("Invoice"));
    }

    // Found switching from Spanish to Greek on the receipts page: the payment filter kept "Tarjeta".
    // What the filters show when they announce a change is what the new language names.
    void theFiltersFollowALanguageChange()
    {
        ReceiptFiltersState filters;
        QStringList seen;
        connect(&filters, &ReceiptFiltersState::choicesChanged, this,
                [&] { seen = column(filters.payments(), "label") + column(filters.origins(), "label"); });
        peer.drive(Locator::get<AppViewModel>().updateAppLanguage(3));
        QVERIFY(seen.contains(QStringLiteral("Tarjeta")) && seen.contains(QStringLiteral("En el local")));
        peer.drive(Locator::get<AppViewModel>().updateAppLanguage(2));
        QVERIFY2(seen.contains(QStringLiteral("Κάρτα")) && seen.contains(QStringLiteral("Εστιατόριο")), qPrintable(seen.join(u',')));
        QVERIFY(!seen.contains(QStringLiteral("Tarjeta")));
        peer.drive(Locator::get<AppViewModel>().updateAppLanguage(1));
        QCOMPARE(column(filters.origins(), "label"), (QStringList{"Takeaway", "Dine in"}));
    }

    void aBranchWithoutListsShowsTheirTitlesOnly()
    {
        Locator::get<AppViewModel>().write_initialData(InitialDataModel{});
        ReceiptFiltersState filters;
        QVERIFY(!filters.hasOrigins());
        QVERIFY(!filters.hasPayments());
        QVERIFY(filters.origins().isEmpty());
        QCOMPARE(filters.types().size(), 10);
        Locator::get<AppViewModel>().write_initialData(std::nullopt);
        QVERIFY(!filters.hasOrigins());
    }

    void theDayRoundTripsWithinItsBounds()
    {
        ReceiptFiltersState filters;
        store().setSelectedDay(QVariant());
        QCOMPARE(filters.dayText(), QStringLiteral("Select day"));
        filters.pickDay(QDateTime(QDate(2025, 1, 7), QTime(0, 0)));
        QCOMPARE(store().selectedDay(), std::optional<QString>(QStringLiteral("2025-01-07")));
        QCOMPARE(filters.dayText(), QStringLiteral("7/01/2025"));

        // Before 1 January 2025 and after today cannot be chosen.
        filters.pickDay(QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
        filters.pickDay(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
        QCOMPARE(store().selectedDay(), std::optional<QString>(QStringLiteral("2025-01-07")));
        filters.pickDay(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        QCOMPARE(filters.dayText(), QStringLiteral("1/01/2025"));
        QCOMPARE(filters.firstDay().date(), QDate(2025, 1, 1));
        QCOMPARE(filters.lastDay().date(), QDate::currentDate());
        // No language stored: the picker speaks Greek.
        QCOMPARE(filters.pickerLanguage(), QStringLiteral("el"));
    }

    void theDetailsOfARetailReceipt()
    {
        peer.drive(Locator::get<ProductCategoryViewModel>().getProductCategories());
        ReceiptInfoState info;
        info.setReceiptId(QStringLiteral("x"));
        QCOMPARE(info.display(), ReceiptInfoState::Display::Busy);  // until its own answer
        info.showForTesting(receipt(R"({"Id":"r-9","ReceiptType":1,"ReceiptNumber":12,"OrderOrigin":2,"TableText":"T4",
            "DTstamp":"2025-03-05T14:07:00","TotalPrice":24.8,"TotalNetPrice":20.0,"TotalVatPrice":4.8,"Canceled":false,
            "PaymentTypeHistories":[{"PaymentTypeText":"Cash","IsCancelled":false,"IsPartialPayment":false},
                                    {"PaymentTypeText":"Card","IsCancelled":false,"IsPartialPayment":false}],
            "Order":{"OrderProducts":[{"ProductId":"p-ouzo","Quantity":2,"OrderProductStatus":5},
                                      {"ProductId":"p-gone","Quantity":1,"Comments":"no ice"}]}})"));
        QCOMPARE(info.display(), ReceiptInfoState::Display::Receipt);
        QCOMPARE(info.title(), QStringLiteral("RECEIPT #12"));
        const QVariantList rows = info.infoRows();
        QCOMPARE(column(rows, "title"), (QStringList{"RECEIPT NUM.: ", "", "RECEIPT TYPE", "DATE: ", "ORDER TYPE: ", "PAYMENT METHOD: ",
                                                     "NET PRICE: ", "VAT PRICE: ", "TOTAL: "}));
        QCOMPARE(textOf(rows, QStringLiteral("RECEIPT NUM.: ")), QStringLiteral("12 "));
        QCOMPARE(textOf(rows, QString()), QStringLiteral("T4"));
        QCOMPARE(textOf(rows, QStringLiteral("RECEIPT TYPE")), QStringLiteral("Retail Receipt"));
        QCOMPARE(textOf(rows, QStringLiteral("ORDER TYPE: ")), QStringLiteral("Εστιατόριο - T4"));
        QCOMPARE(textOf(rows, QStringLiteral("PAYMENT METHOD: ")), QStringLiteral("Cash , Card  "));
        QVERIFY(info.canAlter());
        QVERIFY(info.canCancel());

        // The catalogue's product for a known line, none for one it lacks; extras make a taller tile.
        const QVariantList lines = info.lines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].toMap().value(QStringLiteral("product")).value<CatalogueProductModel>().id, std::optional<QString>(QStringLiteral("p-ouzo")));
        QVERIFY(!lines[1].toMap().value(QStringLiteral("product")).isValid());
        QCOMPARE(lines[0].toMap().value(QStringLiteral("density")).toInt(), 0);
        QCOMPARE(lines[1].toMap().value(QStringLiteral("density")).toInt(), 3);
        // No customer on it: no customer rows.
        QVERIFY(info.customerRows().isEmpty());
    }

    void theDetailsThatAreEasyToGetWrong()
    {
        ReceiptInfoState info;
        // Cancelled, without a table, type and origin unknown, only partial and cancelled payments.
        info.showForTesting(receipt(R"({"Id":"r-9","ReceiptType":12,"ReceiptNumber":7,"OrderOrigin":9,"Canceled":true,
            "PaymentTypeHistories":[{"PaymentTypeText":"Cash","IsCancelled":true,"IsPartialPayment":false},
                                    {"PaymentTypeText":"Card","IsCancelled":false,"IsPartialPayment":true}],
            "CustomerId":""})"));
        const QVariantList rows = info.infoRows();
        QCOMPARE(textOf(rows, QStringLiteral("RECEIPT NUM.: ")), QStringLiteral("7 (ΑΚΥΡΩΜΕΝΗ)"));
        QCOMPARE(textOf(rows, QString()), QStringLiteral("nope"));
        QCOMPARE(textOf(rows, QStringLiteral("RECEIPT TYPE")), QStringLiteral("Unknown (12)"));
        QCOMPARE(textOf(rows, QStringLiteral("ORDER TYPE: ")), QStringLiteral("Unknown (9)"));
        // No full payment: the partial one not cancelled names the method.
        QCOMPARE(textOf(rows, QStringLiteral("PAYMENT METHOD: ")), QStringLiteral("Card  "));
        QVERIFY(!info.canAlter());
        QVERIFY(!info.canCancel());
        QVERIFY(info.customerRows().isEmpty());  // a customer id of ""

        // Without payments there is no PAYMENT METHOD row.
        info.showForTesting(receipt(R"({"Id":"r-9","ReceiptType":3,"PaymentTypeHistories":[]})"));
        QCOMPARE(textOf(info.infoRows(), QStringLiteral("PAYMENT METHOD: ")), QStringLiteral("<no row>"));
        QVERIFY(!info.canAlter());
        QVERIFY(info.canCancel());

        // A failed load shows "No results found".
        info.showForTesting(std::nullopt);
        QCOMPARE(info.display(), ReceiptInfoState::Display::NotFound);
        QVERIFY(info.infoRows().isEmpty());
    }

    void theCustomerRowsOfAnInvoice()
    {
        ReceiptInfoState info;
        info.showForTesting(receipt(R"({"Id":"r-9","ReceiptType":3,"CustomerId":"c-4","CustomerName":"Blue Sea Travel",
            "Customer":{"Id":"c-4","LastName":"Blue Sea Travel","Phone":"2101234567","Mobile":"","Email":"desk@bluesea.example",
                        "CustomerInvoiceInfo":{"AFM":"998765435","DOY":"Α Αθηνών"},
                        "CustomerAddresses":[{"AddressName":"Ερμού","StreetNo":"5","ZipCode":"10563","City":"Αθήνα"}]}})"));
        const QVariantList rows = info.customerRows();
        QCOMPARE(column(rows, "title"),
                 (QStringList{"COMPANY: ", "VAT NUMBER: ", "TAX OFFICE: ", "PHONE: ", "EMAIL: ", "COMPANY ADDRESS"}));
        QCOMPARE(column(rows, "text"), (QStringList{"Blue Sea Travel", "998765435", "Α Αθηνών", "2101234567", "desk@bluesea.example",
                                                    "Ερμού 5, 10563, Αθήνα"}));
    }

    void aPanelWaitsForItsOwnAnswer()
    {
        auto page = openPage();
        const QString id = store().receipts()->front().receiptId.value();
        // A slow load for the first panel, then a second panel whose load is quick.
        QVERIFY(peer.backend.force(Json{{"Path", QStringLiteral("Payment/GetReceiptById/") + id}, {"DelayMs", 400}}));
        auto first = std::make_unique<ReceiptInfoState>();
        first->setReceiptId(id);
        first->componentComplete();
        first.reset();  // closed before its answer: the answer goes nowhere
        ReceiptInfoState second;
        second.setReceiptId(id);
        second.componentComplete();
        QVERIFY(peer.settle());
        QCOMPARE(second.display(), ReceiptInfoState::Display::Receipt);
        QCOMPARE(second.receipt().value<ReceiptDetailsModel>().id, std::optional(id));
    }
};

QTEST_GUILESS_MAIN(TestReceiptsPageStates)
#include "tst_receipts_page_states.moc"
