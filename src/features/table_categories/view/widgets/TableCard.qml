import QtQuick
import QtQuick.Controls
import Pellory

// One table of the plan on its own colour. A free table shows its icon and name; a table in use
// spreads three lines: the time since its order was opened (top right), the icon and name, and
// the course reached and the amount due. A temporary name takes the name's place, in the regular
// weight. Every text is white on a dark colour and black on a light one, free tables included:
// the back end colours free tables too, often darkly.
Item {
    id: card

    required property string tableId
    required property string categoryId
    required property string name
    required property bool hasTempName
    required property bool isFree
    required property string color
    required property bool isDark
    required property string elapsed
    required property string course
    required property string amount
    property real fontSize: 13

    readonly property color textColor: isDark ? "white" : "black"

    signal tapped()

    objectName: "tableCard"

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: StringHelper.colorFromHex(card.color)
        border.color: "#E0E0E0"
        border.width: 1
    }

    // Top line: the time since the order was opened.
    Label {
        id: elapsedLabel

        objectName: "tableElapsed"
        visible: !card.isFree
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 3
        anchors.rightMargin: 5
        height: card.isFree ? 0 : implicitHeight
        text: card.elapsed
        color: card.textColor
        font.pixelSize: 12
    }

    // Bottom line: the course at the left, the amount at the right.
    Item {
        id: bottomLine

        visible: !card.isFree
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.bottomMargin: 3
        height: card.isFree ? 0 : 16

        Label {
            objectName: "tableCourse"
            anchors.left: parent.left
            anchors.right: amountLabel.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: card.course
            color: card.textColor
            font.pixelSize: card.width < 110 ? 10 : 11
            elide: Text.ElideRight
        }

        Label {
            id: amountLabel

            objectName: "tableAmount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: card.amount
            color: card.textColor
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    // Centre: the icon over the name, between the two lines.
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: elapsedLabel.bottom
        anchors.bottom: bottomLine.top
        anchors.margins: 2
        clip: true

        Column {
            anchors.centerIn: parent
            width: parent.width - 4
            spacing: 0

            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "table_restaurant"
                size: card.isFree || card.height >= 120 ? 28 : 22
                color: card.textColor
            }

            Label {
                objectName: "tableName"
                width: parent.width
                text: card.name
                color: card.textColor
                font.pixelSize: card.fontSize
                font.weight: card.hasTempName ? Font.Normal : Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }
}
