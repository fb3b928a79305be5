import QtQuick
import QtQuick.Controls
import Pellory

// Holds the place of a panel that comes in a later version when a control opens it in the shared
// bottom sheet: its name and a short note.
Item {
    id: standIn

    property string screenName: ""

    signal closeRequested()

    implicitWidth: 600
    implicitHeight: 220

    Column {
        anchors.centerIn: parent
        spacing: 6

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "hourglass_empty"
            size: 40
            color: Theme.outline
        }

        Label {
            objectName: "sheetStandInName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: standIn.screenName
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Theme.onSurface
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "This panel comes later"
            font.pixelSize: 14
            color: Theme.onSurfaceVariant
        }
    }
}
