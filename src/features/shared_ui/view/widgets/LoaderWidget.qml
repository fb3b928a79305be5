import QtQuick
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

    BusyArcFace {
        id: ring

        width: loader.diameter
        height: loader.diameter
        anchors.centerIn: parent
        color: Theme.primary
        trackColor: loader.trackColor
        strokeWidth: loader.strokeWidth

        NumberAnimation on angle {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: loader.visible
        }
    }
}
