/*
 * Turns hex texts into colours, judges their darkness by luminance, and maps line states to fixed
 * colours. Unreadable hex text becomes black, so isDark() answers true for it.
 */
#include "core/helpers/color_helper.h"

#include <cmath>

namespace string_helper {

QColor colorFromHex(const QString &hex)
{
    QString text = hex;
    // Without alpha digits the colour is made opaque: "#4CAF50" becomes "ff#4CAF50", then
    // "ff4CAF50" once the hash is removed.
    if (text.size() == 6 || text.size() == 7)
        text.prepend(QStringLiteral("ff"));
    const qsizetype hash = text.indexOf(u'#');
    if (hash >= 0)
        text.remove(hash, 1);
    bool ok = false;
    const quint32 argb = text.toUInt(&ok, 16);
    // Not a hex text: opaque black, never a crash.
    return QColor::fromRgba(ok ? argb : 0xFF000000u);
}

namespace {
double linear(double channel)
{
    // Undoes the sRGB curve, since luminance weights apply to linear light; channels run from 0 to
    // 1.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

bool isDark(const QString &hex)
{
    const QColor color = colorFromHex(hex);
    const double luminance = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    // Dark therefore means a luminance up to about 0.337; alpha plays no part.
    return (luminance + 0.05) * (luminance + 0.05) <= 0.15;
}

bool isBackgroundDark(const QString &hex) { return isDark(hex); }

QColor productStatusColor(int status)
{
    switch (status) {
    case 0: return QColor::fromRgba(0xFFF9A216);
    case 1: return QColor::fromRgba(0xFFFF9800);
    case 2: return QColor::fromRgba(0xFF9E9E9E);  // material grey 500
    case 3: return QColor::fromRgba(0xFF2196F3);  // material blue 500
    case 4: return QColor::fromRgba(0xFFF44336);  // material red 500
    case 5: return QColor::fromRgba(0xFF4CAF50);  // material green 500
    default: return QColor::fromRgba(0xFF000000);
    }
}

} // namespace string_helper
