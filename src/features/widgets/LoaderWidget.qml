import QtQuick
import QtQuick.Shapes
import Pellory

// The busy indicator shown in place of content while a store loads: a spinning arc in the
// primary colour over an optional track ring.
Item {
    id: loader

    // The ring behind the arc; none when transparent.
    property color trackColor: "transparent"
    readonly property real strokeWidth: 10
    readonly property real diameter: 48

    implicitWidth: diameter
    implicitHeight: diameter

    Shape {
        id: ring

        width: loader.diameter
        height: loader.diameter
        anchors.centerIn: parent

        ShapePath {
            strokeColor: loader.trackColor
            strokeWidth: loader.strokeWidth
            fillColor: "transparent"
            PathAngleArc {
                centerX: loader.diameter / 2
                centerY: loader.diameter / 2
                radiusX: (loader.diameter - loader.strokeWidth) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: Theme.primary
            strokeWidth: loader.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: loader.diameter / 2
                centerY: loader.diameter / 2
                radiusX: (loader.diameter - loader.strokeWidth) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 100
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: loader.visible
        }
    }
}
