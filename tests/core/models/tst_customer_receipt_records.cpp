/*
 * Checks the records for customers, invoicing data, tax registry answers, forms, receipts and
 * revenue rows: what they hold after fromJson and which bytes toJson gives. Several of these
 * records are not symmetric, since a key may be read in one spelling and written in another, or
 * read and never written, and the tests pin those differences. Records that must be readable come
 * through read(), form records are built by hand because only their writing is tested, and an
 * expected refusal is checked on fromJson itself.
 */
#include "core/helpers/json.h"
#include "core/models/customer/aade_info_model.h"
#include "core/models/customer/customer_order_model.h"
#include "core/models/customer_form/country_model.h"
#include "core/models/customer_form/customer_form_model.h"
#include "core/models/customer_form/key_value_model.h"
#include "core/models/payment/past_receipts_model.h"
#include "core/models/payment/receipt_details_model.h"
#include "core/models/payment/receipt_type_model.h"
#include "core/models/revenue_by_user_model.h"

#include <QTest>

namespace {

Json parse(const char *text) { return Json::parse(text); }
QByteArray dump(const Json &value) { return json::dump(value); }

// Aborts the program through qFatal when the record is refused, so the returned value is always a
// record that was really read.
template <class R>
R read(const char *text)
{
    auto value = R::fromJson(parse(text));
    if (!value)
        qFatal("fixture does not read: %s", text);
    return *value;
}

// The written form of an address that was given nothing. Two expectations use it, the address on
// its own and the one nested in invoicing data, so both change together when the address gains or
// loses a key.
const QByteArray emptyAddress = R"({"Id":null,"StreetNo":"","AddressName":"","ZipCode":"","Area":"","City":"",)"
                                R"("Country":"","AddressPhone":"","Title":"","Floor":"","Bell":"","Latitude":0.0,)"
                                R"("Longtitude":0.0,"CreatedByBranchId":null,"IsPrimary":false,"Active":false,"Deleted":null})";

} // namespace

class TestCustomerReceiptRecords : public QObject {
    Q_OBJECT

private slots:
    void emptyCustomerRecords()
    {
        const auto customer = read<CustomerModel>("{}");
        // Reading an empty object must give the same record as building one with no arguments, so
        // the read may not fill in anything that the type's own defaults lack.
        QVERIFY(customer == CustomerModel{});
        // Absent names and notes are written as "", while absent contact values and ids are
        // written as null. Invoicing data and addresses that are not held get no key.
        QCOMPARE(dump(customer.toJson()),
                 QByteArray(R"({"Id":null,"FirstName":"","LastName":"","Phone":null,"Mobile":null,"Email":null,)"
                            R"("CustomerGroupId":null,"MembershipCardNumber":null,"IsCompany":false,"Notes":"",)"
                            R"("CreatedByBranchId":null,"Active":false,"HasInvoice":false})"));
        QCOMPARE(dump(read<CustomerAddressModel>("{}").toJson()), emptyAddress);

        // Invoicing data always holds an address, the empty one when "Address" is absent or null.
        for (const char *invoice : {"{}", R"({"Address":null})"}) {
            const auto info = read<CustomerInvoiceInfoModel>(invoice);
            QVERIFY(info.address == CustomerAddressModel{});
            QCOMPARE(dump(info.toJson()),
                     QByteArray(R"({"Id":null,"CompanyName":"","CompanyName2":"","AFM":"","DOY":"","Profession":"",)"
                                R"("Address":)") + emptyAddress + R"(,"Notes":""})");
        }

        // The customer that is not held is written here as null, unlike the nested records of
        // CustomerModel above, which are left out.
        QCOMPARE(dump(read<CustomerOrderModel>(R"({"NumberOfVisits":3})").toJson()),
                 QByteArray(R"({"CustomerId":null,"LastVisitBranchId":null,"LastVisitBranchText":null,)"
                            R"("LastVisitDTStamp":null,"LastVisitAmount":0.0,"NumberOfVisits":3,"AverageSpentAmount":0.0,)"
                            R"("Customer":null})"));
    }

    void customerWithInvoiceAndAddresses()
    {
        // The two addresses share a latitude but only the listed one has a longitude, so a mix-up
        // between them would show: 23.7 for the list, 0.0 for the invoice.
        const auto customer = read<CustomerModel>(R"({"Id":"c1","FirstName":"Nikos","IsCompany":true,"HasInvoice":true,
            "CustomerInvoiceInfo":{"AFM":"094014201","Address":{"City":"Athens","Latitude":38}},
            "CustomerAddresses":[{"AddressName":"Ermou","StreetNo":"5","Latitude":38,"Longtitude":23.7}]})");
        // An integer in the JSON is accepted for a real field: 38 is held as 38.0.
        QCOMPARE(customer.customerInvoiceInfo->address.latitude, 38.0);
        QCOMPARE(customer.customerInvoiceInfo->address.longtitude, 0.0);
        QCOMPARE(customer.customerAddresses->front().longtitude, 23.7);
        const Json written = customer.toJson();
        QCOMPARE(dump(written["CustomerAddresses"][0]["Longtitude"]), QByteArray("23.7"));
        QCOMPARE(dump(written["CustomerInvoiceInfo"]["Address"]["Longtitude"]), QByteArray("0.0"));
        // With names, flags, invoicing data and addresses filled in, the written form must read
        // back as an equal customer.
        QVERIFY(CustomerModel::fromJson(written) == customer);

        // The empty list is held and written as [], but a null invoice record reads as not held.
        const auto noAddresses = read<CustomerModel>(R"({"CustomerAddresses":[],"CustomerInvoiceInfo":null})");
        QVERIFY(noAddresses.customerAddresses && noAddresses.customerAddresses->empty());
        QVERIFY(!noAddresses.customerInvoiceInfo);
        QCOMPARE(dump(noAddresses.toJson()["CustomerAddresses"]), QByteArray("[]"));
    }

    void taxRegistryAnswer()
    {
        const auto bare = read<AadeInfoModel>(R"({"Onomasia":"ACME AE"})");
        // The zip code is an integer, so an absent one becomes 0 and is written as 0, not as null
        // or "".
        QCOMPARE(bare.zipCode, 0);
        // companyName() falls back to Onomasia when there is no CommercialTitle; when both are
        // held, as in the next fixture, the title wins.
        QCOMPARE(bare.companyName(), QStringLiteral("ACME AE"));
        QCOMPARE(dump(bare.toJson()),
                 QByteArray(R"({"Onomasia":"ACME AE","CommercialTitle":null,"StreetNo":"","ZipCode":0,"City":"",)"
                            R"("AFM":"","DOY":"","Profession":""})"));
        QCOMPARE(read<AadeInfoModel>(R"({"Onomasia":"ACME AE","CommercialTitle":"Acme"})").companyName(),
                 QStringLiteral("Acme"));
        QCOMPARE(read<AadeInfoModel>(R"({"ZipCode":10431})").zipCode, 10431);
    }

    void formRecordsWriteTheirMaps()
    {
        // Built from the inside out: the field goes into a section and the section into the form.
        // The field's value is left unset on purpose and must appear as null, not be dropped.
        FormChildModel afm;
        afm.label = QStringLiteral("VAT number");
        afm.type = QStringLiteral("textfield");
        afm.id = QStringLiteral("afm");
        afm.isRequired = true;
        FormSectionModel section;
        section.sectionTitle = QStringLiteral("Company");
        section.children = {afm};
        CustomerFormModel form;
        form.formType = QStringLiteral("company");
        form.sections = {section};
        QCOMPARE(dump(form.toJson()),
                 QByteArray(R"({"formType":"company","sections":[{"sectionTitle":"Company","children":[{"label":"VAT number",)"
                            R"("type":"textfield","id":"afm","isRequired":true,"value":null}]}]})"));
        QCOMPARE(dump(CountryModel{QStringLiteral("Greece")}.toJson()), QByteArray(R"({"name":"Greece"})"));
        QCOMPARE(dump(KeyValueModel{QStringLiteral("hasInvoice"), QStringLiteral("true")}.toJson()),
                 QByteArray(R"({"key":"hasInvoice","value":"true"})"));
        // The values are given by position, so the order of the members matters: key, value, text,
        // allowCancel, allowTransform.
        const ReceiptTypeModel retail{QStringLiteral("ALP"), 1, QStringLiteral("Retail Receipt"), true, true};
        QCOMPARE(dump(retail.toJson()),
                 QByteArray(R"({"key":"ALP","value":1,"text":"Retail Receipt","allowCancel":true,"allowTransform":true})"));
    }

    void pastReceipts()
    {
        const auto bare = read<PastReceiptModel>(R"({"ReceiptId":"r1","TotalPrice":12})");
        QCOMPARE(bare.canceled, false);
        QCOMPARE(bare.totalPrice, 12.0);
        // The missing time stamp is held as nothing and written as null, whereas the missing
        // Canceled flag becomes a plain false.
        QVERIFY(!bare.dtStamp);
        QCOMPARE(dump(bare.toJson()),
                 QByteArray(R"({"ReceiptId":"r1","ReceiptNumber":null,"DTStamp":null,"TotalPrice":12.0,"OrderOrigin":null,)"
                            R"("OrderOriginText":null,"ReceiptType":null,"ReceiptTypeText":null,"CustomerName":null,)"
                            R"("Comments":null,"Canceled":false,"TableText":null,"PaymentTypeText":null})"));
    }

    void receiptDetails()
    {
        // Discount, DiscountAmount, IsCardPayment and Series carry arbitrary values; the record
        // does not read them, so their types cannot fail it. The time stamp key is spelled DTstamp
        // here and kept as text, without parsing.
        const auto receipt = read<ReceiptDetailsModel>(R"({"Id":"r1","TableText":"T4","DTstamp":"2025-03-05T14:07:00",
            "CustomerId":"c1","Customer":{"FirstName":"Nikos"},"TotalPrice":12,"Canceled":true,
            "Order":{"Id":"o1","OrderProducts":[]},"Vats":[{"Percentage":"24","TotalVatAmount":2.3}],
            "PaymentTypeHistories":[{"PaymentTypeText":"Cash","Amount":12}],
            "Discount":"any","DiscountAmount":"x","IsCardPayment":"yes","Series":5})");
        QCOMPARE(receipt.dtStamp, QStringLiteral("2025-03-05T14:07:00"));
        QCOMPARE(receipt.customer->firstName, QStringLiteral("Nikos"));
        QCOMPARE(receipt.order->id, QStringLiteral("o1"));
        QCOMPARE(receipt.paymentTypeHistories->front().amount, 12.0);
        QCOMPARE(receipt.totalNetPrice, 0.0);
        // Only the table text is written, although the order, customer, payments and totals are
        // held. Writing a receipt and reading it back therefore loses nearly everything.
        QCOMPARE(dump(receipt.toJson()), QByteArray(R"({"TableText":"T4"})"));

        // The customer counts only beside its id, and is not even looked at without one.
        QVERIFY(!read<ReceiptDetailsModel>(R"({"CustomerId":null,"Customer":{"FirstName":"Nikos"}})").customer);
        // FirstName is a number, which would refuse a customer, yet the receipt reads because
        // CustomerId is absent. With the id present, the same customer makes the next read fail.
        QVERIFY(!read<ReceiptDetailsModel>(R"({"Customer":{"FirstName":7}})").customer);
        QVERIFY(!ReceiptDetailsModel::fromJson(parse(R"({"CustomerId":"c1","Customer":{"FirstName":7}})")));
        QVERIFY(!read<ReceiptDetailsModel>(R"({"CustomerId":"c1","Customer":null})").customer);
        // Key spelling counts: DTStamp is not DTstamp, so the time stamp stays unset.
        QVERIFY(!read<ReceiptDetailsModel>(R"({"DTStamp":"2025-03-05T14:07:00"})").dtStamp);
    }

    void revenueRows()
    {
        // The names arrive as Firstname and Lastname but are written as FirstName and LastName.
        const auto row = read<RevenueByUserModel>(R"({"UserId":"u1","Firstname":"Anna","Lastname":"P","TotalAmount":30,
                                                       "CashAmount":20.5,"NumberOfReceipt":3})");
        QCOMPARE(row.cardAmount, 0.0);
        QCOMPARE(dump(row.toJson()),
                 QByteArray(R"({"UserId":"u1","FirstName":"Anna","LastName":"P","DisplayName":null,"NumberOfReceipt":3,)"
                            R"("Date":null,"TotalAmount":30.0,"CashAmount":20.5,"CardAmount":0.0,"CreditAmount":0.0,)"
                            R"("DepositAmount":0.0,"IrisAmount":0.0,"TipAmount":0.0})"));
        // The written spelling is not read back, so a row that has been written and read again
        // loses both names.
        const auto written = read<RevenueByUserModel>(R"({"FirstName":"Anna","LastName":"P"})");
        QVERIFY(!written.firstName && !written.lastName);
    }
};

QTEST_GUILESS_MAIN(TestCustomerReceiptRecords)
#include "tst_customer_receipt_records.moc"
