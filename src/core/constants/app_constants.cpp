/*
 * Keeps one object for C++ and QML, and derives the demo host from the demo address at each read.
 */
#include "core/constants/app_constants.h"

#include "core/network/demo_certificate.h"

#include <QJSEngine>
#include <QUrl>

AppConstants &AppConstants::instance()
{
    static AppConstants constants;
    return constants;
}

AppConstants *AppConstants::create(QQmlEngine *, QJSEngine *)
{
    AppConstants *constants = &instance();
    // The object is a static, so no engine may delete it.
    QJSEngine::setObjectOwnership(constants, QJSEngine::CppOwnership);
    return constants;
}

QString AppConstants::demoApiUrl() const { return demo_certificate::address(); }

QString AppConstants::demoApiHost() const { return QUrl(demoApiUrl()).host(); }
