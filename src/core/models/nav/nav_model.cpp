/*
 * Writes navigation entries as JSON. An entry converts its children by the same method, so the
 * result nests as deep as the tree does.
 */
#include "core/models/nav/nav_model.h"

#include "core/helpers/json.h"

Json NavModel::toJson() const
{
    Json object = Json::object();
    object["id"] = id;
    object["title"] = title.toStdString();
    // An entry without a list gives null, while an empty list gives [].
    if (children) {
        Json list = Json::array();
        for (const auto &child : *children)
            list.push_back(child.toJson());
        object["children"] = std::move(list);
    } else {
        object["children"] = nullptr;
    }
    object["icon"] = icon.toStdString();
    // Both branches are wrapped in Json because the conditional needs one common type.
    object["navType"] = navType ? Json(navType->toStdString()) : Json(nullptr);
    return object;
}

Json NavigationBarModel::toJson() const
{
    return Json{{"id", id}, {"label", label.toStdString()}, {"icon", icon.toStdString()}};
}
