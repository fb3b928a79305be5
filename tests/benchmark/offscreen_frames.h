#pragma once
// The drawing benchmarks time frames offscreen on the basic render loop, so that each frame is
// drawn on the thread that asked for it.
#include <QtGlobal>

inline void drawFramesOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    // Without a display the platform waits 5 ms before each requested frame; that wait is the
    // same for both sides and no work of ours, so it is left out.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}
