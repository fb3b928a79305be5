import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The ACTIONS sheet of the dine-in order's select mode: what to do with the ticked lines. Each
// tile closes the sheet with its choice as the result ("plate", "orderType", "tag", "delete");
// the order page acts on it. CANCEL closes it with none.
Item {
    id: sheet

    property int count: 0
    property var dialogResult: undefined

    signal closeRequested()

    function pick(choice) {
        dialogResult = choice
        closeRequested()
    }

    implicitWidth: 600
    implicitHeight: (Window.window ? Window.window.height : 800) * 0.9

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            objectName: "actionsTitle"
            Layout.fillWidth: true
            text: Lang.selected_products_modal_title(sheet.count)
            font.pixelSize: 18
            font.bold: true
            color: Theme.primary
            wrapMode: Text.WordWrap
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.outlineVariant
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 8
            rowSpacing: 8

            component ActionTile: InkWellWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                iconSize: 30
            }

            ActionTile {
                objectName: "actionPlateOrder"
                hexColor: "#3E96B6"
                icon: "receipt"
                label: Lang.product_plate_order
                onTapped: sheet.pick("plate")
            }
            ActionTile {
                objectName: "actionOrderType"
                hexColor: "#6A725A"
                icon: "wrap_text"
                label: Lang.product_order_type
                onTapped: sheet.pick("orderType")
            }
            ActionTile {
                objectName: "actionTag"
                hexColor: "#3E96B6"
                icon: "receipt"
                label: Lang.tag_update
                onTapped: sheet.pick("tag")
            }
            ActionTile {
                objectName: "actionDelete"
                hexColor: "#EA5455"
                icon: "delete_forever"
                label: Lang.action_delete
                onTapped: sheet.pick("delete")
            }
        }

        Item { Layout.fillHeight: true }

        FilledActionButton {
            objectName: "actionsCancel"
            Layout.fillWidth: true
            text: Lang.action_cancel
            onClicked: sheet.closeRequested()
        }
    }
}
