// What the sample back end books and lets tests read back: one recorded payment per accepted
// charge (and none for a refused or cancelled one), late card cancels refused, the state read of
// the test control agreeing with what the client reads, and customer saves merged by id.
#include "core/helpers/json.h"
#include "support/backend_calls.h"
#include "support/contract_backend.h"

#include <QTest>

using namespace backend_calls;

namespace {

QString id(const Json &object, const char *key = "Id") { return json::textAt(object, key).value_or(QString()); }

Json dineInPayment(const QString &orderId, const QString &paymentTypeId, double amount,
                   const std::optional<QString> &terminalId = std::nullopt)
{
    return Json{{"OrderId", orderId}, {"OrderOrigin", 2}, {"ReceiptType", 1}, {"PaymentTypeId", paymentTypeId},
                {"Amount", amount}, {"TipAmount", 0.0}, {"Language", 1},
                {"TerminalId", terminalId ? Json(*terminalId) : Json(nullptr)}};
}

int statusOf(const ClientResponseModel &result) { return result.statusCode.value_or(0); }

} // namespace

class TestSampleBackendBookkeeping : public QObject {
    Q_OBJECT

private:
    ContractBackend peer;

private slots:
    void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }
    void init() { QVERIFY(peer.resetAndLogIn()); }

    void aCashPaymentIsRecordedOnce()
    {
        QCOMPARE(peer.backend.payments().size(), size_t(0));  // the seed's own payments are not listed
        const QString orderId = id(tableOrder("t-4"));
        const auto paid = call("POST", "Payment/OrderPayment", dineInPayment(orderId, "pt-cash", 10.0));
        QVERIFY(paid.succeeded());
        // The same request again is refused and books nothing.
        QCOMPARE(call("POST", "Payment/OrderPayment", dineInPayment(orderId, "pt-cash", 10.0)).errorMessage.value_or(QString()),
                 QStringLiteral("OrderNotOpen"));

        const Json payments = peer.backend.payments();
        QCOMPARE(payments.size(), size_t(1));
        const Json &p = payments[0];
        QCOMPARE(id(p, "OrderId"), orderId);
        QCOMPARE(id(p, "TableId"), QStringLiteral("t-4"));
        QCOMPARE(id(p, "Kind"), QStringLiteral("dineIn"));
        QCOMPARE(id(p, "AcceptedBy"), QStringLiteral("request"));
        QCOMPARE(number(p, "Amount"), 6.5);
        QCOMPARE(number(p, "Tendered"), 10.0);
        QVERIFY(p["TransactionId"].is_null());
        QCOMPARE(id(p, "ReceiptId"), id(paid.body()["Receipt"]));
        // The receipt of the payment that paid the order shows the order closed.
        const Json receipt = body(call("GET", "Payment/GetReceiptById/" + id(p, "ReceiptId")));
        QCOMPARE(receipt["Order"]["OrderStatus"].get<int>(), 2);
        for (const auto &line : receipt["Order"]["OrderProducts"])
            QCOMPARE(line["OrderProductStatus"].get<int>(), 5);
    }

    // Every way a card payment ends, each followed by a late cancel and a late confirmation:
    // both are refused with 409 and neither changes what was booked.
    void aCardPaymentIsRecordedOnlyWhenItGoesThrough_data()
    {
        QTest::addColumn<QString>("terminalId");
        QTest::addColumn<QString>("ending");  // "poll", "confirm" or "cancel"
        QTest::addColumn<QString>("acceptedBy");  // "" when nothing is booked
        QTest::newRow("approved by the terminal") << "T-1001" << "poll" << "terminal";
        QTest::newRow("refused by the terminal") << "T-1002" << "poll" << "";
        QTest::newRow("confirmed by hand") << "T-1003" << "confirm" << "manual";
        QTest::newRow("cancelled while pending") << "T-1003" << "cancel" << "";
    }

    void aCardPaymentIsRecordedOnlyWhenItGoesThrough()
    {
        QFETCH(QString, terminalId);
        QFETCH(QString, ending);
        QFETCH(QString, acceptedBy);
        const QString orderId = id(tableOrder("t-1"));
        const auto started = call("POST", "Payment/OrderPayment", dineInPayment(orderId, "pt-card", 5.0, terminalId));
        QVERIFY(started.succeeded());
        const Json card = started.body()["Receipt"]["CardPaymentResponse"];
        QCOMPARE(peer.backend.payments().size(), size_t(0));  // nothing is booked while the terminal works

        if (ending == QLatin1String("poll")) {
            int status = 2;
            for (int i = 0; i < 10 && (status == 2 || status == 4); ++i)
                status = body(call("POST", "Payment/CardPaymentStatus", card)).get<int>();
        } else {
            const char *path = ending == QLatin1String("confirm") ? "payment/ConfirmCardPaymentManually"
                                                                  : "Payment/CancelCardPayments";
            QVERIFY(call("POST", path, card).succeeded());
        }
        const size_t booked = acceptedBy.isEmpty() ? 0 : 1;
        QCOMPARE(peer.backend.payments().size(), booked);

        QCOMPARE(statusOf(call("POST", "Payment/CancelCardPayments", card)), 409);
        QCOMPARE(statusOf(call("POST", "payment/ConfirmCardPaymentManually", card)), 409);
        body(call("POST", "Payment/CardPaymentStatus", card));  // the final status again books nothing
        const Json payments = peer.backend.payments();
        QCOMPARE(payments.size(), booked);
        QCOMPARE(tableOrder("t-1")["PaymentTypeHistories"].size(), booked);
        if (booked) {
            QCOMPARE(id(payments[0], "AcceptedBy"), acceptedBy);
            QCOMPARE(id(payments[0], "TransactionId"), id(card, "TransactionId"));
            QCOMPARE(id(payments[0], "PaymentId"), id(card, "PaymentTypeHistoryId"));
            QCOMPARE(number(payments[0], "Amount"), 5.0);
        }
    }

    void theStateReadAgreesWithWhatTheClientReads()
    {
        const Json order = tableOrder("t-1");
        const Json souvlaki = lineOf(order, "p-souvlaki");
        const double unit = number(souvlaki, "TotalProductsPrice") / souvlaki["Quantity"].get<int>();
        const auto paid = call("POST", "DineIn/OrderPartialPayment",
                               Json{{"tableId", "t-1"}, {"orderId", id(order)}, {"orderOrigin", 2}, {"paymentTypeId", "pt-cash"},
                                    {"TerminalId", nullptr}, {"Amount", unit},
                                    {"partialOrderProducts", {{{"OrderProductId", id(souvlaki)}, {"Quantity", 1}}}}});
        QVERIFY(paid.succeeded());

        const Json state = peer.backend.state(QStringLiteral("t-1"));
        QCOMPARE(state["Tables"].size(), size_t(1));
        QCOMPARE(id(state["Tables"][0], "OrderId"), id(order));
        QCOMPARE(state["Orders"].size(), size_t(1));
        QVERIFY(state["Orders"][0] == tableOrder("t-1"));  // lines, prices and payments as the screens get them
        QCOMPARE(state["Receipts"].size(), size_t(1));
        QCOMPARE(number(state["Receipts"][0], "TotalPrice"), unit);
        QCOMPARE(state["Payments"].size(), size_t(1));
        QCOMPARE(id(state["Payments"][0], "Kind"), QStringLiteral("partial"));
        QVERIFY(state["Payments"][0]["Units"] == Json::array({{{"OrderProductId", id(souvlaki)}, {"Quantity", 1}}}));

        const Json everything = peer.backend.state();
        QVERIFY(everything["Tables"].size() > 1);
        QVERIFY(everything["Receipts"].size() > 1);  // the seed's receipts too
    }

    void aCustomerSaveMergesIntoTheStoredCustomer()
    {
        const Json stored = body(call("GET", "customer/GetCustomerInfo/c-1"))["Customer"];
        QCOMPARE(stored["CustomerAddresses"].size(), size_t(2));

        // An edit that carries the primary address without its coordinates, a changed phone and
        // nulls for what the form does not know.
        Json primary = stored["CustomerAddresses"][0];
        primary.erase("Latitude");
        primary.erase("Longtitude");
        primary["City"] = "Αθήνα 105";
        Json edit{{"Id", "c-1"}, {"FirstName", "Γιώργος"}, {"LastName", "Παπαδόπουλος"}, {"Phone", "2103333333"},
                  {"CustomerGroupId", nullptr}, {"CreatedByBranchId", nullptr},
                  {"CustomerAddresses", Json::array({primary, {{"AddressName", "Νέα"}, {"StreetNo", "1"}}})}};
        const auto saved = call("POST", "Customer/Save", edit);
        QVERIFY(saved.succeeded());

        const Json now = body(call("GET", "customer/GetCustomerInfo/c-1"))["Customer"];
        QVERIFY(now == saved.body());
        QCOMPARE(id(now, "Phone"), QStringLiteral("2103333333"));
        QCOMPARE(id(now, "Mobile"), id(stored, "Mobile"));            // left out: kept
        QCOMPARE(id(now, "Email"), id(stored, "Email"));
        QCOMPARE(id(now, "CustomerGroupId"), QStringLiteral("g-regulars"));  // null: kept
        QCOMPARE(id(now, "CreatedByBranchId"), QStringLiteral("branch-1"));
        const Json addresses = now["CustomerAddresses"];
        QCOMPARE(addresses.size(), size_t(3));  // the one edited, the one left out, the new one
        QCOMPARE(id(addresses[0], "City"), QStringLiteral("Αθήνα 105"));
        QCOMPARE(number(addresses[0], "Latitude"), 37.9757);
        QCOMPARE(number(addresses[0], "Longtitude"), 23.7339);
        QCOMPARE(id(addresses[0], "Country"), QStringLiteral("Greece"));
        QVERIFY(addresses[1] == stored["CustomerAddresses"][1]);
        QCOMPARE(id(addresses[2], "AddressName"), QStringLiteral("Νέα"));
        QVERIFY(!id(addresses[2]).isEmpty());

        // Invoicing data merges the same way; a new customer is stored as sent.
        QVERIFY(call("POST", "Customer/Save", Json{{"Id", "c-2"}, {"CustomerInvoiceInfo", {{"DOY", "Γλυφάδας"}}}}).succeeded());
        const Json company = body(call("GET", "customer/GetCustomerInfo/c-2"))["Customer"];
        QCOMPARE(id(company["CustomerInvoiceInfo"], "DOY"), QStringLiteral("Γλυφάδας"));
        QCOMPARE(id(company["CustomerInvoiceInfo"], "AFM"), QStringLiteral("094014201"));
        QCOMPARE(id(company["CustomerInvoiceInfo"]["Address"], "City"), QStringLiteral("Γλυφάδα"));
        QCOMPARE(id(company, "LastName"), QStringLiteral("Ακτή Εστίαση Α.Ε."));
        QVERIFY(company.value("IsCompany", false));
    }
};

QTEST_GUILESS_MAIN(TestSampleBackendBookkeeping)
#include "tst_sample_backend_bookkeeping.moc"
