// The customer forms as data and the rules the form and its dialogs follow: the definitions'
// required fields, the country list, the registry answer taken apart, the required-field check and
// the values an edit starts from.
#include "core/constants/forms/customer_form.h"
#include "core/localization/lang.h"
#include "features/order_settings/viewmodel/customer_form_values_rules.h"

#include <QTest>

using namespace customer_form_values;

namespace {

// id -> required, for the children of a section.
QMap<QString, bool> requiredFlags(const FormSectionModel &section)
{
    // QMap sorts by key and keeps one entry per key, so a comparison of these maps says nothing
    // about field order or a repeated id. The ids() helper covers both.
    QMap<QString, bool> flags;
    for (const auto &child : section.children)
        flags.insert(child.id, child.isRequired);
    return flags;
}

// Keeps the section's order and any repeated id, so comparing the result with a list checks order,
// spelling and count in one step.
QStringList ids(const FormSectionModel &section)
{
    QStringList list;
    for (const auto &child : section.children)
        list.append(child.id);
    return list;
}

// Keys are read as Latin-1, which suits the plain ASCII field ids. The entered text sits in the
// QVariant and may be Greek. A key given twice keeps its last value.
QVariantMap values(std::initializer_list<std::pair<const char *, QVariant>> entries)
{
    QVariantMap map;
    for (const auto &[key, value] : entries)
        map.insert(QString::fromLatin1(key), value);
    return map;
}

} // namespace

// Each private slot is a test, apart from init and the two _data slots, which fill the table for
// the slot of the same name. The language is the state the tests share.
class TestCustomerFormRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The loaded language is
    // global, so without the reset a test that runs after the Greek one would compare English
    // titles with Greek captions.
    void init() { Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt}); }

    void definitionsHoldTheirFieldsInOrder()
    {
        const CustomerFormModel company = customer_form::companyFormData();
        const CustomerFormModel individual = customer_form::individualFormData();
        QCOMPARE(company.formType, QStringLiteral("company"));
        QCOMPARE(individual.formType, QStringLiteral("individual"));
        // The sizes are checked before any section is indexed. A failed QCOMPARE leaves the test
        // function, so sections[0] and sections[1] are not read when they do not exist.
        QCOMPARE(company.sections.size(), 2u);
        QCOMPARE(individual.sections.size(), 2u);
        QCOMPARE(ids(company.sections[0]), (QStringList{"hasInvoice", "companyName", "afm", "doy", "profession", "firstName", "lastName",
                                                         "phone", "email", "notes"}));
        QCOMPARE(ids(individual.sections[0]),
                 (QStringList{"firstName", "lastName", "phone", "mobile", "email", "membershipCardNumber", "notes"}));
        // The address sections are the same but for their titles.
        QCOMPARE(company.sections[1].children, individual.sections[1].children);
        // Only the company's address fields are written out, because the comparison just above
        // already ties the individual's to them.
        QCOMPARE(ids(company.sections[1]),
                 (QStringList{"title", "addressName", "streetNo", "zipCode", "area", "city", "country", "floor", "bell"}));
        QCOMPARE(company.sections[0].sectionTitle, QStringLiteral("COMPANY INFO"));
        QCOMPARE(company.sections[1].sectionTitle, QStringLiteral("COMPANY ADDRESS"));
        QCOMPARE(individual.sections[1].sectionTitle, QStringLiteral("ADDRESS"));
        // Positions follow the lists above: child 0 of the main section is hasInvoice and child 6
        // of the address is country. Moving a field means changing these indexes too.
        QCOMPARE(company.sections[0].children[0].type, QStringLiteral("checkbox"));
        QCOMPARE(company.sections[1].children[6].type, QStringLiteral("selectField"));
        // A definition describes fields and carries no entered value. If a child does hold one,
        // the failure prints its id.
        for (const auto &form : {company, individual})
            for (const auto &section : form.sections)
                for (const auto &child : section.children)
                    QVERIFY2(!child.value, qPrintable(child.id));
        // Fresh objects with equal content at each call.
        QCOMPARE(customer_form::companyFormData(), company);
    }

    // The two forms ask for opposite halves of the same pairs: a company needs firstName and
    // phone, an individual lastName and mobile. A rule that reads the wrong definition would
    // therefore show up here.
    void requiredFlagsDifferByForm()
    {
        const auto company = requiredFlags(customer_form::companyFormData().sections[0]);
        const auto individual = requiredFlags(customer_form::individualFormData().sections[0]);
        const auto address = requiredFlags(customer_form::individualFormData().sections[1]);
        QCOMPARE(company, (QMap<QString, bool>{{"hasInvoice", false}, {"companyName", true}, {"afm", true}, {"doy", true},
                                               {"profession", true}, {"firstName", true}, {"lastName", false}, {"phone", true},
                                               {"email", false}, {"notes", false}}));
        QCOMPARE(individual, (QMap<QString, bool>{{"firstName", false}, {"lastName", true}, {"phone", false}, {"mobile", true},
                                                  {"email", false}, {"membershipCardNumber", false}, {"notes", false}}));
        // The three true entries, addressName, zipCode and city, are the ones missingFields
        // reports once an address has been started.
        QCOMPARE(address, (QMap<QString, bool>{{"title", false}, {"addressName", true}, {"streetNo", false}, {"zipCode", true},
                                               {"area", false}, {"city", true}, {"country", false}, {"floor", false}, {"bell", false}}));
    }

    void captionsFollowTheLanguageButEmailStays()
    {
        // The language is loaded before the form is built, so the definition takes its captions
        // from the Greek texts.
        Lang::load(LangLocale{QStringLiteral("el"), std::nullopt, std::nullopt});
        const CustomerFormModel company = customer_form::companyFormData();
        // Comparing with Lang::current() alone would also pass if English were still loaded, so
        // the next check rules out the English caption. Child 1 is companyName and child 8 is
        // email.
        QCOMPARE(company.sections[0].children[1].label, Lang::current().customer_company_name());
        QVERIFY(company.sections[0].children[1].label != QStringLiteral("COMPANY NAME"));
        QCOMPARE(company.sections[0].children[8].label, QStringLiteral("EMAIL"));
    }

    void countryListHas242WithGreeceAt81()
    {
        // Held by reference, because the last check compares addresses: a second call must give
        // the same list object, not an equal copy.
        const auto &countries = customer_form::countryList();
        QCOMPARE(countries.size(), 242u);
        // Ties the index constant to the country it must point at. Adding or removing an entry
        // before Greece shifts the list and fails here unless the constant moves with it.
        QCOMPARE(countries[customer_form::defaultCountryIndex].name, QStringLiteral("Greece"));
        QCOMPARE(countries.front().name, QStringLiteral("Afghanistan"));
        QCOMPARE(countries.back().name, QStringLiteral("Zimbabwe"));
        // The select's own order, not a sorted one.
        const auto at = [&countries](const char *name) {
            // A name that is not found gives the list's size, 242, and not an error. The order
            // check still fails then: a missing Reunion would match only if Rwanda stood at 241,
            // and that place is Zimbabwe's.
            return std::find_if(countries.begin(), countries.end(), [name](const CountryModel &c) { return c.name == QLatin1String(name); })
                 - countries.begin();
        };
        // Sorting by name would put Reunion before Rwanda. Here it must come directly after, so
        // sorting the list breaks this check.
        QCOMPARE(at("Reunion"), at("Rwanda") + 1);
        QCOMPARE(&customer_form::countryList(), &countries);
    }

    // Fills the table for streetSplit; Qt Test pairs the two by the _data suffix. Columns are
    // fetched by name, and each row must supply its values in the order the columns are added.
    void streetSplit_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("streetNo");
        QTest::addColumn<QString>("addressName");
        // The last word becomes the number and is cut off the end, while the space before it
        // stays. That is why the expected address name ends in a space.
        QTest::newRow("number last") << "ΛΕΩΦ ΚΗΦΙΣΙΑΣ 12" << "12" << "ΛΕΩΦ ΚΗΦΙΣΙΑΣ ";
        // With a single word there is nothing to split off, so the word is the address name and
        // the number is empty.
        QTest::newRow("one word") << "Πλατεία" << "" << "Πλατεία";
        // Only the final 12 is removed. Replacing the number wherever it occurs would also eat the
        // leading one and leave " ΟΔΟΣ ".
        QTest::newRow("last word repeated") << "12 ΟΔΟΣ 12" << "12" << "12 ΟΔΟΣ ";
        QTest::newRow("empty") << "" << "" << "";
    }

    void streetSplit()
    {
        QFETCH(QString, street);
        // One call gives both parts. QTEST compares each with the current row's column of that
        // name.
        const StreetParts parts = splitStreet(street);
        QTEST(parts.streetNo, "streetNo");
        QTEST(parts.addressName, "addressName");
    }

    void registryValuesInReportingOrder()
    {
        AadeInfoModel info;
        // The two spaces after the first word matter: they separate the last name from the rest
        // when the type is individual. Collapsing them would change what the test covers.
        info.onomasia = QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ  ΓΕΩΡΓΙΟΣ ΚΩΝΣΤΑΝΤΙΝΟΥ");
        // This field carries the whole street line, name and number together. The expected entries
        // show it split into streetNo=12 and an addressName with its trailing space.
        info.streetNo = QStringLiteral("ΛΕΩΦ ΚΗΦΙΣΙΑΣ 12");
        // A number here, but reported as the text 11526 like the other values.
        info.zipCode = 11526;
        info.city = QStringLiteral("ΑΘΗΝΑ");
        info.afm = QStringLiteral("094014201");
        info.doy = QStringLiteral("ΦΑΕ ΑΘΗΝΩΝ");
        info.profession = QStringLiteral("ΕΣΤΙΑΣΗ");

        // Flattens each entry to key=value, so one list comparison checks keys, values and order
        // together.
        const auto keys = [](const std::vector<KeyValueModel> &entries) {
            QStringList list;
            for (const auto &e : entries)
                list << e.key + u'=' + e.value;
            return list;
        };
        // No trade name: the legal name is the company name; a company never splits it.
        QCOMPARE(keys(registryValues(info, QStringLiteral("company"))),
                 (QStringList{"afm=094014201", "doy=ΦΑΕ ΑΘΗΝΩΝ", "companyName=ΠΑΠΑΔΟΠΟΥΛΟΣ  ΓΕΩΡΓΙΟΣ ΚΩΝΣΤΑΝΤΙΝΟΥ", "profession=ΕΣΤΙΑΣΗ",
                              "streetNo=12", "addressName=ΛΕΩΦ ΚΗΦΙΣΙΑΣ ", "zipCode=11526", "city=ΑΘΗΝΑ"}));
        // An individual's legal name: last name before the double space, the first word after it.
        const auto individual = keys(registryValues(info, QStringLiteral("individual")));
        // mid(8) skips the eight entries that come before the names. The third word of the legal
        // name appears in neither entry, since only the first word after the double space becomes
        // firstName.
        QCOMPARE(individual.mid(8), (QStringList{"lastName=ΠΑΠΑΔΟΠΟΥΛΟΣ", "firstName=ΓΕΩΡΓΙΟΣ"}));

        info.commercialTitle = QStringLiteral("Ταβέρνα Κήπος");
        // Both names are set now, and the trade name must win. This legal name has a single space,
        // so the individual case below ends after eight entries, without lastName and firstName.
        info.onomasia = QStringLiteral("ΚΗΠΟΣ ΕΠΕ");
        QCOMPARE(keys(registryValues(info, QStringLiteral("company")))[2], QStringLiteral("companyName=Ταβέρνα Κήπος"));
        // Without a double space an individual's names are left alone.
        QCOMPARE(keys(registryValues(info, QStringLiteral("individual"))).size(), 8);
        // Without any name the company name is not touched.
        info.commercialTitle.reset();
        // With both names empty the entry is left out altogether, not reported with an empty
        // value, so a company name already typed would not be overwritten by it.
        info.onomasia.reset();
        QVERIFY(!keys(registryValues(info, QStringLiteral("company"))).join(u',').contains(QStringLiteral("companyName")));
    }

    // Each row gives the form type, the values entered so far and the ids expected back, in the
    // order of the form's fields.
    void missingFields_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantMap>("entered");
        QTest::addColumn<QStringList>("missing");
        // These are the company's six required main fields. The required address fields are not
        // listed, because nothing of an address has been entered.
        QTest::newRow("empty company") << "company" << QVariantMap{}
                                       << QStringList{"companyName", "afm", "doy", "profession", "firstName", "phone"};
        QTest::newRow("empty individual") << "individual" << QVariantMap{} << QStringList{"lastName", "mobile"};
        QTest::newRow("no type checks as individual") << "" << QVariantMap{} << QStringList{"lastName", "mobile"};
        // Floor is optional itself, but entering it starts an address, and then addressName,
        // zipCode and city are all due.
        QTest::newRow("floor typed makes the address required")
            << "individual" << values({{"lastName", "Α"}, {"mobile", "69"}, {"floor", "2"}})
            << QStringList{"addressName", "zipCode", "city"};
        // Country is an address field too, yet it does not count as starting an address. Otherwise
        // a form with just a country chosen could not be saved without a street.
        QTest::newRow("the country alone does not")
            << "individual" << values({{"lastName", "Α"}, {"mobile", "69"}, {"country", "Greece"}, {"hasInvoice", "false"}}) << QStringList{};
        // A key that is present with empty text counts as filled; an absent key does not. Compare
        // the empty individual above, where the same two fields are reported.
        QTest::newRow("typed then emptied passes") << "individual" << values({{"lastName", ""}, {"mobile", ""}}) << QStringList{};
        // The key is present here, but its value is null, which is treated like an absent key and
        // unlike empty text.
        QTest::newRow("null is not filled") << "individual" << values({{"lastName", QVariant::fromValue(nullptr)}, {"mobile", "69"}})
                                            << QStringList{"lastName"};
        // City starts the address and meets its own requirement, leaving addressName and zipCode.
        // Four of the six main fields are filled, leaving firstName and phone, which come first.
        QTest::newRow("main fields first, then the address")
            << "company" << values({{"companyName", "Κ"}, {"afm", "1"}, {"doy", "Δ"}, {"profession", "Ε"}, {"city", "Αθήνα"}})
            << QStringList{"firstName", "phone", "addressName", "zipCode"};
    }

    void missingFields()
    {
        QFETCH(QString, type);
        QFETCH(QVariantMap, entered);
        // The namespace must be written out: inside the class, plain missingFields names this
        // slot, which takes no arguments.
        QTEST(customer_form_values::missingFields(type, entered), "missing");
    }

    void editValuesFromTheStoredCustomer()
    {
        CustomerModel customer;
        customer.id = QStringLiteral("c-3");
        customer.firstName = QStringLiteral("Maria");
        customer.lastName = QStringLiteral("Schmidt");
        customer.mobile = QStringLiteral("4915112345678");
        customer.hasInvoice = false;
        CustomerAddressModel first;
        first.id = QStringLiteral("addr-3");
        first.addressName = QStringLiteral("Torstraße");
        first.streetNo = QStringLiteral("14");
        first.country = QStringLiteral("Germany");
        // Only the latitude is set, so the two coordinates cover both cases: one is reported and
        // the other is left out.
        first.latitude = 52.5291;
        // The second address has a city and the first has none, so a value leaking from the second
        // would show up as Hamburg.
        CustomerAddressModel second;
        second.id = QStringLiteral("addr-3b");
        second.city = QStringLiteral("Hamburg");
        customer.customerAddresses = std::vector{first, second};

        // Fields of the first address appear even when it has no text for them: city comes as "".
        // As missingFields accepts a present empty text, these start values pass its address
        // check.
        const QVariantMap start = editValues(customer);
        QCOMPARE(start.value("id"), QVariant("c-3"));
        // The address's own id travels under a separate key, next to the customer's id.
        QCOMPARE(start.value("addressId"), QVariant("addr-3"));
        QCOMPARE(start.value("country"), QVariant("Germany"));
        QCOMPARE(start.value("latitude"), QVariant("52.5291"));
        // A coordinate of 0 is none; a field the record lacks is not filled.
        QVERIFY(!start.contains("longtitude"));
        QVERIFY(!start.contains("phone"));
        // Flags become the texts true and false, not booleans. The test sets no company flag on
        // the customer, and isCompany is still filled, with false.
        QCOMPARE(start.value("hasInvoice"), QVariant("false"));
        QCOMPARE(start.value("isCompany"), QVariant("false"));
        // Only the first address is shown.
        QCOMPARE(start.value("city"), QVariant(""));
        // A stored address makes the address required, and it is all there.
        QCOMPARE(customer_form_values::missingFields(QStringLiteral("individual"), start), QStringList{});
    }
};

// Supplies a main with a core application and no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCustomerFormRules)
#include "tst_customer_form_rules.moc"
