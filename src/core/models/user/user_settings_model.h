#pragma once
#include "core/models/record.h"

// One setting of the user (login answer) or of the branch (initial data): the same seven keys.
struct UserSettingsModel {
    std::optional<QString> key;
    std::optional<QString> value;
    std::optional<bool> isEditable;
    std::optional<QString> settingCategory;
    std::optional<QString> settingType;
    std::optional<bool> allowNullValue;
    std::optional<QStringList> possibleValues;

    PELLORY_RECORD(UserSettingsModel);
};
