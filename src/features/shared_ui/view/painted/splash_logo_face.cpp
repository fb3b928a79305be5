#include "splash_logo_face.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

SplashLogoFace::SplashLogoFace(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void SplashLogoFace::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SplashLogoFace::paint(QPainter *painter)
{
    // Every measure is a share of the mark's side.
    const qreal s = std::min(width(), height());
    if (s <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color);

    // The plate.
    pen.setWidthF(s * 0.06);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QPointF(s / 2, s / 2), s * 0.47, s * 0.47);

    // The stem and the bowl of the "P": down the stem's top, across, round the bowl clockwise
    // and back to the stem.
    pen.setWidthF(s * 0.11);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    QPainterPath letter(QPointF(s * 0.38, s * 0.76));
    letter.lineTo(s * 0.38, s * 0.26);
    letter.lineTo(s * 0.54, s * 0.26);
    const qreal bowl = s * 0.14;
    letter.arcTo(QRectF(s * 0.54 - bowl, s * 0.40 - bowl, 2 * bowl, 2 * bowl), 90, -180);
    letter.lineTo(s * 0.38, s * 0.54);
    painter->drawPath(letter);

    // Three tines over the bowl.
    pen.setWidthF(s * 0.035);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    for (const auto &[x, top] : {std::pair{0.62, 0.13}, std::pair{0.70, 0.15}, std::pair{0.78, 0.19}})
        painter->drawLine(QPointF(s * x, s * top), QPointF(s * x, s * (top + 0.06)));
}
