/*
 * Checks the JSON bodies and answers of the payment, terminal, order-setting and discount records,
 * mostly by comparing the written text byte for byte. JSON text goes in through readText, which
 * yields an empty optional when a record refuses it, and records come back out through toJson and
 * dump. Since whole texts are compared, key order, key case, nulls and the form of numbers count
 * as much as the values. The test functions share no state and can run in any order.
 */
#include "core/helpers/json.h"
#include "core/models/discount/discount_model.h"
#include "core/models/order_settings/cancel_order_model.h"
#include "core/models/order_settings/number_of_persons_model.h"
#include "core/models/order_settings/order_comments_model.h"
#include "core/models/order_settings/receipt_language_model.h"
#include "core/models/order_settings/table_name_model.h"
#include "core/models/payment/partial_payment_model.h"
#include "core/models/payment/partial_payment_response_model.h"
#include "core/models/payment/payment_response_model.h"
#include "core/models/payment_methods.h"
#include "core/models/pos/pos_model.h"

#include <QTest>

namespace {

// Comparing this text rather than Json values makes a change of key order or of 9.0 to 9 fail a
// test.
QByteArray dump(const Json &value) { return json::dump(value); }

// Parsing comes first, so an empty optional here is the record's refusal of well-formed JSON, not
// a sign of broken text.
template <class R>
std::optional<R> readText(const char *text)
{
    return R::fromJson(Json::parse(text));
}

} // namespace

class TestPaymentSettingsRecords : public QObject {
    Q_OBJECT

private slots:
    void paymentAnswers()
    {
        // Each part reads only when present; a receipt's own "Order" is not looked at.
        const auto noReceipt = readText<PaymentResponseModel>(R"({"Order":{"Id":"o1"}})");
        // The order and the receipt are independent: an answer with only one of them still reads,
        // and the other stays empty.
        QVERIFY(noReceipt && noReceipt->order && !noReceipt->receipt);
        const auto noOrder = readText<PaymentResponseModel>(R"({"Receipt":{"IsCardPayment":true,"Order":{"Id":5}}})");
        QVERIFY(noOrder && !noOrder->order && noOrder->receipt->isCardPayment == true);
        // An explicit null counts the same as an absent key, so the result equals a default-built
        // record.
        QVERIFY(readText<PaymentResponseModel>(R"({"Order":null,"Receipt":null})") == PaymentResponseModel{});
        // The text "7" is not turned into a number here, and one bad field in the receipt makes
        // the whole answer unreadable instead of just dropping the receipt.
        QVERIFY(!readText<PaymentResponseModel>(R"({"Receipt":{"Number":"7"}})"));

        // The receipt writes every key, with the card state last and only when there is one.
        ReceiptModel receipt;
        receipt.orderId = QStringLiteral("o1");
        QCOMPARE(dump(receipt.toJson()),
                 QByteArray(R"({"OrderId":"o1","OrderNumber":null,"Number":null,"MachineText":null,"ReceiptType":null,)"
                            R"("ReceiptNumber":null,"Series":null,"TableText":null,"CustomerName":null,"CustomerNotes":null,)"
                            R"("Canceled":null,"CancelReceiptId":null,"IsReceiptPrinted":null,"ProvidedId":null,"BankId":null,)"
                            R"("BankName":null,"IsCardPayment":null})"));
        // An engaged card state is enough for the key to be written, even when none of its own
        // fields is set; those then appear as nulls.
        receipt.cardPaymentResponse = CardPaymentResponseModel{};
        QVERIFY(dump(receipt.toJson()).endsWith(
            R"("IsCardPayment":null,"CardPaymentResponse":{"OrderId":null,"PaymentTypeHistoryId":null,)"
            R"("TransactionId":null,"TerminalId":null,"CardPaymentStatus":null}})"));

        // A card state goes back exactly as it came.
        const char *card = R"({"OrderId":"o1","PaymentTypeHistoryId":null,"TransactionId":"t1","TerminalId":"T-9","CardPaymentStatus":4})";
        QCOMPARE(dump(readText<CardPaymentResponseModel>(card)->toJson()), QByteArray(card));
        // Both 2 and 4 count as pending while 1 does not, so pending is a set of values rather
        // than a single one.
        QVERIFY(card_payment_status::isPending(4) && card_payment_status::isPending(2) && !card_payment_status::isPending(1));

        const auto partial = readText<PartialPaymentResponseModel>(R"({"IsCardPayment":true,"CardPaymentResponse":{"CardPaymentStatus":2}})");
        QVERIFY(partial && !partial->order && partial->cardPaymentResponse->cardPaymentStatus == 2);
        // The expected prefix is 34 characters long, so left(34) cuts just after the null of
        // "Order". It shows that an absent order is written as null and comes second; a change to
        // the prefix needs a new count.
        QCOMPARE(dump(partial->toJson()).left(34), QByteArray(R"({"IsCardPayment":true,"Order":null)"));
    }

    // The terminal's machine id is read from "machineId" but written as "MachineId". The two
    // spellings are not interchangeable, so reading back what was written loses the id.
    void terminalMachineIdChangesCase()
    {
        const auto read = readText<PosModel>(R"({"Id":"p1","FriendlyText":"Bar","machineId":"m1","IsSoftPos":true})");
        QVERIFY(read);
        QCOMPARE(read->machineId.value_or(QString()), QStringLiteral("m1"));
        QCOMPARE(dump(read->toJson()),
                 QByteArray(R"({"Id":"p1","FriendlyText":"Bar","TerminalId":null,"VirtualTerminalId":null,"StatusId":null,)"
                            R"("BankId":null,"IsAvailable":null,"IsSoftPos":true,"MachineId":"m1"})"));
        // What it writes does not read back as its machine id.
        QVERIFY(!PosModel::fromJson(read->toJson())->machineId);
        // The capitalised key is ignored rather than refused: the record still reads, only without
        // a machine id.
        QVERIFY(!readText<PosModel>(R"({"MachineId":"m2"})")->machineId);
    }

    void partialPaymentBody()
    {
        PartialPaymentModel partial;
        partial.tableId = QStringLiteral("15");
        partial.paymentTypeId = QStringLiteral("card");
        partial.terminalId = QStringLiteral("T-9");
        partial.amount = 9.0;
        PartialOrderProductModel unit;
        unit.orderProductId = QStringLiteral("l1");
        unit.quantity = 1;
        // The same unit given twice must come out as two entries of quantity 1, not merged into
        // one of quantity 2.
        partial.partialOrderProducts = {unit, unit};
        // The body mixes key styles, such as "tableId" beside "TerminalId" and "Amount", and the
        // match is exact. The test never sets orderOrigin, so the 2 comes from the record itself,
        // while the unset orderId is written as null.
        QCOMPARE(dump(partial.toJson()),
                 QByteArray(R"({"tableId":"15","orderId":null,"orderOrigin":2,"paymentTypeId":"card","TerminalId":"T-9",)"
                            R"("Amount":9.0,"partialOrderProducts":[{"OrderProductId":"l1","Quantity":1},)"
                            R"({"OrderProductId":"l1","Quantity":1}]})"));

        PaymentMethodModel method;
        method.id = 2;
        method.text = QStringLiteral("Μετρητά");
        method.icon = QStringLiteral("payments");
        QCOMPARE(dump(method.toJson()), QByteArray(R"({"Id":2,"Text":"Μετρητά","Icon":"payments"})"));
    }

    // These bodies differ in key case and in the origin they send: cancelling and comments write
    // 2, the number of persons writes 1. None of the origins is set here, so they are the records'
    // own values and must not be unified by accident.
    void orderSettingsBodies()
    {
        CancelOrderModel cancel;
        cancel.tableId = QStringLiteral("T");
        cancel.orderId = QStringLiteral("O");
        QCOMPARE(dump(cancel.toJson()), QByteArray(R"({"TableId":"T","OrderId":"O","OrderOrigin":2})"));

        NumberOfPersonsModel persons;
        persons.tableId = QStringLiteral("T");
        persons.numberOfPersons = 4;
        QCOMPARE(dump(persons.toJson()), QByteArray(R"({"tableId":"T","orderOrigin":1,"numberOfPersons":4})"));
        QCOMPARE(dump(NumberOfPersonsModel{}.toJson()), QByteArray(R"({"tableId":null,"orderOrigin":1,"numberOfPersons":null})"));

        // No comment and an empty one both clear the comments.
        OrderCommentsModel comments;
        comments.tableId = QStringLiteral("T");
        QCOMPARE(dump(comments.toJson()), QByteArray(R"({"TableId":"T","OrderComments":null,"OrderOrigin":2})"));
        // The optional now holds a null QString, which is a different state from holding nothing,
        // yet both must write null.
        comments.orderComments = QString();
        QCOMPARE(dump(comments.toJson()), QByteArray(R"({"TableId":"T","OrderComments":null,"OrderOrigin":2})"));
        comments.orderComments = QStringLiteral("no onions");
        QCOMPARE(dump(comments.toJson()), QByteArray(R"({"TableId":"T","OrderComments":"no onions","OrderOrigin":2})"));

        ReceiptLanguageModel language;
        language.orderId = QStringLiteral("O");
        language.language = 2;
        QCOMPARE(dump(language.toJson()), QByteArray(R"({"OrderId":"O","Language":2})"));

        TableNameModel name;
        name.tableId = QStringLiteral("T");
        // A name that was not set is sent as an explicit null; the key is not left out.
        QCOMPARE(dump(name.toJson()), QByteArray(R"({"TableId":"T","TempText":null})"));
    }

    void discountAmounts_data()
    {
        // The amount column holds raw JSON, so text rows carry their own quotes. For rows that
        // must not read, the expected number is only a filler.
        QTest::addColumn<QByteArray>("amount");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << QByteArray("10") << true << 10.0;
        QTest::newRow("real") << QByteArray("12.5") << true << 12.5;
        QTest::newRow("text of an integer") << QByteArray(R"("15")") << true << 15.0;
        QTest::newRow("text of a real") << QByteArray(R"("7.5")") << true << 7.5;
        QTest::newRow("null reads the default") << QByteArray("null") << true << 0.0;
        QTest::newRow("text of no number") << QByteArray(R"("ten")") << false << 0.0;
        QTest::newRow("empty text") << QByteArray(R"("")") << false << 0.0;
        QTest::newRow("text of infinity") << QByteArray(R"("inf")") << false << 0.0;
        // A flag is refused, not taken as 1.
        QTest::newRow("a flag") << QByteArray("true") << false << 0.0;
    }
    void discountAmounts()
    {
        QFETCH(QByteArray, amount);
        QFETCH(bool, reads);
        QFETCH(double, expected);
        // The amount is spliced in unquoted: the row holding "15" with its quotes gives
        // "Amount":"15", and the row holding 10 gives "Amount":10.
        const auto type = DiscountTypeModel::fromJson(Json::parse(R"({"Id":"d1","Type":1,"Amount":)" + amount + "}"));
        QCOMPARE(type.has_value(), reads);
        if (!reads)
            return;
        // The check after this one formats with one decimal, so an amount of 15 is expected as
        // 15.0. That fits the present rows, 10, 12.5, 15, 7.5 and 0; a row such as 7.25 would need
        // another format.
        QCOMPARE(type->amount, expected);
        // Written back as a number whatever it came as.
        QCOMPARE(dump(type->toJson()["Amount"]), QByteArray(QByteArray::number(expected, 'f', 1)));
    }

    void discountOffer()
    {
        // An empty object is a valid offer: the flags read as false and the list as empty, and
        // both are written out in full.
        const auto empty = readText<DiscountModel>("{}");
        QVERIFY(empty && empty->discountTypes.empty() && !empty->discountOnTotalOrder);
        QCOMPARE(dump(empty->toJson()),
                 QByteArray(R"({"DiscountOnTotalOrder":false,"DiscountOnOrderProducts":false,"AdHocDiscount":false,"DiscountTypes":[]})"));
        const auto offer = readText<DiscountModel>(R"({"DiscountOnTotalOrder":true,"DiscountTypes":[{"Id":"d1"},{"Text":"Staff","Amount":"5"}]})");
        QVERIFY(offer);
        QCOMPARE(offer->discountTypes.size(), size_t(2));
        // Only "Id" was given, so this shows the defaults: an empty text, not null, and zeros for
        // the amount and type.
        QCOMPARE(dump(offer->discountTypes[0].toJson()), QByteArray(R"({"Id":"d1","Text":"","Amount":0.0,"Type":0})"));
        QCOMPARE(offer->discountTypes[1].text, QStringLiteral("Staff"));
        // One unreadable discount type refuses the whole offer; the list is not shortened to the
        // entries that do read.
        QVERIFY(!readText<DiscountModel>(R"({"DiscountTypes":[{"Amount":"five"}]})"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPaymentSettingsRecords)
#include "tst_payment_settings_records.moc"
