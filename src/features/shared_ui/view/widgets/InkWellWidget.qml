import QtQuick
import QtQuick.Controls
import Pellory

// A coloured tile that reacts to a tap: an icon over a label, or the caller's own content.
Item {
    id: tile

    // The tile's colour as a hex text such as "#3E96B6"; also decides light or dark content.
    property string hexColor: "#dddddd"
    property string label: ""
    // Overrides the colour of hexColor when set.
    property color color: StringHelper.colorFromHex(hexColor)
    property string icon: ""
    property real iconSize: 24
    // Replaces the icon and label when set.
    property Component widget: null

    // Whichever of white and black reads better on the tile: at least 4.5:1 on every tile colour in use.
    readonly property color contentColor: Theme.contentColorOn(StringHelper.colorFromHex(hexColor))

    signal tapped()

    implicitWidth: 100
    implicitHeight: 100

    Rectangle {
        id: card

        anchors.fill: parent
        anchors.margins: 2
        radius: 5
        color: tile.color
        clip: true

        // Elevation 1.
        layer.enabled: false
        border.width: 0

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.primary
            opacity: area.pressed ? 0.35 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        MouseArea {
            id: area

            anchors.fill: parent
            onClicked: tile.tapped()
        }

        Loader {
            anchors.fill: parent
            anchors.margins: 8
            active: tile.widget !== null
            sourceComponent: tile.widget
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 16
            visible: tile.widget === null
            spacing: 2

            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: tile.icon !== ""
                name: tile.icon
                size: tile.iconSize
                color: tile.contentColor
            }

            Text {
                objectName: "tileLabel"
                width: parent.width
                text: tile.label
                color: tile.contentColor
                font.pixelSize: 13
                lineHeight: 1.1
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
