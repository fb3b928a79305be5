#pragma once
// The one diagnostic logger. Debug output is for development builds; nothing depends on it.
// Never pass a token, a PIN or an Authorization header to it.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPellory)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
