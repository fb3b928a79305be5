import QtQuick
import QtQuick.Controls
import Pellory

// The table picker of the move, merge and split sheets: one row per table category with its
// free/all count, and under the opened one its tables as tiles. A category without a free table
// is marked red. Which categories open, what the tiles offer and which can be chosen is the
// picker's (TablePicker); the sheets choose only the look. A table in use stands apart from a free
// one as on the table plan: it shows what it owes, on a darker shade of its colour.
ListView {
    id: list

    property TablePicker picker
    // The bar of a category that is neither full nor opened.
    property color idleBarColor: "transparent"
    // The table names on the tiles.
    property bool boldNames: true
    // The current table's tile (merge and split mark it).
    property color currentTileColor: Theme.surfaceContainerHigh
    property bool currentLabelBold: true

    objectName: "tablePicker"
    model: picker
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: Column {
        id: row

        required property string categoryId
        required property string name
        required property string count
        required property bool full
        required property bool opened
        required property var tables

        readonly property size tile: list.picker.tileSize(width, list.Window.width || width)

        width: ListView.view.width
        spacing: 5
        bottomPadding: opened ? 10 : 0

        Item {
            objectName: "pickerCategory_" + row.categoryId
            width: row.width
            height: 48

            Rectangle {
                objectName: "pickerCategoryBar"
                width: 10
                height: parent.height
                color: row.full ? "red" : row.opened ? Theme.secondary : list.idleBarColor
            }

            Label {
                objectName: "pickerCategoryName"
                anchors.left: parent.left
                anchors.leftMargin: 22
                anchors.right: countText.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                elide: Text.ElideRight
                font.pixelSize: 16
                font.weight: row.opened ? Font.DemiBold : Font.Normal
                color: Theme.onSurface
            }

            Label {
                id: countText

                objectName: "pickerCount"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: row.count
                font.pixelSize: 15
                color: Theme.onSurfaceVariant
            }

            MouseArea {
                anchors.fill: parent
                onClicked: list.picker.tapCategory(row.categoryId)
            }
        }

        Flow {
            objectName: "pickerTiles"
            visible: row.opened
            width: row.width
            spacing: 5

            Repeater {
                model: row.tables

                delegate: Rectangle {
                    id: tableTile

                    required property var modelData
                    readonly property bool chosen: modelData.chosen
                    readonly property bool isCurrent: modelData.isCurrent
                    readonly property bool isFree: modelData.isFree
                    readonly property color planColor: StringHelper.colorFromHex(modelData.color)
                    readonly property color ownColor: isFree ? planColor : Qt.darker(planColor, 1.45)
                    readonly property color textColor: chosen ? "white"
                                                       : isCurrent ? Theme.onSurface
                                                       : Theme.contentColorOn(ownColor)

                    objectName: "pickerTable_" + modelData.tableId
                    width: row.tile.width
                    height: row.tile.height
                    radius: 8
                    color: chosen ? Theme.secondary
                                  : isCurrent ? list.currentTileColor : ownColor
                    border.color: Qt.rgba(0, 0, 0, 0.12)
                    border.width: 1

                    Label {
                        objectName: "pickerTableAmount"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 6
                        anchors.bottomMargin: 3
                        visible: !tableTile.isFree && !tableTile.isCurrent && text !== ""
                        text: tableTile.modelData.amount
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: tableTile.textColor
                    }

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        spacing: 1

                        Label {
                            visible: tableTile.isCurrent
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: Lang.split_current
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            font.bold: list.currentLabelBold
                            color: tableTile.textColor
                        }

                        MaterialIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "table_restaurant"
                            size: 20
                            color: tableTile.textColor
                        }

                        Label {
                            objectName: "pickerTableName"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: tableTile.modelData.name
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            font.bold: list.boldNames
                            color: tableTile.textColor
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: list.picker.tapTable(tableTile.modelData.tableId)
                    }
                }
            }
        }
    }
}
