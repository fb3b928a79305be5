#pragma once
// Colours from the back end's hex texts, and whether text on them should be light.
#include <QColor>
#include <QString>

namespace string_helper {

// Six hex digits (with or without "#") give an opaque colour; eight keep their own alpha.
QColor colorFromHex(const QString &hex);

// True when the colour of `hex` is dark by its WCAG relative luminance: (L + 0.05)^2 <= 0.15.
bool isDark(const QString &hex);
bool isBackgroundDark(const QString &hex);

// The colour of an order line's status: 0 new, 1, 2, 3 sent, 4, 5 paid; black otherwise.
QColor productStatusColor(int status);

} // namespace string_helper
