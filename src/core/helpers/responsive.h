#pragma once
// The three screen classes, by width in logical pixels.
class Responsive {
public:
    static constexpr double mobileBelow = 850;
    static constexpr double desktopFrom = 1100;

    static constexpr bool isMobile(double width) { return width < mobileBelow; }
    static constexpr bool isTablet(double width) { return width >= mobileBelow && width < desktopFrom; }
    static constexpr bool isDesktop(double width) { return width >= desktopFrom; }
};
