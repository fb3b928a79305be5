import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Pellory

// One crumb of the breadcrumbs bar: a dark grey arrow with its label. Every crumb has a notch
// 10 deep in its right edge; every crumb but the first a point 10 deep on its left that fits the
// notch of the crumb before. Only the arrow's own area takes taps.
AbstractButton {
    id: crumb

    // The mode crumb that starts the trail.
    property bool isFirstButton: false
    readonly property bool twoSideClip: !isFirstButton
    readonly property real fontSize: {
        const size = AppViewModel.preferences.topNavFontSize
        return (size !== undefined && size > 0 ? size : 16) - 2
    }

    // The outline of a crumb `w` wide and `h` high, corner by corner (the path closes itself).
    function clipPoints(w, h, twoSide) {
        return twoSide ? [Qt.point(10, 0), Qt.point(0, h / 2), Qt.point(10, h), Qt.point(w, h), Qt.point(w - 10, h / 2), Qt.point(w, 0)]
                       : [Qt.point(0, 0), Qt.point(0, h), Qt.point(w, h), Qt.point(w - 10, h / 2), Qt.point(w, 0)]
    }

    padding: 0
    topPadding: 10
    bottomPadding: 10
    rightPadding: 28
    leftPadding: isFirstButton ? 8 : 20
    containmentMask: outline

    contentItem: Label {
        objectName: "crumbLabel"
        text: crumb.text
        font.pixelSize: crumb.fontSize
        font.weight: Font.Medium
        color: Theme.contentColorOn("#757575")
        verticalAlignment: Text.AlignVCenter
    }

    background: Shape {
        id: outline

        readonly property var points: crumb.clipPoints(width, height, crumb.twoSideClip)

        containsMode: Shape.FillContains
        opacity: crumb.pressed ? 0.85 : 1

        ShapePath {
            // Grey 600 of the material palette.
            fillColor: "#757575"
            strokeColor: "transparent"
            strokeWidth: 0
            PathPolyline { path: outline.points.concat([outline.points[0]]) }
        }
    }
}
