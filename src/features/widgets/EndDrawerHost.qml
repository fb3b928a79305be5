import QtQuick
import QtQuick.Controls
import Pellory

// The settings drawer at the end (right-hand) edge of a screen, holding EndDrawerWidget. Screens
// call toggle() from their settings button. While the build has no EndDrawerWidget the button
// opens nothing.
Drawer {
    id: drawer

    readonly property bool available: content.status === Loader.Ready

    function toggle() {
        if (opened)
            close()
        else if (available)
            open()
    }

    edge: Qt.RightEdge
    width: Math.min(320, (parent ? parent.width : 320) * 0.85)
    height: parent ? parent.height : 0
    interactive: available
    padding: 0

    Loader {
        id: content

        anchors.fill: parent
        sourceComponent: {
            const widget = Qt.createComponent("qrc:/Pellory/EndDrawerWidget.qml")
            return widget.status === Component.Ready ? widget : null
        }
    }
}
