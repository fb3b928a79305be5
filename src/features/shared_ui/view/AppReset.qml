import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The app reset: RESET is offered only once the access code of the hour has been typed on the
// keypad. It wipes the terminal's settings but its device id and returns to the address form.
Item {
    id: reset

    // The digits typed so far.
    property string value: ""
    // Built once, when the dialog opens; shown nowhere.
    readonly property int authCode: StringHelper.resetCode()
    readonly property string codeText: String(authCode)
    readonly property bool codeTyped: value === codeText

    signal closeRequested()

    function confirm() {
        reset.closeRequested()
        AppViewModel.deleteStorage()
    }

    objectName: "appReset"
    implicitWidth: 380
    implicitHeight: content.implicitHeight

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content

            width: parent.width
            spacing: 16

            Label {
                Layout.fillWidth: true
                text: Lang.drawer_reset_text.replace(/\r\n/g, "\n")
                color: Theme.onSurface
                font.pixelSize: 14
                wrapMode: Text.WordWrap
            }

            // One slot per digit of the code.
            Row {
                objectName: "codeSlots"
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: reset.codeText.length

                    Label {
                        required property int index

                        text: index < reset.value.length ? reset.value[index] : "_ "
                        color: Theme.onSurface
                        font.pixelSize: 24
                        font.weight: Font.Medium
                    }
                }
            }

            SimpleNumPad {
                objectName: "resetKeypad"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 250
                Layout.preferredHeight: 400
                value: reset.value
                length: reset.codeText.length
                onSetValue: text => reset.value = text
            }

            RowLayout {
                Layout.fillWidth: true

                Button {
                    objectName: "resetCancel"
                    flat: true
                    text: Lang.action_cancel
                    onClicked: reset.closeRequested()
                }

                Item { Layout.fillWidth: true }

                FilledButton {
                    objectName: "resetAction"
                    visible: reset.codeTyped
                    text: Lang.drawer_reset_action
                    fillColor: Theme.tertiary
                    wide: true
                    onClicked: reset.confirm()
                }
            }
        }
    }
}
