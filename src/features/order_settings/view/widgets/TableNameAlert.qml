import QtQuick
import QtQuick.Layouts
import Pellory

// The table-name dialog: up to four lines filled with `tableName`. UPDATE sends the text as it
// stands (an empty one clears the name), telling the store whether the table is free, and closes.
AlertFrame {
    id: alert

    property string tableName: ""

    objectName: "tableNameAlert"
    title: Lang.action_table_name
    titleCentred: true

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 150

        MultiLineField {
            id: field

            objectName: "tableNameField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            initialText: alert.tableName
            hint: Lang.action_table_name
        }
    }

    DialogActions {
        onCancel: alert.closeRequested()
        onUpdate: {
            OrderSettingsViewModel.updateTableNameAsync(field.text, OrderSettingsViewModel.selectedTableIsFree())
            alert.closeRequested()
        }
    }
}
