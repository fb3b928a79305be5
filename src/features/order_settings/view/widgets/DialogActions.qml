import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// CANCEL at the left and UPDATE at the right, as the order's small dialogs end. `updateText`
// names the confirming action (DELETE in the delete confirmation); it can be switched off while
// there is nothing to confirm.
RowLayout {
    id: actions

    property string updateText: Lang.action_update
    property bool updateEnabled: true
    property color updateColor: Theme.tertiary
    property color updateTextColor: Theme.onTertiary

    signal cancel()
    signal update()

    Layout.fillWidth: true

    FilledActionButton {
        objectName: "dialogCancel"
        text: Lang.action_cancel
        fillColor: Theme.onSurface
        textColor: Theme.surface
        onClicked: actions.cancel()
    }

    Item { Layout.fillWidth: true }

    FilledActionButton {
        objectName: "dialogUpdate"
        text: actions.updateText
        enabled: actions.updateEnabled
        fillColor: actions.updateColor
        textColor: actions.updateTextColor
        onClicked: actions.update()
    }
}
