/*
 * Forwards calls from QML to the settings helpers and keeps no copy, so a read sees what is stored
 * at that moment.
 */
#include "core/init/utils/qml_local_settings.h"

#include "core/init/utils/auth_utils.h"
#include "core/init/utils/secure_storage.h"

QmlLocalSettings::QmlLocalSettings(QObject *parent) : QObject(parent) {}

QString QmlLocalSettings::apiUrl() const { return auth_utils::getApiUrl().value_or(QString()); }

QString QmlLocalSettings::defaultMode() const { return SecureStorage().getDefaultMode(); }

void QmlLocalSettings::setDefaultMode(const QString &mode) const { SecureStorage().setDefaultMode(mode); }
