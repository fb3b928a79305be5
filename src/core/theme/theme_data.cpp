/*
 * Builds the light and dark schemes from the role table, each once on first use.
 */
#include "core/theme/theme_data.h"

namespace {

// 0 gives an invalid colour, which build() takes as unset; opaque black is 0xFF000000 and so stays
// a set colour.
QColor argbOrUnset(quint32 argb) { return argb ? QColor::fromRgba(argb) : QColor(); }

ColorScheme build(bool dark)
{
    ColorScheme scheme;
    scheme.dark = dark;
#define PELLORY_FILL_ROLE(role, light, darkValue) scheme.role = argbOrUnset(dark ? quint32(darkValue) : quint32(light));
    PELLORY_COLOR_ROLES(PELLORY_FILL_ROLE)
#undef PELLORY_FILL_ROLE
    for (QColor *derived : {&scheme.surfaceDim, &scheme.surfaceBright, &scheme.surfaceVariant, &scheme.surfaceContainerLow,
                            &scheme.surfaceContainer, &scheme.surfaceContainerLowest, &scheme.background}) {
        // Only unset roles are filled: surfaceContainerLowest stays white in the light scheme but
        // takes the surface's 0xFF050505 in the dark one.
        if (!derived->isValid())
            *derived = scheme.surface;
    }
    if (!scheme.onBackground.isValid())
        scheme.onBackground = scheme.onSurface;
    return scheme;
}

} // namespace

const ColorScheme &lightColorScheme()
{
    static const ColorScheme scheme = build(false);
    return scheme;
}

const ColorScheme &darkColorScheme()
{
    static const ColorScheme scheme = build(true);
    return scheme;
}

const ColorScheme &colorScheme(bool dark) { return dark ? darkColorScheme() : lightColorScheme(); }
