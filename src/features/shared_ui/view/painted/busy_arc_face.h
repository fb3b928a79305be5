#pragma once
// A busy indicator's picture: an arc of a tenth more than a quarter turn, clockwise from `angle`
// degrees past the top, in `color` over an optional track ring in `trackColor`, filling the item;
// the caller turns `angle`. Drawn with QPainter so that a screen showing it at once does not wait
// for the Qt Quick Shapes plugin. The arc is turned as it is painted rather than by turning the
// item: a turned picture is sampled without smoothing by the software renderer and looked ragged.
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class BusyArcFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY looksChanged)
    // No ring when transparent.
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY looksChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY looksChanged)
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY looksChanged)

public:
    explicit BusyArcFace(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    qreal angle() const { return m_angle; }
    void setAngle(qreal angle);

    void paint(QPainter *painter) override;

signals:
    void looksChanged();

private:
    void changed();

    QColor m_color = Qt::black;
    QColor m_trackColor = Qt::transparent;
    qreal m_strokeWidth = 10;
    qreal m_angle = 0;
};
