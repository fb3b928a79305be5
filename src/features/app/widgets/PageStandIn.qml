import QtQuick
import QtQuick.Controls
import Pellory

// Holds the place of a page of the main screen that comes in a later version: its name and a
// short note, nothing else. The real page replaces it in the page list.
Item {
    id: standIn

    required property string pageName

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 20, 420)
        spacing: 6

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "hourglass_empty"
            size: 40
            color: Theme.outline
        }

        Label {
            objectName: "standInName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: standIn.pageName
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "This page comes later"
            font.pixelSize: 14
            color: Theme.onSurfaceVariant
            wrapMode: Text.WordWrap
        }
    }
}
