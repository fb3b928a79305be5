import QtQuick
import Pellory

// One category of the plan: its colour, a restaurant icon, its name and how many of its tables
// are free. Inset by 4 while chosen.
Item {
    id: tile

    required property string categoryId
    required property string name
    required property string color
    required property bool isDark
    required property int freeCount
    required property int tableCount
    property bool selected: false
    property real fontSize: 13

    readonly property color textColor: isDark ? "white" : "black"

    signal tapped()

    objectName: "categoryTile"

    Rectangle {
        id: card

        anchors.fill: parent
        anchors.margins: tile.selected ? 4 : 0
        Behavior on anchors.margins { NumberAnimation { duration: 400 } }
        radius: 5
        color: StringHelper.colorFromHex(tile.color)

        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 1

            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "restaurant"
                size: card.width < 110 ? 20 : 24
                color: tile.isDark ? "white" : "#424242"
            }

            Text {
                objectName: "categoryName"
                width: parent.width
                text: tile.name
                textFormat: Text.PlainText
                color: tile.textColor
                font.pixelSize: tile.fontSize
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Text {
                objectName: "categoryAvailable"
                width: parent.width
                text: Lang.table_available + " " + tile.freeCount + "/" + tile.tableCount
                textFormat: Text.PlainText
                color: tile.textColor
                font.pixelSize: card.width < 110 ? 11 : 12
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: tile.tapped()
        }
    }
}
