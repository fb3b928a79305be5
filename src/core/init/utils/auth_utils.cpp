/*
 * Reads and writes the terminal's text settings, each under a fixed key. The store is opened anew
 * for each access, so nothing is cached here, and a missing value reaches callers as nullopt or as
 * a default.
 */
#include "core/init/utils/auth_utils.h"

#include "core/init/utils/local_preferences.h"

namespace {

std::optional<QString> readText(const QString &key)
{
    const QVariant value = local_preferences::open()->value(key);
    // A missing key gives an invalid QVariant. A stored empty text is valid, so it comes back as
    // "" and not as nullopt.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void writeText(const QString &key, const QString &value)
{
    local_preferences::open()->setValue(key, value);
}

} // namespace

namespace auth_utils {

std::optional<QString> getApiUrl() { return readText(QStringLiteral("apiUrl")); }

bool setApiUrl(const QString &url)
{
    writeText(QStringLiteral("apiUrl"), url);
    return getApiUrl().has_value();
}

std::optional<QString> getDeviceId() { return readText(QStringLiteral("deviceId")); }

bool setDeviceId(const QString &id)
{
    writeText(QStringLiteral("deviceId"), id);
    return true;
}

LanguageListModel getLang()
{
    LanguageListModel lang;
    lang.code = readText(QStringLiteral("langCode"));
    lang.id = readText(QStringLiteral("langId"));
    return lang;
}

void setLang(const QString &code, const QString &id)
{
    auto settings = local_preferences::open();
    settings->setValue(QStringLiteral("langId"), id);
    settings->setValue(QStringLiteral("langCode"), code);
}

QString getTheme() { return readText(QStringLiteral("theme")).value_or(QStringLiteral("light")); }

void setTheme(const QString &name) { writeText(QStringLiteral("theme"), name); }

void clearStorage()
{
    auto settings = local_preferences::open();
    // Read before clear() removes it, and written back only if it was there, so a terminal without
    // an id does not gain an empty one.
    const QVariant deviceId = settings->value(QStringLiteral("deviceId"));
    settings->clear();
    if (deviceId.isValid())
        settings->setValue(QStringLiteral("deviceId"), deviceId.toString());
    settings->sync();
}

} // namespace auth_utils
