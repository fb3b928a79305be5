import QtQuick
import QtQuick.Shapes
import Pellory

// The Pellory mark, drawn in one colour so that each screen can tint it: a plate (a ring) holding
// a bold "P" whose bowl ends in a fork's three tines.
Item {
    id: logo

    property color color: "white"
    property real size: 96

    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.fill: parent
        // Smooth edges without a curve renderer.
        layer.enabled: true
        layer.samples: 4

        // The plate.
        ShapePath {
            strokeColor: logo.color
            strokeWidth: logo.size * 0.06
            fillColor: "transparent"
            PathAngleArc {
                centerX: logo.size / 2
                centerY: logo.size / 2
                radiusX: logo.size * 0.47
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }

        // The stem and the bowl of the "P".
        ShapePath {
            strokeColor: logo.color
            strokeWidth: logo.size * 0.11
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: logo.size * 0.38
            startY: logo.size * 0.76
            PathLine { x: logo.size * 0.38; y: logo.size * 0.26 }
            PathLine { x: logo.size * 0.54; y: logo.size * 0.26 }
            PathArc {
                x: logo.size * 0.54
                y: logo.size * 0.54
                radiusX: logo.size * 0.14
                radiusY: logo.size * 0.14
                useLargeArc: true
            }
            PathLine { x: logo.size * 0.38; y: logo.size * 0.54 }
        }

        // Three tines over the bowl.
        ShapePath {
            strokeColor: logo.color
            strokeWidth: logo.size * 0.035
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: logo.size * 0.62; startY: logo.size * 0.13
            PathLine { x: logo.size * 0.62; y: logo.size * 0.19 }
            PathMove { x: logo.size * 0.70; y: logo.size * 0.15 }
            PathLine { x: logo.size * 0.70; y: logo.size * 0.21 }
            PathMove { x: logo.size * 0.78; y: logo.size * 0.19 }
            PathLine { x: logo.size * 0.78; y: logo.size * 0.25 }
        }
    }
}
