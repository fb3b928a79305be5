import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The list from which single units of the sent lines are chosen (split sheet, partial-payment
// chooser). A line of quantity 1 is chosen by a tap on its tile; a longer line opens its units
// below it, one tap each, and its check box chooses all of them or clears the line. The picker
// (UnitPicker) holds the choice; this list only shows it.
ListView {
    id: list

    property UnitPicker picker

    objectName: "selectProducts"
    model: picker
    clip: true
    spacing: 6
    boundsBehavior: Flickable.StopAtBounds

    delegate: Column {
        id: row

        required property int position
        required property int quantity
        required property string prefix
        required property real share
        required property bool allChosen
        required property bool hasCheckBox
        required property bool expanded
        required property string name
        required property string orderTypeName
        required property var item
        required property var product
        required property var units

        width: ListView.view.width
        spacing: 0
        bottomPadding: expanded ? 10 : 0

        RowLayout {
            width: row.width
            spacing: 0

            UnitLineTile {
                objectName: "unitLine_" + row.position
                Layout.fillWidth: true
                Layout.rightMargin: row.hasCheckBox ? 0 : 5
                item: row.item
                product: row.product
                prefix: row.prefix
                name: row.name
                orderTypeName: row.orderTypeName
                share: row.share
                allChosen: row.allChosen
                onTapped: list.picker.tapLine(row.position)
            }

            ToolButton {
                objectName: "unitCheckBox_" + row.position
                visible: row.hasCheckBox
                Layout.preferredWidth: 44
                contentItem: MaterialIcon {
                    name: row.allChosen ? "check_box" : "check_box_outline_blank"
                    size: 30
                    color: Theme.secondary
                }
                onClicked: list.picker.tapCheckBox(row.position)
            }
        }

        Repeater {
            model: row.units

            delegate: Item {
                id: unitRow

                required property var modelData

                objectName: "unitRow_" + row.position + "_" + (modelData.unit - 1)
                width: row.width
                height: 44

                Rectangle {
                    width: 10
                    height: parent.height - 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: unitRow.modelData.chosen ? Theme.secondary : "transparent"
                }

                Label {
                    objectName: "unitLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: one.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: unitRow.modelData.label
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.onSurface
                }

                Label {
                    id: one

                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "1"
                    font.pixelSize: 14
                    color: Theme.onSurface
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: list.picker.tapUnit(row.position, unitRow.modelData.unit - 1)
                }
            }
        }
    }
}
