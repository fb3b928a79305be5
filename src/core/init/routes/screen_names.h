#pragma once
// The screens that may be opened by name: the router's routes and what DialogHost shows as a
// dialog or a bottom sheet. Each is a QML type of the module (qrc:/Pellory/<name>.qml). A name
// that is not listed is refused with an error on lcScreens, so that a misspelt or removed screen
// shows up in the log and in the tests instead of quietly opening nothing.
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcScreens)

namespace screen_names {

// Every name, sorted.
const QStringList &all();
bool isKnown(const QString &name);

} // namespace screen_names
