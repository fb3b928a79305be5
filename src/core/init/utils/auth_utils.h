#pragma once
// The terminal's own settings: back-end address, device id, language and theme.
#include "core/models/app/language_list_model.h"

#include <QString>

#include <optional>

namespace auth_utils {

std::optional<QString> getApiUrl();
// Stores the address and reads it back: true when a value is then stored.
bool setApiUrl(const QString &url);

std::optional<QString> getDeviceId();
bool setDeviceId(const QString &id);

// `code` and `id` as stored; `name` and `label` are always absent.
LanguageListModel getLang();
// `id` is the back end's language id in decimal.
void setLang(const QString &code, const QString &id);

// "light" unless "dark" (or another text) was stored.
QString getTheme();
void setTheme(const QString &name);

// Empties the preferences store but keeps the device id.
void clearStorage();

} // namespace auth_utils
