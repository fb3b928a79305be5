/*
 * Turns locales into names and matches names against a known set. Both of() and the lookups work
 * on plain strings: resolve tries the name as given, then canonical, then shortForm, going from
 * the most specific to the least. Only of() replaces retired codes; a name passed straight to
 * resolve keeps them.
 */
#include "core/localization/locale_name.h"

#include <QHash>

namespace {

// Codes the registries have retired, with the codes that replaced them.
QString currentLanguageCode(const QString &code)
{
    static const QHash<QString, QString> replaced = {
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}};
    // A code not in the table comes back unchanged. The match is case-sensitive: "iw" gives "he",
    // but "IW" stays "IW".
    return replaced.value(code, code);
}

QString currentRegionCode(const QString &code)
{
    static const QHash<QString, QString> replaced = {
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")}};
    return replaced.value(code, code);
}

bool isSeparator(QChar c)
{
    return c == u'-' || c == u'_';
}

// Where the language code ends: a separator third in the name or, failing that, fourth.
std::optional<qsizetype> separatorIndex(const QString &name)
{
    // The size checks keep at() within the name. "el_GR" splits at 2 and "fil_PH" at 3, while "el"
    // has no separator.
    if (name.size() > 2 && isSeparator(name.at(2)))
        return 2;
    if (name.size() > 3 && isSeparator(name.at(3)))
        return 3;
    return std::nullopt;
}

} // namespace

namespace locale_name {

QString of(const LangLocale &locale)
{
    const QString language = currentLanguageCode(locale.languageCode);
    // An empty country drops the script as well: "zh" with "Hant" and an empty country gives "zh",
    // but with the country absent it gives "zh_Hant".
    if (locale.countryCode && locale.countryCode->isEmpty())
        return language;
    QString name = language;
    if (locale.scriptCode)
        name += u'_' + *locale.scriptCode;
    if (locale.countryCode)
        name += u'_' + currentRegionCode(*locale.countryCode);
    return name;
}

QString canonical(const QString &name)
{
    if (name == u"C")
        return QStringLiteral("en_ISO");
    if (name.size() <= 4)
        return name;
    const auto separator = separatorIndex(name);
    if (!separator)
        return name;
    const QString region = name.mid(*separator + 1);
    // Up to three characters count as a region and go to upper case; longer parts such as "Hant"
    // keep their case. The language part is not lower-cased, so "EL-gr" becomes "EL_GR" and only
    // shortForm brings it to "el".
    return name.left(*separator) + u'_' + (region.size() <= 3 ? region.toUpper() : region);
}

QString shortForm(const QString &name)
{
    if (name.size() < 2)
        return name;
    if (const auto separator = separatorIndex(name))
        return name.left(*separator).toLower();
    return name.size() <= 3 ? name.toLower() : name;
}

std::optional<QString> resolve(const QString &name, const std::function<bool(const QString &)> &isKnown)
{
    // The order matters: where both "en_US" and "en" are known, "en-us" finds "en_US" by its
    // canonical form before the short form is tried.
    for (const QString &candidate : {name, canonical(name), shortForm(name)})
        if (isKnown(candidate))
            return candidate;
    return std::nullopt;
}

} // namespace locale_name
