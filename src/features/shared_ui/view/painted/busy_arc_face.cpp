/*
 * Paints a busy arc over an optional ring. A setter ignores an unchanged value; otherwise it
 * stores the new one and calls changed(), which emits the shared signal and schedules the repaint
 * in which paint() reads the fields.
 */
#include "busy_arc_face.h"

#include <QPainter>

#include <algorithm>

BusyArcFace::BusyArcFace(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void BusyArcFace::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
}

void BusyArcFace::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    changed();
}

void BusyArcFace::setStrokeWidth(qreal width)
{
    if (qFuzzyCompare(width, m_strokeWidth))
        return;
    m_strokeWidth = width;
    changed();
}

void BusyArcFace::setAngle(qreal angle)
{
    if (angle == m_angle)
        return;
    m_angle = angle;
    changed();
}

void BusyArcFace::changed()
{
    emit looksChanged();
    update();
}

// At angle 0 the arc starts at 90 * 16 = 1440, the top, and the negative span carries it 100
// degrees clockwise.
void BusyArcFace::paint(QPainter *painter)
{
    const qreal diameter = std::min(width(), height());
    // The pen straddles the circle's line, so half a stroke is left free on each side: side 100
    // and stroke 10 give radius 45.
    const qreal radius = (diameter - m_strokeWidth) / 2;
    if (radius <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF circle(width() / 2 - radius, height() / 2 - radius, 2 * radius, 2 * radius);
    QPen pen(m_trackColor, m_strokeWidth, Qt::SolidLine, Qt::FlatCap);
    if (m_trackColor.alpha() > 0) {
        painter->setPen(pen);
        painter->drawEllipse(circle);
    }
    pen.setColor(m_color);
    painter->setPen(pen);
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(circle, qRound((90 - m_angle) * 16), -100 * 16);
}
