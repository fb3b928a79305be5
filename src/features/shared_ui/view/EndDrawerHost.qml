import QtQuick
import QtQuick.Controls
import Pellory

// The settings drawer at the end (right-hand) edge of a screen, holding EndDrawerWidget. Screens
// call toggle() from their settings button.
Drawer {
    id: drawer

    // The drawer's content while it is on screen; null while it is closed.
    readonly property alias widget: content.item

    function toggle() {
        if (opened)
            close()
        else
            open()
    }

    edge: Qt.RightEdge
    width: Math.min(320, (parent ? parent.width : 320) * 0.85)
    height: parent ? parent.height : 0
    padding: 0

    // Made anew at each opening, so the stored address and the theme buttons are read afresh. By
    // address rather than as an inline component: the drawer and its panels are then not even
    // compiled before the first opening, which keeps them off the start-up path.
    Loader {
        id: content

        anchors.fill: parent
        active: drawer.visible
        source: "qrc:/Pellory/EndDrawerWidget.qml"
    }

    Connections {
        target: content.item
        function onCloseRequested() {
            drawer.close()
        }
        function onCloseAtOnceRequested() {
            const slide = drawer.exit
            drawer.exit = null
            drawer.close()
            drawer.exit = slide
        }
    }
}
