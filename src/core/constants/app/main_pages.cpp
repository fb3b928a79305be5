/*
 * Gives QML one AppMode object, made once and never deleted by an engine.
 */
#include "core/constants/app/main_pages.h"

#include <QJSEngine>

AppMode *AppMode::create(QQmlEngine *, QJSEngine *)
{
    static AppMode *modes = new AppMode;
    QJSEngine::setObjectOwnership(modes, QJSEngine::CppOwnership);
    return modes;
}
