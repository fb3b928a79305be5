#pragma once
// The Pellory mark, painted in one colour: a plate (a ring) holding a bold "P" whose bowl ends in
// a fork's three tines. Drawn with QPainter so that the start screen's first frame does not wait
// for the Qt Quick Shapes plugin to load.
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class SplashLogoFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SplashLogoFace(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();

private:
    QColor m_color = Qt::white;
};
