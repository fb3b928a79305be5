/*
 * Turns a list of texts in several languages into JSON, or picks one text out of it. The list
 * order is kept, and an empty list gives an empty array or string.
 */
#include "records/texts_json.h"

namespace texts_json {

Json textModels(const Texts &texts, const QString &ownerId)
{
    Json list = Json::array();
    for (const auto &t : texts) {
        Json entry = Json::object();
        // The id joins owner and language: owner "T5" with language 2 gives "T5:2".
        entry["Id"] = QStringLiteral("%1:%2").arg(ownerId).arg(t.language);
        entry["Language"] = t.language;
        entry["Text"] = t.text;
        entry["Abbreviation"] = t.abbreviation;
        entry["ShortDescription"] = t.shortDescription;
        entry["LongDescription"] = "";
        entry["Title"] = "";
        entry["Allergens"] = t.allergens;
        entry["MayContain"] = "";
        list.push_back(std::move(entry));
    }
    return list;
}

Json languageTexts(const Texts &texts)
{
    Json list = Json::array();
    for (const auto &t : texts)
        list.push_back(Json{{"Language", t.language}, {"Text", t.text}});
    return list;
}

// With duplicates of a language the first entry wins, and a match is returned even when its text
// is empty.
QString pick(const Texts &texts, int languageId, int fallbackId)
{
    for (const auto &t : texts)
        if (t.language == languageId)
            return t.text;
    for (const auto &t : texts)
        if (t.language == fallbackId)
            return t.text;
    return texts.isEmpty() ? QString() : texts.first().text;
}

} // namespace texts_json
