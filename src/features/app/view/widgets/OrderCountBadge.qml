import QtQuick
import QtQuick.Controls
import Pellory

// The compact box of a summary strip that leads to the order: a dining icon, the number of
// items (unless `showCount` is false) and, for a table with guests, a group icon and their number.
Rectangle {
    id: badge

    property int count: 0
    property bool showCount: true
    property int persons: 0

    signal tapped()

    implicitWidth: row.implicitWidth + 2 + 4
    implicitHeight: row.implicitHeight + 4
    radius: 4
    color: Theme.primary

    Row {
        id: row

        x: 2
        y: 2
        spacing: 4

        MaterialIcon {
            name: "local_dining"
            size: 22
            color: Theme.onPrimary
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            objectName: "itemCount"
            visible: badge.showCount
            anchors.verticalCenter: parent.verticalCenter
            text: badge.count
            // Label-medium.
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.onPrimary
        }

        MaterialIcon {
            visible: badge.persons > 0
            name: "group"
            size: 22
            color: Theme.onPrimary
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            objectName: "personCount"
            visible: badge.persons > 0
            anchors.verticalCenter: parent.verticalCenter
            text: badge.persons
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.onPrimary
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: badge.tapped()
    }
}
