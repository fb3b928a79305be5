/*
 * This is the QML side of the customer form rules. It checks that a variant coming from QML holds
 * the expected model, passes it to the plain functions in customer_form_values, and packs the
 * result into lists and maps that QML can read. One shared instance serves both C++ callers and
 * the QML engine.
 */
#include "features/order_settings/viewmodel/customer_forms_rules.h"

#include "core/constants/forms/customer_form.h"
#include "features/order_settings/viewmodel/customer_form_values_rules.h"

#include <QJSEngine>

CustomerForms::CustomerForms(QObject *parent) : QObject(parent) {}

CustomerForms &CustomerForms::instance()
{
    // Created on first use and never deleted, so references to it stay valid until the process
    // ends.
    static CustomerForms *forms = new CustomerForms(nullptr);
    return *forms;
}

CustomerForms *CustomerForms::create(QQmlEngine *, QJSEngine *)
{
    CustomerForms *forms = &instance();
    // Without this the QML engine would take ownership and delete the shared object together with
    // itself, while instance() went on handing it out.
    QJSEngine::setObjectOwnership(forms, QJSEngine::CppOwnership);
    return forms;
}

QVariant CustomerForms::formData(const QString &customerType) const
{
    return customerType == QStringLiteral("company") ? companyFormData() : individualFormData();
}

QVariant CustomerForms::companyFormData() const { return QVariant::fromValue(customer_form::companyFormData()); }

QVariant CustomerForms::individualFormData() const { return QVariant::fromValue(customer_form::individualFormData()); }

QVariantList CustomerForms::registryValues(const QVariant &aadeInfo, const QString &customerType) const
{
    QVariantList entries;
    // The stored type must match exactly. Undefined, null or a plain JavaScript object gives an
    // empty list instead of values from a default-constructed model.
    if (aadeInfo.metaType() != QMetaType::fromType<AadeInfoModel>())
        return entries;
    for (const KeyValueModel &entry : customer_form_values::registryValues(aadeInfo.value<AadeInfoModel>(), customerType))
        entries.append(QVariantMap{{QStringLiteral("key"), entry.key}, {QStringLiteral("value"), entry.value}});
    return entries;
}

QStringList CustomerForms::missingFields(const QString &customerType, const QVariantMap &values) const
{
    return customer_form_values::missingFields(customerType, values);
}

QVariantMap CustomerForms::editValues(const QVariant &customer) const
{
    if (customer.metaType() != QMetaType::fromType<CustomerModel>())
        return {};
    return customer_form_values::editValues(customer.value<CustomerModel>());
}

QStringList CustomerForms::countryNames() const
{
    // The lambda runs on the first call only, and later calls share the finished list, which suits
    // a CONSTANT property.
    static const QStringList names = [] {
        QStringList list;
        for (const CountryModel &country : customer_form::countryList())
            list.append(country.name);
        return list;
    }();
    return names;
}

// Taken from the same list as countryNames(), so the default is one of the select's entries.
QString CustomerForms::defaultCountry() const { return customer_form::countryList().at(customer_form::defaultCountryIndex).name; }
