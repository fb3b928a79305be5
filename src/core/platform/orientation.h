#pragma once
// Which screen orientations the terminal allows for a window size (logical pixels). Desktop
// platforms have no such notion; the rule is kept as a pure function for the platforms that do.
#include <QFlags>

enum class Orientation {
    landscapeLeft = 0x1,
    landscapeRight = 0x2,
    portraitDown = 0x4,
    portraitUp = 0x8,
};
Q_DECLARE_FLAGS(Orientations, Orientation)
Q_DECLARE_OPERATORS_FOR_FLAGS(Orientations)

inline constexpr Orientations allOrientations = Orientations(0xF);

// Tall phones held sideways and wide tablets held upright, and every desktop, are landscape only;
// other tablet and phone sizes are portrait only.
Orientations allowedOrientations(double width, double height);
