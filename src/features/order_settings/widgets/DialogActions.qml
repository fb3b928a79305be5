import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// CANCEL at the left and UPDATE at the right, as the order's text dialogs end.
RowLayout {
    id: actions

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
        text: Lang.action_update
        fillColor: Theme.tertiary
        textColor: Theme.onTertiary
        onClicked: actions.update()
    }
}
