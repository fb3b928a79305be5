/*
 * Turns button options into concrete colours and padding.
 */
#include "core/theme/button_styles.h"

ButtonStyle buttonStyle(const QColor &background, const ButtonStyleOptions &options)
{
    ButtonStyle style;
    style.background = options.isOutlined ? QColor(Qt::transparent) : background;
    if (options.borderColor) {
        style.borderColor = *options.borderColor;
        style.borderWidth = 1;
    } else {
        // The border takes the final fill, so an outlined button without a border colour is
        // transparent throughout.
        style.borderColor = style.background;
        style.borderWidth = 0;
    }
    // The first match wins: small beats large, large beats wide, and a custom pad counts only when
    // none of them is set.
    if (options.isSmall)
        style.padding = QMarginsF(5, 10, 5, 10);
    else if (options.isLarge)
        style.padding = QMarginsF(5, 18, 5, 18);
    else if (options.isWide)
        style.padding = QMarginsF(30, 10, 30, 10);
    else if (options.pad)
        style.padding = *options.pad;
    else
        style.padding = QMarginsF(5, 10, 5, 10);
    return style;
}
