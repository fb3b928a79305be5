#pragma once
// Locale names as the catalogues are found by: how a locale becomes a name, the canonical form of
// a name, and how a name resolves against a set of known names ("el_GR" and "EL" both find "el").
#include <QString>

#include <functional>
#include <optional>

// A locale as callers hand it to Lang::load. A country code that is present but empty counts as
// "no country" when the name is built; an absent one is simply left out.
struct LangLocale {
    QString languageCode;
    std::optional<QString> scriptCode = std::nullopt;
    std::optional<QString> countryCode = std::nullopt;
};

namespace locale_name {

// The language code, then the script and country codes where present, joined by "_"; just the
// language code when the country code is present and empty. Deprecated language and region codes
// ("iw", "BU", ...) are replaced by their current ones first.
QString of(const LangLocale &locale);

// "en-us" → "en_US", "el_gr" → "el_GR", "zh-Hant" → "zh_Hant", "C" → "en_ISO". Names of at most
// four characters and names without a separator (a "-" or "_" third or fourth) stay as they are.
QString canonical(const QString &name);

// The lower-case part before the separator ("el_GR" → "el"); without a separator, a name of two
// or three characters is lower-cased and any other name stays as it is.
QString shortForm(const QString &name);

// The first of the name, its canonical form and its short form that `isKnown` accepts.
std::optional<QString> resolve(const QString &name, const std::function<bool(const QString &)> &isKnown);

} // namespace locale_name
