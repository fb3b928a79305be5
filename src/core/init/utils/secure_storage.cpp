/*
 * Stores settings records as JSON text in the preferences store and turns them back into models.
 * The getters for these records fall back to built-in defaults when the value is missing or does
 * not fit, and the setters replace the whole value. The default mode is kept as plain text
 * instead. The address takes another path: its write to the secure store is started as a task and
 * left to run.
 */
#include "core/init/utils/secure_storage.h"

#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/init/utils/local_preferences.h"
#include "core/init/utils/secure_store.h"

namespace {

// These keys name data already stored on terminals. After a rename the getter would return its
// default until the setting is saved again.
const QString preferencesKey = QStringLiteral("userPreferences");
const QString appSettingsKey = QStringLiteral("appSettings");
const QString navKey = QStringLiteral("nav");
const QString defaultModeKey = QStringLiteral("defaultMode");

std::optional<Json> readJson(const QString &key)
{
    const QVariant value = local_preferences::open()->value(key);
    if (!value.isValid())
        return std::nullopt;
    return json::parse(value.toString().toUtf8());
}

void writeJson(const QString &key, const Json &value)
{
    local_preferences::open()->setValue(key, QString::fromUtf8(json::dump(value)));
}

} // namespace

bool SecureStorage::setPreferences(const PreferencesModel &preferences) const
{
    writeJson(preferencesKey, preferences.toJson());
    return true;
}

PreferencesModel SecureStorage::getPreferences() const
{
    // Nothing is merged: a record that fromJson rejects is replaced by the full default set, not
    // repaired field by field.
    if (auto stored = readJson(preferencesKey)) {
        if (auto preferences = PreferencesModel::fromJson(*stored))
            return *preferences;
    }
    return defaultPreferences();
}

bool SecureStorage::setAppSettings(const AppSettingsModel &settings) const
{
    writeJson(appSettingsKey, settings.toJson());
    return true;
}

AppSettingsModel SecureStorage::getAppSettings() const
{
    if (auto stored = readJson(appSettingsKey)) {
        if (auto settings = AppSettingsModel::fromJson(*stored))
            return *settings;
    }
    return defaultAppSettings();
}

bool SecureStorage::setNav(const QList<int> &ids) const
{
    // Made an array from the start, so that no ids are stored as [] and getNav returns an empty
    // list, not the defaults.
    Json list = Json::array();
    for (int id : ids)
        list.push_back(id);
    writeJson(navKey, list);
    return true;
}

QList<int> SecureStorage::getNav() const
{
    const auto stored = readJson(navKey);
    if (!stored || !stored->is_array())
        return defaultNav();
    QList<int> ids;
    for (const auto &element : *stored) {
        int id = 0;
        // One unreadable element discards the whole list: if the second of three fails, the result
        // is the default navigation and not the other two ids.
        if (!record::Codec<int>::read(element, id))
            return defaultNav();
        ids.append(id);
    }
    return ids;
}

void SecureStorage::setDefaultMode(const QString &mode) const
{
    // Written without JSON encoding, so getDefaultMode must read it without parsing.
    local_preferences::open()->setValue(defaultModeKey, mode);
}

QString SecureStorage::getDefaultMode() const
{
    const QVariant value = local_preferences::open()->value(defaultModeKey);
    return value.isValid() ? value.toString() : QStringLiteral("dineIne");
}

void SecureStorage::writeSecureData(const QString &url) const
{
    // write takes its arguments by value, so the task holds its own copy of the address after this
    // call has returned.
    startDetached(secure_store::instance().write(QStringLiteral("apiUrl"), url));
}

PreferencesModel SecureStorage::defaultPreferences()
{
    // A new display setting needs its starting value here, as this record is what a terminal with
    // nothing stored works with.
    PreferencesModel p;
    p.leftColumnWidth = 300.0;
    p.rightColumnWidth = 340.0;
    p.categorySize = 150.0;
    p.categoryFontSize = 13.0;
    p.itemSize = 150.0;
    p.itemIconSize = 35.0;
    p.itemFontSize = 13.0;
    p.topNavFontSize = 16.0;
    p.extrasFontSize = 11.0;
    p.orderItemScale = 1.0;
    p.categoryIsBold = false;
    p.productIsBold = false;
    p.categoryIsUppercase = false;
    p.productIsUppercase = false;
    return p;
}

AppSettingsModel SecureStorage::defaultAppSettings()
{
    return AppSettingsModel{true, true, true, true};
}

QList<int> SecureStorage::defaultNav() { return {0, 1, 6, 7, 8, 9}; }
