#include "core/constants/app_constants.h"

#include <QJSEngine>

AppConstants &AppConstants::instance()
{
    static AppConstants constants;
    return constants;
}

AppConstants *AppConstants::create(QQmlEngine *, QJSEngine *)
{
    AppConstants *constants = &instance();
    QJSEngine::setObjectOwnership(constants, QJSEngine::CppOwnership);
    return constants;
}
