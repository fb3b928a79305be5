import QtQuick
import QtQuick.Controls
import Pellory

// A switch drawn in the theme's colours: the tertiary colour when on. Its indicator is plain
// shapes, so it shows on every scene-graph backend (the stock handle needs shader effects).
Switch {
    id: control

    property color onColor: Theme.tertiary

    padding: 4

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? control.onColor : Theme.surfaceContainerHighest
        border.width: control.checked ? 0 : 2
        border.color: Theme.outline
        opacity: control.enabled ? 1 : 0.4

        Rectangle {
            readonly property real size: control.checked ? 18 : 14

            width: size
            height: size
            radius: size / 2
            x: control.checked ? parent.width - width - 3 : 5
            y: (parent.height - height) / 2
            color: control.checked ? Theme.onTertiary : Theme.outline

            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

}
