import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Asked before the user leaves a dine-in order that still holds unsent lines. Only
// AppViewModel.navigate opens it, and that action does what follows: CONTINUE drops the unsent
// lines and switches to where `changeMode` says ("Takeaway": the takeaway catalogue, "Tables":
// the table plan, "changeIndex": page `index`); CANCEL, like a tap beside the dialog, changes
// nothing.
CustomDialog {
    id: confirm

    required property string changeMode
    // The page for "changeIndex"; undefined when not given.
    property var index: undefined
    // The dialog's result: true once CONTINUE is chosen.
    property bool dialogResult: false

    // Closes the dialog that holds this (DialogLayer and FadeDialog listen).
    signal closeRequested()

    dialogHeight: 300

    function cancel() {
        confirm.closeRequested()
    }

    function proceed() {
        confirm.dialogResult = true
        confirm.closeRequested()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "confirmTitle"
            Layout.fillWidth: true
            text: Lang.alert_unsent_title
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.onSurface
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "confirmText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: Lang.alert_unsent_text
            font.pixelSize: 16
            color: Theme.onSurface
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "confirmCancel"
                flat: true
                text: Lang.alert_unsent_cancel
                onClicked: confirm.cancel()
            }

            Item { Layout.fillWidth: true }

            Button {
                id: continueButton

                readonly property var look: Theme.buttonStyle(Theme.tertiary)

                objectName: "confirmContinue"
                text: Lang.alert_unsent_continue
                leftPadding: Math.max(look.leftPadding, 16)
                rightPadding: Math.max(look.rightPadding, 16)
                topPadding: look.topPadding
                bottomPadding: look.bottomPadding
                onClicked: confirm.proceed()

                background: Rectangle {
                    implicitHeight: 40
                    radius: continueButton.look.radius
                    color: continueButton.look.background
                    border.color: continueButton.look.borderColor
                    border.width: continueButton.look.borderWidth
                    opacity: continueButton.pressed ? 0.8 : 1
                }

                contentItem: Label {
                    text: continueButton.text
                    color: Theme.onTertiary
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
