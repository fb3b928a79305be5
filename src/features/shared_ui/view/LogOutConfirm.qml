import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Asked before a log-out that would lose local work (AppViewModel.requestLogOut decides and opens
// it): CANCEL keeps the login, OK ends it.
CustomDialog {
    id: confirm

    // Closes the dialog that holds this (DialogLayer listens).
    signal closeRequested()

    dialogHeight: 200

    function cancel() {
        confirm.closeRequested()
    }

    function proceed() {
        AppViewModel.confirmLogOut()
        confirm.closeRequested()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "logOutTitle"
            text: "Info"
            color: Theme.secondary
            font.pixelSize: 22
            font.weight: Font.Bold
        }

        Label {
            objectName: "logOutText"
            // 300 wide, the whole width on a phone.
            Layout.preferredWidth: StringHelper.isMobile(confirm.Window.width) ? parent.width : Math.min(300, parent.width)
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            text: Lang.takeaway_new_info.replace(/\r\n/g, "\n")
            color: Theme.onSurface
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "logOutCancel"
                flat: true
                text: " " + Lang.action_cancel + " "
                onClicked: confirm.cancel()
            }

            Item { Layout.fillWidth: true }

            Button {
                id: okButton

                objectName: "logOutOk"
                flat: true
                text: " OK "
                onClicked: confirm.proceed()

                contentItem: Label {
                    text: okButton.text
                    color: Theme.tertiary
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
