#pragma once
// The platform's preferences store: an INI file in the user's settings folder. Values are texts.
#include <QSettings>

#include <memory>

namespace local_preferences {

std::unique_ptr<QSettings> open();

} // namespace local_preferences
