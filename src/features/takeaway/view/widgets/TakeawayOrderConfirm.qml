import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Asked before the cart's order is destroyed or abandoned: `message` under the title "Info",
// CANCEL and Ok at the two ends. Ok answers true (the dialog's result); the caller acts on it.
CustomDialog {
    id: confirm

    property string message: ""
    property var dialogResult

    signal closeRequested()

    objectName: "takeawayOrderConfirm"
    dialogHeight: 200

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: "Info"
            color: Theme.secondary
            font.pixelSize: 22
            font.weight: Font.Bold
        }

        Label {
            objectName: "confirmText"
            Layout.preferredWidth: StringHelper.isMobile(confirm.Window.width) ? parent.width : Math.min(300, parent.width)
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            text: confirm.message.replace(/\r\n/g, "\n")
            color: Theme.onSurface
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "confirmCancel"
                flat: true
                text: " " + Lang.action_cancel + " "
                onClicked: confirm.closeRequested()
            }

            Item { Layout.fillWidth: true }

            Button {
                id: okButton

                objectName: "confirmOk"
                flat: true
                text: " Ok "
                onClicked: {
                    confirm.dialogResult = true
                    confirm.closeRequested()
                }

                contentItem: Label {
                    text: okButton.text
                    color: Theme.error
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
