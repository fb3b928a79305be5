/*
 * Both overloads take their text from the enumerations' Q_ENUM data through enumTextOf.
 */
#include "core/constants/auth_enums.h"

#include "core/constants/enum_text.h"

QString enumText(AuthSteps value) { return enumTextOf(value); }
QString enumText(AuthMessages value) { return enumTextOf(value); }
