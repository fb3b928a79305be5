#pragma once
// The main window opens at the size it had when the app last closed, as long as that still fits
// the screen it opens on; otherwise (first start, a smaller screen) at the screen's available
// geometry, less the task bar and docks. A small terminal screen never gets a window larger than
// itself and a large one is used whole.
#include <QRect>
#include <QSize>

class QWindow;

namespace window_fit {

// Where the window goes on a screen whose free area is `available`: centred at `lastUsed` when
// that is valid and fits, else the whole free area.
QRect chooseGeometry(const QRect &available, const QSize &lastUsed);

// The size stored by rememberSize(); invalid when none (or an unreadable one) is stored.
QSize lastUsedSize();

// Places `window` on its screen by chooseGeometry(), and has its size remembered when the app
// quits. Nothing without a screen.
void fitToScreen(QWindow &window);

// Stores the size of `window` for the next start, when it is an ordinary (not full-screen or
// maximised) window.
void rememberSize(const QWindow &window);

} // namespace window_fit
