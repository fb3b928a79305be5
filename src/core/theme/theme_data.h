#pragma once
// The two colour schemes of the client. They share the brand colours; every screen takes its
// colours from the active scheme by role. The brand fills are light, so the text on them (their
// on-colours) is a dark tone of the same hue: white on them read at about 2:1.
#include <QColor>
#include <QString>

// X(role, light, dark); 0 means "not set": the role derives from another one (colorRole()).
#define PELLORY_COLOR_ROLES(X)                                   \
    X(primary, 0xFFF9A216, 0xFFF9A216)                           \
    X(onPrimary, 0xFF2A1700, 0xFF2A1700)                         \
    X(primaryContainer, 0xFFFFDDB7, 0xFF653E00)                  \
    X(onPrimaryContainer, 0xFF2A1700, 0xFFFFDDB8)                \
    X(secondary, 0xFF51B2FF, 0xFF51B2FF)                         \
    X(onSecondary, 0xFF001D35, 0xFF001D35)                       \
    X(secondaryContainer, 0xFFFCDDBC, 0xFF005234)                \
    X(onSecondaryContainer, 0xFF281805, 0xFFFFFFFF)              \
    X(tertiary, 0xFF66CC99, 0xFF66CC99)                          \
    X(onTertiary, 0xFF00391F, 0xFF00391F)                        \
    X(tertiaryContainer, 0xFFD6E9B9, 0xFF004A76)                 \
    X(onTertiaryContainer, 0xFF121F02, 0xFFCEE5FF)               \
    X(error, 0xFFBA1A1A, 0xFFBA1A1A)                             \
    X(onError, 0xFFFFFFFF, 0xFFFFFFFF)                           \
    X(errorContainer, 0xFFFFDAD6, 0xFF93000A)                    \
    X(onErrorContainer, 0xFF570A0D, 0xFFFFDAD6)                  \
    X(surface, 0xFFFFFBFF, 0xFF050505)                           \
    X(onSurface, 0xFF1F1B16, 0xFFEBE1D9)                         \
    X(surfaceContainerLowest, 0xFFFFFFFF, 0)                     \
    X(surfaceContainerHigh, 0xFFFFFFFF, 0xFF000000)              \
    X(surfaceContainerHighest, 0xFFF2F2F2, 0xFF202020)           \
    X(onSurfaceVariant, 0xFF504539, 0xFFD4C4B5)                  \
    X(outline, 0xFF827568, 0xFF9C8E80)                           \
    X(outlineVariant, 0xFFD4C4B5, 0xFF504539)                    \
    X(shadow, 0xFF000000, 0xFF000000)                            \
    X(scrim, 0xFF000000, 0xFF000000)                             \
    X(inverseSurface, 0xFF352F2A, 0xFFEBE1D9)                    \
    X(onInverseSurface, 0xFFF9EFE7, 0xFF1F1B16)                  \
    X(inversePrimary, 0xFFFFB95D, 0xFF855300)                    \
    X(surfaceTint, 0xFF855400, 0xFFFFB95E)                       \
    X(surfaceDim, 0, 0)                                          \
    X(surfaceBright, 0, 0)                                       \
    X(surfaceVariant, 0, 0)                                      \
    X(surfaceContainerLow, 0, 0)                                 \
    X(surfaceContainer, 0, 0)                                    \
    X(background, 0, 0)                                          \
    X(onBackground, 0, 0)

struct ColorScheme {
    bool dark = false;
#define PELLORY_DECLARE_ROLE(role, light, darkValue) QColor role;
    PELLORY_COLOR_ROLES(PELLORY_DECLARE_ROLE)
#undef PELLORY_DECLARE_ROLE
};

// Unset roles already resolved: the surface family and the background take surface, the
// background's foreground takes onSurface.
const ColorScheme &lightColorScheme();
const ColorScheme &darkColorScheme();
const ColorScheme &colorScheme(bool dark);

// The font of every text.
inline const QString themeFontFamily = QStringLiteral("OpenSans");
