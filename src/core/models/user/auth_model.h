#pragma once
#include "core/models/user/user_settings_model.h"

#include <vector>

// The result of a PIN login, built by the login service from the answer.
struct AuthModel {
    QString accessToken;
    std::optional<QString> fullName;
    std::optional<QString> branchName;
    QStringList userRights;
    std::vector<UserSettingsModel> userSettings;

    // For inspection only; nothing sends or stores it.
    Json toJson() const;
    bool operator==(const AuthModel &) const = default;
};
