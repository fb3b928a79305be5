import QtQuick
import Pellory

// Test-only: a table card built of a Rectangle and five Text items, as the plan's cards once were.
// The drawn card (TableCardFace) must look exactly like it.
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
    // Room for two lines of name between the top and bottom lines only on larger cards.
    readonly property bool roomy: isFree || height >= 120

    signal tapped()

    Rectangle {
        anchors.fill: parent
        color: StringHelper.colorFromHex(card.color)
        border.color: "#E0E0E0"
        border.width: 1
    }

    Text {
        objectName: "tableElapsed"
        visible: !card.isFree
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 3
        anchors.rightMargin: 5
        text: card.elapsed
        textFormat: Text.PlainText
        color: card.textColor
        font.pixelSize: 12
    }

    Text {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((card.height - height - nameText.height) / 2)
        text: "table_restaurant"
        textFormat: Text.PlainText
        font.family: "Material Icons"
        font.pixelSize: card.roomy ? 28 : 22
        color: card.textColor
    }

    Text {
        id: nameText

        objectName: "tableName"
        anchors.top: icon.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        text: card.name
        textFormat: Text.PlainText
        color: card.textColor
        font.pixelSize: card.fontSize
        font.weight: card.hasTempName ? Font.Normal : Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: card.roomy ? 2 : 1
        elide: Text.ElideRight
    }

    Text {
        objectName: "tableCourse"
        visible: !card.isFree
        anchors.left: parent.left
        anchors.right: amountText.left
        anchors.leftMargin: 5
        anchors.rightMargin: 4
        anchors.verticalCenter: amountText.verticalCenter
        text: card.course
        textFormat: Text.PlainText
        color: card.textColor
        font.pixelSize: card.width < 110 ? 10 : 11
        elide: Text.ElideRight
    }

    Text {
        id: amountText

        objectName: "tableAmount"
        visible: !card.isFree
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 5
        anchors.bottomMargin: 3
        text: card.amount
        textFormat: Text.PlainText
        color: card.textColor
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }
}
