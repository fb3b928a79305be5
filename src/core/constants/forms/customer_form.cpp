/*
 * Describes the two customer entry forms, company and individual, as data, and holds the list of
 * countries to choose from. Each form is a key and two sections of fields: the first section is
 * the form's own, the second comes from a helper that both share. A form is built anew at each
 * call with captions in the language current at that moment, so one that a caller keeps does not
 * follow a later language switch. The country list is the opposite: built once, in English only,
 * and shared by reference.
 */
#include "core/constants/forms/customer_form.h"

#include "core/localization/lang.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace customer_form {

namespace {

// Makes one field of a form: its caption, its kind of input ("textfield", "checkbox" or
// "selectField"), the id that names it whatever the language, and whether it must be filled in.
// The flag is only recorded here; nothing in these builders checks an entry. The last member
// starts out unset for every field.
FormChildModel child(QString label, const char *type, const char *id, bool isRequired)
{
    // The type and id are read as Latin-1, one character per byte, so they must stay plain ASCII
    // literals. Translated text, Greek for example, can only come in through the label, which is
    // already a QString.
    return FormChildModel{std::move(label), QString::fromLatin1(type), QString::fromLatin1(id), isRequired, std::nullopt};
}

// Both forms end with the same address section; only its title differs.
FormSectionModel addressSection(QString title, const Lang &lang)
{
    // Nine fields, of which three are required: addressName, zipCode and city. The country is the
    // only one that is not a text field. Since both forms call this helper, a field added here or
    // a flag changed here takes effect in the company form and the individual form alike.
    return FormSectionModel{std::move(title),
                            {
                                child(lang.customer_address_title(), "textfield", "title", false),
                                child(lang.customer_address_street(), "textfield", "addressName", true),
                                child(lang.customer_address_street_number(), "textfield", "streetNo", false),
                                child(lang.customer_address_postalcode(), "textfield", "zipCode", true),
                                child(lang.customer_address_area(), "textfield", "area", false),
                                child(lang.customer_address_city(), "textfield", "city", true),
                                child(lang.customer_address_country(), "selectField", "country", false),
                                child(lang.customer_address_floor(), "textfield", "floor", false),
                                child(lang.customer_address_bell(), "textfield", "bell", false),
                            }};
}

// The e-mail caption is the same in every language.
const QString emailLabel = u"EMAIL"_s;

} // namespace

// Ten fields of its own and the nine of the address, 19 in all. Six of the ten are required, which
// makes nine with the address's three. The required flags are fixed: they stay the same whether or
// not the hasInvoice checkbox is ticked. The contact fields are the reverse of the individual
// form's: here the first name is required and the last name optional.
CustomerFormModel companyFormData()
{
    // One Lang object serves the whole form, the address section included, so its captions all
    // come from the same language.
    const Lang lang = Lang::current();
    return CustomerFormModel{
        u"company"_s,
        {
            FormSectionModel{lang.customer_company_info(),
                             {
                                 child(lang.customer_invoice(), "checkbox", "hasInvoice", false),
                                 child(lang.customer_company_name(), "textfield", "companyName", true),
                                 child(lang.customer_company_vat(), "textfield", "afm", true),
                                 child(lang.customer_company_tax_office(), "textfield", "doy", true),
                                 child(lang.customer_company_activity(), "textfield", "profession", true),
                                 child(lang.customer_first_name(), "textfield", "firstName", true),
                                 child(lang.customer_last_name(), "textfield", "lastName", false),
                                 child(lang.customer_phone(), "textfield", "phone", true),
                                 child(emailLabel, "textfield", "email", false),
                                 child(lang.customer_comments(), "textfield", "notes", false),
                             }},
            addressSection(lang.customer_company_address(), lang),
        }};
}

// Seven fields of its own and the nine of the address, 16 in all, with five required: lastName and
// mobile here, and three in the address. The phone is optional because the mobile number is the
// required contact; the company form has no mobile field and requires the phone instead. Fields
// that both forms have, such as firstName and notes, carry the same id in each.
CustomerFormModel individualFormData()
{
    // Read at each call rather than kept in a static, which would hold on to the first language
    // used.
    const Lang lang = Lang::current();
    return CustomerFormModel{
        u"individual"_s,
        {
            FormSectionModel{lang.customer_info(),
                             {
                                 child(lang.customer_first_name(), "textfield", "firstName", false),
                                 child(lang.customer_last_name(), "textfield", "lastName", true),
                                 child(lang.customer_phone(), "textfield", "phone", false),
                                 child(lang.customer_mobile(), "textfield", "mobile", true),
                                 child(emailLabel, "textfield", "email", false),
                                 child(lang.customer_member_card(), "textfield", "membershipCardNumber", false),
                                 child(lang.customer_comments(), "textfield", "notes", false),
                             }},
            addressSection(lang.customer_address(), lang),
        }};
}

// The list is made at the first call, and later calls return the same vector. The reference
// therefore stays valid for the whole run, and a caller need not copy the list.
const std::vector<CountryModel> &countryList()
{
    // The select's order, kept as it stands (not strictly alphabetical: "Reunion" follows "Rwanda").
    static const std::vector<CountryModel> countries = [] {
        // The array takes its length and element type from the entries, so a new name needs no
        // count to be adjusted. Every entry must carry the _s suffix: a plain literal among the
        // QStrings would have another type, and the deduction would fail to compile.
        static const std::array names{
        u"Afghanistan"_s, u"Aland Islands"_s, u"Albania"_s, u"Algeria"_s, u"American Samoa"_s, u"Andorra"_s, u"Angola"_s,
        u"Anguilla"_s, u"Antarctica"_s, u"Antigua and Barbuda"_s, u"Argentina"_s, u"Armenia"_s, u"Aruba"_s, u"Australia"_s,
        u"Austria"_s, u"Azerbaijan"_s, u"Bahamas"_s, u"Bahrain"_s, u"Bangladesh"_s, u"Barbados"_s, u"Belarus"_s,
        u"Belgium"_s, u"Belize"_s, u"Benin"_s, u"Bermuda"_s, u"Bhutan"_s, u"Bolivia, Plurinational State of"_s,
        u"Bosnia and Herzegovina"_s, u"Botswana"_s, u"Brazil"_s, u"British Indian Ocean Territory"_s,
        u"Brunei Darussalam"_s, u"Bulgaria"_s, u"Burkina Faso"_s, u"Burundi"_s, u"Cambodia"_s, u"Cameroon"_s, u"Canada"_s,
        u"Cape Verde"_s, u"Cayman Islands"_s, u"Central African Republic"_s, u"Chad"_s, u"Chile"_s, u"China"_s,
        u"Christmas Island"_s, u"Cocos (Keeling) Islands"_s, u"Colombia"_s, u"Comoros"_s, u"Congo"_s,
        u"Congo, The Democratic Republic of the Congo"_s, u"Cook Islands"_s, u"Costa Rica"_s, u"Cote d'Ivoire"_s,
        u"Croatia"_s, u"Cuba"_s, u"Cyprus"_s, u"Czech Republic"_s, u"Denmark"_s, u"Djibouti"_s, u"Dominica"_s,
        u"Dominican Republic"_s, u"Ecuador"_s, u"Egypt"_s, u"El Salvador"_s, u"Equatorial Guinea"_s, u"Eritrea"_s,
        u"Estonia"_s, u"Ethiopia"_s, u"Falkland Islands (Malvinas)"_s, u"Faroe Islands"_s, u"Fiji"_s, u"Finland"_s,
        u"France"_s, u"French Guiana"_s, u"French Polynesia"_s, u"Gabon"_s, u"Gambia"_s, u"Georgia"_s, u"Germany"_s,
        u"Ghana"_s, u"Gibraltar"_s, u"Greece"_s, u"Greenland"_s, u"Grenada"_s, u"Guadeloupe"_s, u"Guam"_s, u"Guatemala"_s,
        u"Guernsey"_s, u"Guinea"_s, u"Guinea-Bissau"_s, u"Guyana"_s, u"Haiti"_s, u"Holy See (Vatican City State)"_s,
        u"Honduras"_s, u"Hong Kong"_s, u"Hungary"_s, u"Iceland"_s, u"India"_s, u"Indonesia"_s,
        u"Iran, Islamic Republic of Persian Gulf"_s, u"Iraq"_s, u"Ireland"_s, u"Isle of Man"_s, u"Israel"_s, u"Italy"_s,
        u"Jamaica"_s, u"Japan"_s, u"Jersey"_s, u"Jordan"_s, u"Kazakhstan"_s, u"Kenya"_s, u"Kiribati"_s,
        u"Korea, Democratic People's Republic of Korea"_s, u"Korea, Republic of South Korea"_s, u"Kuwait"_s,
        u"Kyrgyzstan"_s, u"Laos"_s, u"Latvia"_s, u"Lebanon"_s, u"Lesotho"_s, u"Liberia"_s, u"Libyan Arab Jamahiriya"_s,
        u"Liechtenstein"_s, u"Lithuania"_s, u"Luxembourg"_s, u"Macao"_s, u"Macedonia"_s, u"Madagascar"_s, u"Malawi"_s,
        u"Malaysia"_s, u"Maldives"_s, u"Mali"_s, u"Malta"_s, u"Marshall Islands"_s, u"Martinique"_s, u"Mauritania"_s,
        u"Mauritius"_s, u"Mayotte"_s, u"Mexico"_s, u"Micronesia, Federated States of Micronesia"_s, u"Moldova"_s,
        u"Monaco"_s, u"Mongolia"_s, u"Montenegro"_s, u"Montserrat"_s, u"Morocco"_s, u"Mozambique"_s, u"Myanmar"_s,
        u"Namibia"_s, u"Nauru"_s, u"Nepal"_s, u"Netherlands"_s, u"Netherlands Antilles"_s, u"New Caledonia"_s,
        u"New Zealand"_s, u"Nicaragua"_s, u"Niger"_s, u"Nigeria"_s, u"Niue"_s, u"Norfolk Island"_s,
        u"Northern Mariana Islands"_s, u"Norway"_s, u"Oman"_s, u"Pakistan"_s, u"Palau"_s,
        u"Palestinian Territory, Occupied"_s, u"Panama"_s, u"Papua New Guinea"_s, u"Paraguay"_s, u"Peru"_s,
        u"Philippines"_s, u"Pitcairn"_s, u"Poland"_s, u"Portugal"_s, u"Puerto Rico"_s, u"Qatar"_s, u"Romania"_s,
        u"Russia"_s, u"Rwanda"_s, u"Reunion"_s, u"Saint Barthelemy"_s, u"Saint Helena, Ascension and Tristan Da Cunha"_s,
        u"Saint Kitts and Nevis"_s, u"Saint Lucia"_s, u"Saint Martin"_s, u"Saint Pierre and Miquelon"_s,
        u"Saint Vincent and the Grenadines"_s, u"Samoa"_s, u"San Marino"_s, u"Sao Tome and Principe"_s, u"Saudi Arabia"_s,
        u"Senegal"_s, u"Serbia"_s, u"Seychelles"_s, u"Sierra Leone"_s, u"Singapore"_s, u"Slovakia"_s, u"Slovenia"_s,
        u"Solomon Islands"_s, u"Somalia"_s, u"South Africa"_s, u"South Sudan"_s,
        u"South Georgia and the South Sandwich Islands"_s, u"Spain"_s, u"Sri Lanka"_s, u"Sudan"_s, u"Suriname"_s,
        u"Svalbard and Jan Mayen"_s, u"Swaziland"_s, u"Sweden"_s, u"Switzerland"_s, u"Syrian Arab Republic"_s, u"Taiwan"_s,
        u"Tajikistan"_s, u"Tanzania, United Republic of Tanzania"_s, u"Thailand"_s, u"Timor-Leste"_s, u"Togo"_s,
        u"Tokelau"_s, u"Tonga"_s, u"Trinidad and Tobago"_s, u"Tunisia"_s, u"Turkey"_s, u"Turkmenistan"_s,
        u"Turks and Caicos Islands"_s, u"Tuvalu"_s, u"Uganda"_s, u"Ukraine"_s, u"United Arab Emirates"_s,
        u"United Kingdom"_s, u"United States"_s, u"Uruguay"_s, u"Uzbekistan"_s, u"Vanuatu"_s,
        u"Venezuela, Bolivarian Republic of Venezuela"_s, u"Vietnam"_s, u"Virgin Islands, British"_s,
        u"Virgin Islands, U.S."_s, u"Wallis and Futuna"_s, u"Yemen"_s, u"Zambia"_s, u"Zimbabwe"_s
        };
        std::vector<CountryModel> list;
        // The final size is known, so the vector allocates once instead of growing as the names go
        // in.
        list.reserve(names.size());
        // The names go in one by one in the array's order, with no sorting, so a name's place
        // above is its place in the list.
        for (const QString &name : names)
            list.push_back(CountryModel{name});
        return list;
    }();
    return countries;
}

} // namespace customer_form
