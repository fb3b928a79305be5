import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Asked before the ticked lines are deleted when some of them are placed already: the back end
// cancels those on the order. DELETE gives true as the result; CANCEL, like a tap beside the
// dialog, deletes nothing.
CustomDialog {
    id: confirm

    // How many of the ticked lines are placed.
    property int sentCount: 0
    property bool dialogResult: false

    signal closeRequested()

    dialogHeight: 260

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "deleteSentTitle"
            Layout.fillWidth: true
            text: Lang.delete_sent_title
            font.pixelSize: 20
            font.weight: Font.Bold
            color: Theme.onSurface
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "deleteSentText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: Lang.delete_sent_text(confirm.sentCount)
            font.pixelSize: 16
            color: Theme.onSurface
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "deleteSentCancel"
                flat: true
                text: Lang.action_cancel
                onClicked: confirm.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "deleteSentConfirm"
                text: Lang.action_delete
                fillColor: Theme.error
                textColor: Theme.onError
                onClicked: {
                    confirm.dialogResult = true
                    confirm.closeRequested()
                }
            }
        }
    }
}
