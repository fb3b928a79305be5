import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The bulk tag dialog: the tag editor, which brings its own CANCEL and ADD. Only those close it.
AlertFrame {
    id: dialog

    objectName: "modalOrderTag"
    title: Lang.tag_update

    UpdateOrderTag {
        Layout.fillWidth: true
        Layout.preferredHeight: 250
        onCloseRequested: dialog.closeRequested()
    }
}
