/*
 * Picks landscape or portrait by window size: 800 by 1200 and 1200 by 800 both meet the first
 * test, while 821 by 1200 does not.
 */
#include "core/platform/orientation.h"

#include "core/helpers/responsive.h"

Orientations allowedOrientations(double width, double height)
{
    const Orientations landscape = Orientations(Orientation::landscapeLeft) | Orientation::landscapeRight;
    const Orientations portrait = Orientations(Orientation::portraitDown) | Orientation::portraitUp;
    if ((width < 821 && height > 1179) || (width > 1179 && height < 821))
        return landscape;
    if (Responsive::isDesktop(width))
        return landscape;
    return portrait;
}
