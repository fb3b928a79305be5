#include "core/helpers/qml_string_helper.h"

#include "core/helpers/color_helper.h"
#include "core/helpers/responsive.h"

QmlStringHelper::QmlStringHelper(QObject *parent) : QObject(parent) {}

QColor QmlStringHelper::colorFromHex(const QString &hex) const { return string_helper::colorFromHex(hex); }
bool QmlStringHelper::isDark(const QString &hex) const { return string_helper::isDark(hex); }
bool QmlStringHelper::isBackgroundDark(const QString &hex) const { return string_helper::isBackgroundDark(hex); }
QColor QmlStringHelper::productStatusColor(int status) const { return string_helper::productStatusColor(status); }

bool QmlStringHelper::isMobile(double width) const { return Responsive::isMobile(width); }
bool QmlStringHelper::isTablet(double width) const { return Responsive::isTablet(width); }
bool QmlStringHelper::isDesktop(double width) const { return Responsive::isDesktop(width); }
