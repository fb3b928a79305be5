/*
 * Pairs the members of a setting with their JSON keys, through one table shared by all settings.
 */
#include "core/models/user/user_settings_model.h"

const auto &UserSettingsModel::fields()
{
    using namespace record;
    using M = UserSettingsModel;
    static const auto table = std::tuple{
        field(&M::key, "Key"),
        field(&M::value, "Value"),
        field(&M::isEditable, "IsEditable"),
        field(&M::settingCategory, "SettingCategory"),
        field(&M::settingType, "SettingType"),
        field(&M::allowNullValue, "AllowNullValue"),
        field(&M::possibleValues, "PossibleValues"),
    };
    // The table is static, so this reference stays valid after the call returns.
    return table;
}

PELLORY_RECORD_JSON(UserSettingsModel)
