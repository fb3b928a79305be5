import QtQuick
import QtQuick.Layouts
import Pellory

// The order comments panel: up to four lines filled with `comments`, then CANCEL and UPDATE.
// UPDATE hands the text as it stands to the store (dine-in: "" clears the comments; takeaway:
// written into the cart's order) and closes.
ColumnLayout {
    id: panel

    property string comments: ""

    signal closeRequested()

    objectName: "commentsTextarea"
    spacing: 16

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        MultiLineField {
            id: field

            objectName: "commentsField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Math.min(implicitHeight, parent.height)
            initialText: panel.comments
            hint: Lang.order_comments
        }
    }

    DialogActions {
        onCancel: panel.closeRequested()
        onUpdate: {
            OrderSettingsViewModel.updateOrderCommentsAsync(field.text)
            panel.closeRequested()
        }
    }
}
