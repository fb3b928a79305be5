#pragma once
// The tile grid of the catalogue and table screens: square tiles at most `maxExtent` wide, as many
// per row as fit, 3 logical pixels apart in both directions.
#include <algorithm>
#include <cmath>

namespace widget_constants {

struct TileGrid {
    double maxExtent = 0;
    static constexpr double spacing = 3;
    static constexpr double aspectRatio = 1;  // width / height

    // The fewest columns whose tiles, sharing `width` with the spacing between them, are at most
    // maxExtent wide; at least one.
    int columns(double width) const
    {
        if (maxExtent <= 0 || width <= 0)
            return 1;
        return std::max(1, int(std::ceil((width + spacing) / (maxExtent + spacing) - 1e-9)));
    }
    // The width (and height) of one tile when the grid is `width` wide.
    double tileExtent(double width) const
    {
        const int n = columns(width);
        return std::max(0.0, (width - spacing * (n - 1)) / n);
    }
};

constexpr TileGrid gridDelegate(double maxExtent) { return TileGrid{maxExtent}; }

} // namespace widget_constants
