/*
 * Writes a language as a JSON object that has all four keys every time, with null for an unset
 * part.
 */
#include "core/models/app/language_list_model.h"

#include "core/helpers/json.h"

namespace {
Json textOrNull(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}
} // namespace

Json LanguageListModel::toJson() const
{
    return Json{{"id", textOrNull(id)}, {"code", textOrNull(code)}, {"name", textOrNull(name)}, {"label", textOrNull(label)}};
}
