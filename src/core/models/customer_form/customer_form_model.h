#pragma once
// The customer form definitions: built in code, shown by the customer form, never sent.
#include "core/models/qml_value.h"
#include "core/models/record.h"

#include <vector>

// One field of a form.
struct FormChildModel {
    Q_GADGET
    QML_VALUE_TYPE(formChildModel)
    PELLORY_QML_PROPERTY(label)
    PELLORY_QML_PROPERTY(type)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(isRequired)
    PELLORY_QML_PROPERTY(value)

public:
    QString label;
    QString type;  // "textfield", "checkbox" or "selectField"
    QString id;  // the value's key, such as "firstName", "afm", "hasInvoice"
    bool isRequired = false;
    std::optional<QString> value;  // the definitions leave it none

    PELLORY_WRITTEN_RECORD(FormChildModel);
};

// One titled section of a form.
struct FormSectionModel {
    Q_GADGET
    QML_VALUE_TYPE(formSectionModel)
    PELLORY_QML_PROPERTY(sectionTitle)
    PELLORY_QML_PROPERTY(children)

public:
    QString sectionTitle;  // already localized
    std::vector<FormChildModel> children;

    PELLORY_WRITTEN_RECORD(FormSectionModel);
};

// One customer form layout.
struct CustomerFormModel {
    Q_GADGET
    QML_VALUE_TYPE(customerFormModel)
    PELLORY_QML_PROPERTY(formType)
    PELLORY_QML_PROPERTY(sections)

public:
    QString formType;  // "company" or "individual"
    std::vector<FormSectionModel> sections;

    PELLORY_WRITTEN_RECORD(CustomerFormModel);
};
