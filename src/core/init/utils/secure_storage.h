#pragma once
// The JSON-valued settings of the terminal (display preferences, behaviour settings, pinned
// navigation items, default mode) and the one write to the secure store. Holds no state.
#include "core/models/app/app_settings_model.h"
#include "core/models/app/preferences_model.h"

#include <QList>
#include <QString>

class SecureStorage {
public:
    bool setPreferences(const PreferencesModel &preferences) const;
    // The stored preferences, or the defaults when none (or an unreadable text) is stored.
    PreferencesModel getPreferences() const;
    bool setAppSettings(const AppSettingsModel &settings) const;
    AppSettingsModel getAppSettings() const;
    bool setNav(const QList<int> &ids) const;
    QList<int> getNav() const;
    void setDefaultMode(const QString &mode) const;
    // The stored mode, or "dineIne" (not "dineIn"): readers take every text but "dineIn" as takeaway.
    QString getDefaultMode() const;
    // Starts writing the address to the secure store; nothing waits for it.
    void writeSecureData(const QString &url) const;

    static PreferencesModel defaultPreferences();
    static AppSettingsModel defaultAppSettings();
    static QList<int> defaultNav();
};
