#pragma once
// The look of the filled buttons of every screen.
#include <QColor>
#include <QMarginsF>

#include <optional>

struct ButtonStyleOptions {
    std::optional<QColor> borderColor;
    bool isOutlined = false;
    bool isLarge = false;
    bool isSmall = false;
    bool isWide = false;
    std::optional<QMarginsF> pad;
};

struct ButtonStyle {
    QColor background;  // transparent for an outlined button
    QColor borderColor;
    qreal borderWidth = 0;
    qreal radius = 4;
    qreal elevation = 0;
    QMarginsF padding;  // left, top, right, bottom

    bool operator==(const ButtonStyle &) const = default;
};

ButtonStyle buttonStyle(const QColor &background, const ButtonStyleOptions &options = {});
