// Saving an edited customer against the sample back end: the update is the loaded customer with
// the form's fields applied, so what the form does not show survives (coordinates, group, branch,
// invoice data, further addresses) and the stored country stays unless the user picks another.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/network/path_segment.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order_settings/viewmodel/customer_form_values_rules.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "support/backend_calls.h"
#include "support/store_peer.h"

#include <QTest>

namespace {

// The customer `id` as the back end holds it.
Json storedCustomer(const QString &id)
{
    // Asks the back end directly and not the store, so the tests see what was really saved. The id
    // is encoded because it becomes one segment of the path.
    const Json info = backend_calls::body(
        backend_calls::call(QStringLiteral("GET"), QStringLiteral("customer/GetCustomerInfo/") + encodePathSegment(id)));
    // An answer that is not an object, or has no Customer, gives a null Json.
    return info.is_object() && info.contains("Customer") ? info["Customer"] : Json();
}

// Two JSON values as a failure shows them.
QByteArray differs(const Json &actual, const Json &expected)
{
    return json::dump(actual) + " != " + json::dump(expected);
}

// Parses the stored customer into the model an edit starts from. If parsing yields nothing, the
// result is an empty model, which saveEdit notices by its id.
CustomerModel loaded(const QString &id)
{
    const auto customer = CustomerModel::fromJson(storedCustomer(id));
    return customer.value_or(CustomerModel{});
}

} // namespace

// The tests share one peer with its back end. Each edit goes in through the store and is read back
// from the back end, then compared with the new values or with a copy taken before the save.
class TestCustomerUpdate : public QObject {
    Q_OBJECT

    StorePeer peer;

    // Looked up at each call, so no reference to the store is kept from one test to the next.
    OrderSettingsViewModel &store() { return Locator::get<OrderSettingsViewModel>(); }

    // Saves the edit of `id` with `changes` applied to the values the edit dialog starts from.
    void saveEdit(const QString &id, const QString &type, const QVariantMap &changes)
    {
        const CustomerModel customer = loaded(id);
        // The model's id is optional, hence the wrapped comparison. It stops the save if the
        // customer could not be loaded.
        QCOMPARE(customer.id, std::optional(id));
        // Starts from the full set of edit values, as the dialog does, and then overwrites just
        // the changed keys. Passing the changes alone would not show whether untouched fields,
        // such as the stored country, survive.
        QVariantMap values = customer_form_values::editValues(customer);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            values.insert(it.key(), it.value());
        // The loaded customer goes along as the base of the update: it still holds what the form
        // values lack, such as further addresses. The peer is then settled before the caller reads
        // the result back.
        QVERIFY(peer.drive(store().createCustomer(values, type, std::nullopt, true, customer)));
        QVERIFY(peer.settle());
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first test. If the back end does not start, its own error text is
        // shown.
        QVERIFY2(peer.start(), qPrintable(peer.backend.startError()));
        peer.useTestClock();
    }

    void init()
    {
        // Runs before each test. The tests count on the sample data being in its starting state,
        // as c-2 is edited by two of them.
        QVERIFY(peer.resetAndLogIn());
        Locator::get<AppViewModel>().write_mode(QStringLiteral("Receipts"));
    }

    // Settles after each test too, so that work still pending does not run into the next one.
    void cleanup() { QVERIFY(peer.settle()); }

    void anEditKeepsWhatTheFormDoesNotShow()
    {
        // Must be read before the save; read afterwards, the comparisons below would hold whatever
        // the save did. It is a separate copy, so the edit does not change it.
        const Json before = storedCustomer(QStringLiteral("c-3"));
        // One change on the customer and one on its address, so both levels of the record are
        // written.
        saveEdit(QStringLiteral("c-3"), QStringLiteral("individual"), {{"phone", "2101234567"}, {"floor", "4"}});
        const Json after = storedCustomer(QStringLiteral("c-3"));
        QCOMPARE(json::textAt(after, "Phone"), std::optional<QString>(QStringLiteral("2101234567")));
        const Json &address = after["CustomerAddresses"][0];
        QCOMPARE(json::textAt(address, "Floor"), std::optional<QString>(QStringLiteral("4")));
        // The stored country, not the select's default.
        QCOMPARE(json::textAt(address, "Country"), std::optional<QString>(QStringLiteral("Germany")));
        // The form values carry coordinates as text, while this compares JSON values, so a
        // latitude sent back as text or rounded on the way would fail.
        QVERIFY2(address["Latitude"] == before["CustomerAddresses"][0]["Latitude"], differs(address["Latitude"], before["CustomerAddresses"][0]["Latitude"]).constData());
        QVERIFY2(address["Longtitude"] == before["CustomerAddresses"][0]["Longtitude"], differs(address["Longtitude"], before["CustomerAddresses"][0]["Longtitude"]).constData());
        // The same id and a count of one show that the address was updated in place and not
        // replaced or added a second time.
        QCOMPARE(json::textAt(address, "Id"), std::optional<QString>(QStringLiteral("addr-3")));
        QCOMPARE(after["CustomerAddresses"].size(), size_t(1));
    }

    void furtherAddressesAndTheGroupSurvive()
    {
        const Json before = storedCustomer(QStringLiteral("c-1"));
        // This customer has two addresses. The country is the only address field changed, which
        // lets the checks below tell the shown address from the other one.
        saveEdit(QStringLiteral("c-1"), QStringLiteral("individual"), {{"notes", "Βεράντα, πάντα"}, {"country", "Cyprus"}});
        const Json after = storedCustomer(QStringLiteral("c-1"));
        QCOMPARE(json::textAt(after, "Notes"), std::optional<QString>(QStringLiteral("Βεράντα, πάντα")));
        QVERIFY2(after["CustomerGroupId"] == before["CustomerGroupId"], differs(after["CustomerGroupId"], before["CustomerGroupId"]).constData());
        QCOMPARE(after["CustomerAddresses"].size(), size_t(2));
        // A country the user picked is saved on the address the form shows only.
        QCOMPARE(json::textAt(after["CustomerAddresses"][0], "Country"), std::optional<QString>(QStringLiteral("Cyprus")));
        // The second address is compared as a whole, so any field lost or altered in it fails the
        // test.
        QVERIFY2(after["CustomerAddresses"][1] == before["CustomerAddresses"][1], differs(after["CustomerAddresses"][1], before["CustomerAddresses"][1]).constData());
        // Picking another country leaves the stored coordinates as they were.
        QVERIFY2(after["CustomerAddresses"][0]["Latitude"] == before["CustomerAddresses"][0]["Latitude"], differs(after["CustomerAddresses"][0]["Latitude"], before["CustomerAddresses"][0]["Latitude"]).constData());
    }

    void aCompanyKeepsItsInvoiceAddress()
    {
        const Json before = storedCustomer(QStringLiteral("c-2"));
        // The two changes land in different places: phone on the customer itself, profession
        // inside CustomerInvoiceInfo. The rest of the invoice data must stay, including its id and
        // address.
        saveEdit(QStringLiteral("c-2"), QStringLiteral("company"), {{"phone", "2109600999"}, {"profession", "Catering"}});
        const Json after = storedCustomer(QStringLiteral("c-2"));
        QCOMPARE(json::textAt(after, "Phone"), std::optional<QString>(QStringLiteral("2109600999")));
        QCOMPARE(json::textAt(after["CustomerInvoiceInfo"], "Profession"), std::optional<QString>(QStringLiteral("Catering")));
        QVERIFY2(after["CustomerInvoiceInfo"]["Address"] == before["CustomerInvoiceInfo"]["Address"], differs(after["CustomerInvoiceInfo"]["Address"], before["CustomerInvoiceInfo"]["Address"]).constData());
        QVERIFY2(after["CustomerInvoiceInfo"]["Id"] == before["CustomerInvoiceInfo"]["Id"], differs(after["CustomerInvoiceInfo"]["Id"], before["CustomerInvoiceInfo"]["Id"]).constData());
        // No address was typed, so none may be created. An absent key and a null both count as
        // none, and the key is tested first so that it is not read when absent.
        QVERIFY(!after.contains("CustomerAddresses") || after["CustomerAddresses"].is_null());
    }

    void aCompanysInvoiceAddressFollowsTheEditOfTheSamePlace()
    {
        // A customer of the test's own, entered with one address, so that its invoice address and
        // its customer address describe the same place. The form holds no id, as the customer is
        // new.
        const QVariantMap form{{"companyName", "Κήπος Ο.Ε."}, {"afm", "801234560"}, {"doy", "ΙΓ' Αθηνών"}, {"profession", "Εστίαση"},
                               {"firstName", "Νίκος"}, {"phone", "2105550000"}, {"hasInvoice", "true"},
                               {"addressName", "Πατησίων "}, {"streetNo", "110"}, {"zipCode", "11257"}, {"city", "Αθήνα"},
                               {"country", "Greece"}};
        QVERIFY(peer.drive(store().createCustomer(form, QStringLiteral("company"))));
        QVERIFY(peer.settle());
        // The new customer's id is not known here, so it is found through the tax number typed
        // above, taking the first match.
        const std::optional<QString> id = json::textAt(backend_calls::body(backend_calls::call(
                                                           QStringLiteral("GET"), QStringLiteral("Customer/GetByText/801234560")))[0],
                                                       "Id");
        // Checked before the id is dereferenced below.
        QVERIFY(id);
        // Changing 110 to 112 must reach both addresses. For c-2 the invoice address stays
        // untouched, since that edit types no address.
        saveEdit(*id, QStringLiteral("company"), {{"streetNo", "112"}});
        const Json after = storedCustomer(*id);
        QCOMPARE(json::textAt(after["CustomerAddresses"][0], "StreetNo"), std::optional<QString>(QStringLiteral("112")));
        QCOMPARE(json::textAt(after["CustomerInvoiceInfo"]["Address"], "StreetNo"), std::optional<QString>(QStringLiteral("112")));
    }

    void aCustomerWithoutAnAddressGetsTheTypedOne()
    {
        // c-2 starts with no customer address, so there is nothing to update and the typed fields
        // have to form a new one.
        saveEdit(QStringLiteral("c-2"), QStringLiteral("company"),
                 {{"addressName", "Βασ. Σοφίας"}, {"streetNo", "3"}, {"zipCode", "10674"}, {"city", "Αθήνα"}, {"country", "Greece"}});
        const Json after = storedCustomer(QStringLiteral("c-2"));
        // Exactly one entry: the typed address is created once and is the first in the list.
        QCOMPARE(after["CustomerAddresses"].size(), size_t(1));
        QCOMPARE(json::textAt(after["CustomerAddresses"][0], "AddressName"), std::optional<QString>(QStringLiteral("Βασ. Σοφίας")));
        QCOMPARE(json::textAt(after["CustomerAddresses"][0], "Country"), std::optional<QString>(QStringLiteral("Greece")));
    }
};

QTEST_GUILESS_MAIN(TestCustomerUpdate)
#include "tst_customer_update.moc"
