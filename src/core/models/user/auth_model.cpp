/*
 * Builds the JSON object of a login result by hand, key by key, instead of through a field table.
 */
#include "core/models/user/auth_model.h"

Json AuthModel::toJson() const
{
    Json object = Json::object();
    // A missing name becomes an explicit null, so the key is present either way.
    object["FullName"] = fullName ? Json(fullName->toStdString()) : Json(nullptr);
    object["branchName"] = branchName ? Json(branchName->toStdString()) : Json(nullptr);
    object["AccessToken"] = accessToken.toStdString();
    object["UserSettings"] = record::writeList(userSettings);
    object["UserRights"] = json::fromTextList(userRights);
    return object;
}
