#pragma once
// How well text reads on a fill: the WCAG 2 relative luminance and contrast ratio, and the
// content colour (the dark ink of the schemes or white) that reads best on a given fill.
#include <QColor>

namespace contrast {

// 0 for black to 1 for white, from the colour's sRGB channels (alpha ignored).
double relativeLuminance(const QColor &color);
// From 1 (no contrast) to 21 (black on white); symmetric.
double ratio(const QColor &a, const QColor &b);
// The dark content colour: black, which still reads at 4.5:1 on the mid tones where white does not.
QColor darkInk();
// The dark ink or white, whichever reads better on `fill`.
QColor contentColorOn(const QColor &fill);

} // namespace contrast
