#pragma once
// The customer forms for QML: the two definitions and the country list (core/constants/forms),
// and the rules of customer_form_values_rules.h, so the form and its dialogs hold no rule of their own.
//
//     CustomerForms.companyFormData()                     a customerFormModel in the current language
//     CustomerForms.registryValues(aadeInfo, "company")   [{key, value}, ...] in reporting order
//     CustomerForms.missingFields("company", formValues)  ids a SAVE still misses
//     CustomerForms.editValues(customer)                  the values an edit starts from
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class CustomerForms : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The 242 country names of the select field, in its order.
    Q_PROPERTY(QStringList countryNames READ countryNames CONSTANT)
    // The country a new customer's select starts at ("Greece").
    Q_PROPERTY(QString defaultCountry READ defaultCountry CONSTANT)

public:
    static CustomerForms &instance();
    static CustomerForms *create(QQmlEngine *, QJSEngine *);

    // The definition of `customerType`: the company form for "company", else the individual one.
    Q_INVOKABLE QVariant formData(const QString &customerType) const;
    Q_INVOKABLE QVariant companyFormData() const;
    Q_INVOKABLE QVariant individualFormData() const;

    // What the registry answer `aadeInfo` (an aadeInfoModel; anything else gives none) fills in
    // for `customerType`, as {key, value} entries in reporting order.
    Q_INVOKABLE QVariantList registryValues(const QVariant &aadeInfo, const QString &customerType) const;
    // The required ids a save of `customerType` with `values` misses.
    Q_INVOKABLE QStringList missingFields(const QString &customerType, const QVariantMap &values) const;
    // The values the edit dialog starts from for `customer` (a customerModel; {} otherwise).
    Q_INVOKABLE QVariantMap editValues(const QVariant &customer) const;

    QStringList countryNames() const;
    QString defaultCountry() const;

private:
    explicit CustomerForms(QObject *parent);
};
