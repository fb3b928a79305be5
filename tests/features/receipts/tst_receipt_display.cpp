// The receipts page's rules that need no screen: the card colour class, the actions a receipt
// offers, the payment-method text, the placeholders for what the client does not know, and the
// ticking of a filter.
#include "core/helpers/json.h"
#include "features/receipts/viewmodel/receipt_display_rules.h"

#include <QTest>

using receipt_display::CardTone;

namespace {

// Sets just the two fields these tests vary; the rest keep the model's defaults.
PastReceiptModel row(std::optional<int> type, bool canceled)
{
    PastReceiptModel r;
    r.receiptType = type;
    r.canceled = canceled;
    return r;
}

// The flags are optional because an absent flag is a case of its own: such a payment is not
// treated like one whose flags are false.
PaymentHistoryModel payment(const char *method, std::optional<bool> cancelled, std::optional<bool> partial)
{
    PaymentHistoryModel p;
    p.paymentTypeText = QString::fromUtf8(method);
    p.isCancelled = cancelled;
    p.isPartialPayment = partial;
    return p;
}

} // namespace

// Qt Test keeps column values by metatype, so these types must be declared before addColumn and
// QFETCH use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CardTone)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestReceiptDisplay : public QObject {
    Q_OBJECT

private slots:
    void cardTone_data()
    {
        QTest::addColumn<std::optional<int>>("type");
        QTest::addColumn<bool>("canceled");
        QTest::addColumn<CardTone>("tone");
        // Cancellation is decided before the type: type 3 with the flag set gives Cancelled, not
        // Invoice.
        QTest::newRow("a cancelled invoice is in the error colour") << std::optional(3) << true << CardTone::Cancelled;
        QTest::newRow("a cancelled retail receipt") << std::optional(1) << true << CardTone::Cancelled;
        QTest::newRow("an invoice") << std::optional(3) << false << CardTone::Invoice;
        QTest::newRow("a retail receipt") << std::optional(1) << false << CardTone::Retail;
        // The types from 0 to 9 other than 1 and 3, which have tones of their own. The number goes
        // into the row name so that a failure tells which type broke.
        for (int type : {0, 2, 4, 5, 6, 7, 8, 9})
            QTest::addRow("type %d", type) << std::optional(type) << false << CardTone::Other;
        QTest::newRow("an unknown type") << std::optional(42) << false << CardTone::Other;
        QTest::newRow("no type") << std::optional<int>() << false << CardTone::Other;
    }

    void cardTone()
    {
        QFETCH(std::optional<int>, type);
        QFETCH(bool, canceled);
        QFETCH(CardTone, tone);
        QCOMPARE(receipt_display::cardTone(row(type, canceled)), tone);
    }

    void actions_data()
    {
        QTest::addColumn<std::optional<int>>("type");
        QTest::addColumn<std::optional<bool>>("canceled");
        QTest::addColumn<bool>("alter");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("retail: all three") << std::optional(1) << std::optional(false) << true << true;
        // An absent flag counts as not cancelled, so the row expects the same as the one with
        // false.
        QTest::newRow("retail, flag absent: all three") << std::optional(1) << std::optional<bool>() << true << true;
        QTest::newRow("retail cancelled: reprint only") << std::optional(1) << std::optional(true) << false << false;
        QTest::newRow("invoice: reprint and cancel") << std::optional(3) << std::optional(false) << false << true;
        QTest::newRow("invoice cancelled") << std::optional(3) << std::optional(true) << false << false;
        // Cancelling is offered for types 1, 3 and 5, altering for type 1 alone, and a set
        // cancelled flag takes both away.
        QTest::newRow("self-delivery: reprint and cancel") << std::optional(5) << std::optional(false) << false << true;
        QTest::newRow("order slip: reprint only") << std::optional(0) << std::optional(false) << false << false;
        QTest::newRow("cancelling document: reprint only") << std::optional(2) << std::optional(false) << false << false;
        QTest::newRow("dispatch note: reprint only") << std::optional(9) << std::optional(false) << false << false;
        QTest::newRow("unknown type: reprint only") << std::optional(12) << std::optional(false) << false << false;
        QTest::newRow("no type: reprint only") << std::optional<int>() << std::optional(false) << false << false;
    }

    void actions()
    {
        QFETCH(std::optional<int>, type);
        QFETCH(std::optional<bool>, canceled);
        QFETCH(bool, alter);
        QFETCH(bool, cancel);
        const auto actions = receipt_display::actionsFor(type, canceled);
        // Reprint has no column because it is expected in every row, even for a cancelled receipt
        // or one without a type.
        QVERIFY(actions.reprint);
        QCOMPARE(actions.alter, alter);
        QCOMPARE(actions.cancel, cancel);
    }

    void paymentMethodsText()
    {
        using receipt_display::paymentMethodsText;
        // The separator is " , " and two blanks close the text. The comparison is exact, so the
        // trailing blanks are part of the rule, also for a single method.
        QCOMPARE(paymentMethodsText({payment("Cash", false, false), payment("Card", false, false)}), QStringLiteral("Cash , Card  "));
        QCOMPARE(paymentMethodsText({payment("Cash", false, false)}), QStringLiteral("Cash  "));
        // Each method once, in the order of first appearance.
        QCOMPARE(paymentMethodsText({payment("Card", false, false), payment("Cash", false, false), payment("Card", false, false)}),
                 QStringLiteral("Card , Cash  "));
        // Beside a full payment, cancelled and partial payments and those whose flags are absent
        // are left out.
        QCOMPARE(paymentMethodsText({payment("Cash", true, false), payment("Card", false, true), payment("Credit", std::nullopt, false),
                                     payment("Iris", false, std::nullopt), payment("Cash", false, false)}),
                 QStringLiteral("Cash  "));
        // The receipt of a partial payment (two units by card) names its own method, not a blank;
        // a cancelled one beside it stays out.
        QCOMPARE(paymentMethodsText({payment("Card", false, true)}), QStringLiteral("Card  "));
        // With no full payment to name, the choice falls to the partial one that is not cancelled,
        // so Cash is dropped. Only when every payment is cancelled, as in the next case, is a
        // cancelled one named.
        QCOMPARE(paymentMethodsText({payment("Cash", true, true), payment("Card", false, true)}), QStringLiteral("Card  "));
        // A cancelled receipt still says how it was paid.
        QCOMPARE(paymentMethodsText({payment("Card", true, true)}), QStringLiteral("Card  "));
        // Without payments the closing blanks are left out too, so the text is truly empty.
        QCOMPARE(paymentMethodsText({}), QString());
    }

    void placeholdersForWhatTheClientDoesNotKnow()
    {
        QCOMPARE(receipt_display::receiptTypeText(1), QStringLiteral("Retail Receipt"));
        // A code without a name keeps its number in the text, while an absent code has none to
        // show and gives plain "Unknown".
        QCOMPARE(receipt_display::receiptTypeText(12), QStringLiteral("Unknown (12)"));
        QCOMPARE(receipt_display::receiptTypeText(std::nullopt), QStringLiteral("Unknown"));

        // Value is the code looked up and Key the text shown, so origin 2 reads "DineIn" and 7,
        // which is not in the list, reads "Unknown (7)".
        auto data = InitialDataModel::fromJson(json::parse(R"({"OrderOrigins":[{"Key":"Takeaway","Value":1},{"Key":"DineIn","Value":2}]})").value());
        QVERIFY(data);
        QCOMPARE(receipt_display::orderOriginText(data, 2), QStringLiteral("DineIn"));
        QCOMPARE(receipt_display::orderOriginText(data, 7), QStringLiteral("Unknown (7)"));
        QCOMPARE(receipt_display::orderOriginText(data, std::nullopt), QStringLiteral("Unknown"));
        // Without branch data or without their origin list the origin reads "".
        QCOMPARE(receipt_display::orderOriginText(std::nullopt, 2), QString());
        // Here the data is present but its list is not. That must read like no data at all, and
        // not like an origin missing from a list, which would give "Unknown (2)".
        QCOMPARE(receipt_display::orderOriginText(InitialDataModel{}, 2), QString());
    }

    void addressText()
    {
        CustomerAddressModel address;
        address.addressName = QStringLiteral("Λεωφ. Κηφισίας");
        address.streetNo = QStringLiteral("12");
        address.zipCode = QStringLiteral("11526");
        address.city = QStringLiteral("Αθήνα");
        // Street and number are joined by a blank, the other parts by a comma and a blank.
        QCOMPARE(receipt_display::addressText(address), QStringLiteral("Λεωφ. Κηφισίας 12, 11526, Αθήνα"));
    }

    void toggling()
    {
        using receipt_display::toggled;
        // The order of ticking: Invoice then Retail Receipt.
        QCOMPARE(toggled(toggled({}, 3), 1), (QList<int>{3, 1}));
        // Ticked twice: gone again.
        QCOMPARE(toggled(toggled({}, 2), 2), QList<int>{});
        // Removing from the middle keeps the order of the others.
        QCOMPARE(toggled(QList<int>{3, 1, 4}, 1), (QList<int>{3, 4}));
        // The same rules hold for lists of text ids, which the payment filter uses.
        QCOMPARE(toggled(toggled(QStringList{}, QStringLiteral("pt-cash")), QStringLiteral("pt-card")),
                 (QStringList{QStringLiteral("pt-cash"), QStringLiteral("pt-card")}));
        QCOMPARE(toggled(QStringList{QStringLiteral("pt-cash")}, QStringLiteral("pt-cash")), QStringList{});
    }
};

// The rules need no window, so the test runs with a core application and no display.
QTEST_GUILESS_MAIN(TestReceiptDisplay)
#include "tst_receipt_display.moc"
