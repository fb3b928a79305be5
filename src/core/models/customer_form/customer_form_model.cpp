/*
 * Gives the form layout its JSON keys level by level: a form holds sections and a section holds
 * fields. The records come innermost first, so a nested type's table is defined before the type
 * that holds it.
 */
#include "core/models/customer_form/customer_form_model.h"

const auto &FormChildModel::fields()
{
    using namespace record;
    using M = FormChildModel;
    // A tuple rather than an array, because the members differ in type, such as QString for label
    // and bool for isRequired.
    static const auto table = std::tuple{
        field(&M::label, "label"),
        field(&M::type, "type"),
        field(&M::id, "id"),
        field(&M::isRequired, "isRequired"),
        field(&M::value, "value"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(FormChildModel)

const auto &FormSectionModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&FormSectionModel::sectionTitle, "sectionTitle"),
        field(&FormSectionModel::children, "children"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(FormSectionModel)

const auto &CustomerFormModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&CustomerFormModel::formType, "formType"),
        field(&CustomerFormModel::sections, "sections"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(CustomerFormModel)
