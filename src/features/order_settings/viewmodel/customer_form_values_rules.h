#pragma once
// The rules behind the customer form and its dialogs: what a tax-registry answer fills in, which
// fields a save still misses, and the values an edit starts from. The QML form and dialogs ask
// these through CustomerForms (customer_forms_rules.h); the values are texts keyed by field id, as the
// form reports them.
#include "core/models/customer/aade_info_model.h"
#include "core/models/customer/customer_model.h"
#include "core/models/customer_form/key_value_model.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace customer_form_values {

// A registry's "street and number" text taken apart: the number is the last word (split at
// single spaces) and the street is what precedes it, its trailing space kept. A text of one word
// is all street.
struct StreetParts {
    QString streetNo;
    QString addressName;
};
StreetParts splitStreet(const QString &street);

// An individual's legal name as the registry writes it, "LAST  FIRST OTHER": the part before
// the first double space, and the first word of the part after it. None without a double space.
struct PersonName {
    QString lastName;
    QString firstName;
};
std::optional<PersonName> splitLegalName(const QString &legalName);

// The values a registry answer fills in, in the order the form reports them: VAT number, tax
// office, company name (the trade name, else the legal name; none when both are missing),
// activity, street number, street, postal code, city, and for an individual with a splittable
// legal name the last and first name.
std::vector<KeyValueModel> registryValues(const AadeInfoModel &info, const QString &customerType);

// Whether `values` holds a value for `id` that is not null; an empty text counts as filled.
bool isFilled(const QVariantMap &values, const QString &id);

// The ids of the required fields a save of `customerType` ("company", else the individual form)
// still misses, in the definitions' order: the main fields always, the address fields once any
// address text field (not the country) holds a value.
QStringList missingFields(const QString &customerType, const QVariantMap &values);

// The values the edit dialog starts from: the customer's own fields (those it lacks stay out, so
// a required one must be filled), its invoice data and its first address ("addressId", the
// address fields, and the coordinates as decimal texts when not 0).
QVariantMap editValues(const CustomerModel &customer);

} // namespace customer_form_values
