import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The delete-order confirmation. Only its buttons close it; DELETE hands "delete" back to the
// tile, which closes the actions sheet and starts the cancellation.
AlertFrame {
    id: alert

    property var dialogResult: undefined

    objectName: "cancelOrderAlert"
    title: Lang.action_delete_order
    titleCentred: true

    Label {
        objectName: "cancelOrderMessage"
        Layout.fillWidth: true
        Layout.preferredHeight: 150
        // The catalogue breaks the line as "\r\n".
        text: Lang.order_delete_confirm_message.replace(/\r\n/g, "\n")
        wrapMode: Text.WordWrap
        font.pixelSize: 16
        color: Theme.onSurface
    }

    DialogActions {
        updateText: Lang.action_delete
        updateColor: Theme.error
        updateTextColor: Theme.onError
        onCancel: alert.closeRequested()
        onUpdate: {
            alert.dialogResult = "delete"
            alert.closeRequested()
        }
    }
}
