/*
 * Derives start-up values from the branch data without keeping any state, so the functions can be
 * called in any order. The payment limit and the branch language both pass through userSettings
 * and then firstSetting, and data missing at either step ends in an empty result instead of an
 * error. The address check and languageCode stand apart from that path.
 */
#include "features/app/viewmodel/start_path_rules.h"

#include <QUrl>

namespace {

// The settings of the first group whose category is exactly "User", when it holds any.
const std::vector<SettingsModel> *userSettings(const InitialDataModel &data)
{
    if (!data.branchSettings)
        return nullptr;
    for (const auto &group : *data.branchSettings) {
        if (group.settingCategory != QStringLiteral("User"))
            continue;
        // The first "User" group decides alone: when it is empty, a later group of the same
        // category is not consulted.
        if (!group.settings || group.settings->empty())
            return nullptr;
        return &*group.settings;
    }
    return nullptr;
}

const SettingsModel *firstSetting(const std::vector<SettingsModel> &settings, QLatin1String key)
{
    for (const auto &setting : settings) {
        // Only the setting's key is lowered, so `key` must be passed in lower case to match at
        // all.
        if (setting.key && setting.key->toLower() == key)
            return &setting;
    }
    return nullptr;
}

} // namespace

namespace start_path {

bool isAbsoluteUri(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && !url.hasFragment();
}

CardPaymentTimeLimit cardPaymentTimeLimit(const InitialDataModel &data)
{
    const auto *settings = userSettings(data);
    if (!settings)
        return {};
    const SettingsModel *limit = firstSetting(*settings, QLatin1String("timelimitformanualcardpayment"));
    if (!limit || !limit->value || limit->value->isEmpty())
        return {true, std::nullopt};
    bool ok = false;
    const int seconds = limit->value->toInt(&ok);
    // "90" gives {true, 90}, while "1.5" fails the conversion and gives {true, none}.
    return {true, ok ? std::optional(seconds) : std::nullopt};
}

std::optional<LanguageListModel> branchLanguage(const InitialDataModel &data)
{
    const auto *settings = userSettings(data);
    if (!settings || !data.languages || data.languages->empty())
        return std::nullopt;
    const SettingsModel *language = firstSetting(*settings, QLatin1String("language"));
    if (!language)
        return std::nullopt;
    for (const auto &candidate : *data.languages) {
        // Ids are compared as decimal text, so a setting of "02" does not match id 2.
        if (candidate.value && QString::number(*candidate.value) == language->value) {
            if (!candidate.key)
                return std::nullopt;
            return LanguageListModel{QString::number(*candidate.value), candidate.key->toLower(), std::nullopt, std::nullopt};
        }
    }
    return std::nullopt;
}

std::optional<QString> languageCode(const InitialDataModel &data, int languageId)
{
    if (!data.languages)
        return std::nullopt;
    for (const auto &language : *data.languages) {
        // A language without an id never equals `languageId`, and the first match ends the search
        // even when its code is missing.
        if (language.value == languageId)
            return language.key && !language.key->isEmpty() ? std::optional(language.key->toLower()) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace start_path
