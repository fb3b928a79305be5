#include "core/helpers/logger.h"

#ifdef QT_NO_DEBUG
// Release builds: warnings and up only.
Q_LOGGING_CATEGORY(lcPellory, "pellory", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApi, "pellory.api", QtWarningMsg)
#else
Q_LOGGING_CATEGORY(lcPellory, "pellory")
Q_LOGGING_CATEGORY(lcApi, "pellory.api")
#endif
