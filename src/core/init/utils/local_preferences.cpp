/*
 * Gives each caller its own QSettings object over the same per-user INI store.
 */
#include "core/init/utils/local_preferences.h"

namespace local_preferences {

std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pellory"),
                                       QStringLiteral("Pellory POS"));
}

} // namespace local_preferences
