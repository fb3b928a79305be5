/*
 * These functions turn customer and tax-registry models into the text values of the customer form,
 * keyed by field id, and check such values before a save. registryValues() and editValues()
 * produce values for the form, while missingFields() reads a map of them against the form
 * definitions. A key that is absent means "no value", and isFilled() is where that meaning is
 * settled. The functions keep no state between calls, so they can be called in any order.
 */
#include "features/order_settings/viewmodel/customer_form_values_rules.h"

#include "core/constants/forms/customer_form.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace customer_form_values {

namespace {

const QString company = u"company"_s;
const QString selectField = u"selectField"_s;

// An absent optional adds no key at all, so isFilled() reports the field as not filled. Inserting
// an empty text instead would count as filled and let a required field pass.
void put(QVariantMap &values, const QString &key, const std::optional<QString> &value)
{
    if (value)
        values.insert(key, *value);
}

// Flags travel as texts like the other form values. In JavaScript the text "false" is truthy, so
// QML has to compare with "true" rather than test the value itself.
QString flagText(bool flag) { return flag ? u"true"_s : u"false"_s; }

} // namespace

StreetParts splitStreet(const QString &street)
{
    const QStringList words = street.split(u' ');
    if (words.size() < 2)
        return {QString(), street};
    const QString &last = words.last();
    // For "Ermou 12" (8 characters) the last word is 2 long, so left(6) gives "Ermou " with its
    // space. If the text ends in a space, the last word is empty: the number is then "" and the
    // street is the whole text.
    return {last, street.left(street.size() - last.size())};
}

std::optional<PersonName> splitLegalName(const QString &legalName)
{
    const QStringList parts = legalName.split(u"  "_s);
    if (parts.size() < 2)
        return std::nullopt;
    // "LAST  FIRST OTHER" splits into "LAST" and "FIRST OTHER", and section() keeps only "FIRST"
    // of the second part. Parts after a further double space are ignored.
    return PersonName{parts[0], parts[1].section(u' ', 0, 0)};
}

std::vector<KeyValueModel> registryValues(const AadeInfoModel &info, const QString &customerType)
{
    std::vector<KeyValueModel> values{{u"afm"_s, info.afm}, {u"doy"_s, info.doy}};
    // An answer without any name leaves the company name as it was.
    if (info.commercialTitle || info.onomasia)
        values.push_back({u"companyName"_s, info.companyName()});
    values.push_back({u"profession"_s, info.profession});
    const StreetParts street = splitStreet(info.streetNo);
    values.push_back({u"streetNo"_s, street.streetNo});
    values.push_back({u"addressName"_s, street.addressName});
    // The registry answer holds the postal code as a number, the form as a text.
    values.push_back({u"zipCode"_s, QString::number(info.zipCode)});
    values.push_back({u"city"_s, info.city});
    // The personal name comes from `onomasia` alone, even when `commercialTitle` is present too.
    // If it cannot be split, neither key is added and the names in the form stay untouched.
    if (customerType == u"individual"_s && info.onomasia) {
        if (const auto name = splitLegalName(*info.onomasia)) {
            values.push_back({u"lastName"_s, name->lastName});
            values.push_back({u"firstName"_s, name->firstName});
        }
    }
    return values;
}

bool isFilled(const QVariantMap &values, const QString &id)
{
    const auto found = values.constFind(id);
    // The end check has to come first, because the iterator may not be dereferenced there. A
    // missing key, an undefined value and a null value all count as not filled.
    return found != values.cend() && found->isValid() && !found->isNull();
}

QStringList missingFields(const QString &customerType, const QVariantMap &values)
{
    QStringList missing;
    const CustomerFormModel main = customerType == company ? customer_form::companyFormData() : customer_form::individualFormData();
    // The first section holds the main fields and the second the address, so the definitions must
    // keep that order for this check to work.
    for (const FormChildModel &child : main.sections.at(0).children)
        if (child.isRequired && !isFilled(values, child.id))
            missing.append(child.id);

    // The address sections of both forms are the same.
    const std::vector<FormChildModel> address = customer_form::individualFormData().sections.at(1).children;
    // The select field is left out because a new customer's country starts at a default. Counting
    // it would demand a full address from a customer who gave none.
    const bool addressStarted = std::any_of(address.begin(), address.end(), [&values](const FormChildModel &child) {
        return child.type != selectField && isFilled(values, child.id);
    });
    // With only the city filled, every other required address field is reported, and with no
    // address text at all none is.
    if (addressStarted)
        for (const FormChildModel &child : address)
            if (child.isRequired && !isFilled(values, child.id))
                missing.append(child.id);
    return missing;
}

QVariantMap editValues(const CustomerModel &customer)
{
    QVariantMap values;
    put(values, u"id"_s, customer.id);
    put(values, u"email"_s, customer.email);
    put(values, u"membershipCardNumber"_s, customer.membershipCardNumber);
    values.insert(u"notes"_s, customer.notes);
    values.insert(u"firstName"_s, customer.firstName);
    values.insert(u"lastName"_s, customer.lastName);
    put(values, u"phone"_s, customer.phone);
    put(values, u"mobile"_s, customer.mobile);
    values.insert(u"hasInvoice"_s, flagText(customer.hasInvoice));
    values.insert(u"isCompany"_s, flagText(customer.isCompany));
    if (const auto &invoice = customer.customerInvoiceInfo) {
        // Without invoice data these four keys stay out, so missingFields() reports the required
        // ones among them until they are filled.
        values.insert(u"companyName"_s, invoice->companyName);
        values.insert(u"afm"_s, invoice->afm);
        values.insert(u"doy"_s, invoice->doy);
        values.insert(u"profession"_s, invoice->profession);
    }
    if (customer.customerAddresses && !customer.customerAddresses->empty()) {
        // The form shows the first address; the others stay as stored.
        const CustomerAddressModel &address = customer.customerAddresses->front();
        put(values, u"addressId"_s, address.id);
        values.insert(u"streetNo"_s, address.streetNo);
        values.insert(u"addressName"_s, address.addressName);
        values.insert(u"zipCode"_s, address.zipCode);
        values.insert(u"area"_s, address.area);
        values.insert(u"city"_s, address.city);
        values.insert(u"country"_s, address.country);
        values.insert(u"addressPhone"_s, address.addressPhone);
        values.insert(u"title"_s, address.title);
        values.insert(u"floor"_s, address.floor);
        values.insert(u"bell"_s, address.bell);
        // Each coordinate is judged on its own, and exactly 0 means not set. The shortest format
        // writes just enough digits to read back the same double, so 37.98 becomes "37.98" and not
        // a longer expansion.
        if (address.latitude != 0.0)
            values.insert(u"latitude"_s, QString::number(address.latitude, 'g', QLocale::FloatingPointShortest));
        if (address.longtitude != 0.0)
            values.insert(u"longtitude"_s, QString::number(address.longtitude, 'g', QLocale::FloatingPointShortest));
    }
    return values;
}

} // namespace customer_form_values
