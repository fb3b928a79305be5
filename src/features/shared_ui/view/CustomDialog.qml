import QtQuick
import Pellory

// The frame of a centred dialog: 350 wide, of the given height, on rounded corners.
Item {
    id: frame

    default property alias content: panel.data
    property real dialogHeight: 300

    implicitWidth: 350
    implicitHeight: dialogHeight
    width: 350
    height: dialogHeight

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.surfaceContainerHighest
        clip: true

        Item {
            id: panel

            anchors.fill: parent
            anchors.margins: 20
        }
    }
}
