/*
 * Asks Windows to keep display and system awake; ES_CONTINUOUS makes the request last.
 */
#include "core/platform/wake_lock.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace wake_lock {

void enable()
{
#ifdef Q_OS_WIN
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
#endif
}

} // namespace wake_lock
