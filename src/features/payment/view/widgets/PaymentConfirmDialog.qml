import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Asked before a card payment that outlasted its time limit is confirmed by hand. CONFIRM closes
// it with the result true; CANCEL, or a tap beside it, closes it with none.
CustomDialog {
    id: confirm

    property var dialogResult
    signal closeRequested()

    dialogHeight: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: "Confirm Payment"
            font.weight: Font.Bold
            font.pixelSize: 22
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }

        Item { Layout.preferredHeight: 20 }

        Label {
            objectName: "confirmText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: "Are you sure you want to manually confirm this payment?"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: 16
            color: Theme.onSurface
        }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "confirmCancel"
                flat: true
                text: Lang.action_cancel
                onClicked: confirm.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "confirmAction"
                text: "CONFIRM"
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                onClicked: {
                    confirm.dialogResult = true
                    confirm.closeRequested()
                }
            }
        }
    }
}
