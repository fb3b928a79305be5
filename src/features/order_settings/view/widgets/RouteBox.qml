import QtQuick
import QtQuick.Controls
import Pellory

// One box of a sheet's route row (where from, where to): an icon and a short text in the
// on-primary colour on the box's colour.
Rectangle {
    id: box

    property string icon: "table_restaurant"
    property real iconSize: 30
    property string text: ""
    property color iconColor: Theme.contentColorOn(color)

    implicitHeight: 40
    implicitWidth: Math.max(64, content.implicitWidth + 20)
    radius: 4

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 6

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: box.icon
            size: box.iconSize
            color: box.iconColor
        }

        Label {
            objectName: "routeText"
            anchors.verticalCenter: parent.verticalCenter
            visible: box.text !== ""
            text: box.text
            color: box.iconColor
            font.pixelSize: 15
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
