import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Asked before a new takeaway order replaces the one in the cart: OK empties the cart, CANCEL
// (or a tap beside the dialog) keeps it. With `resetsCart` false OK only answers true, for the
// caller that puts another order in the cart's place.
Rectangle {
    id: dialog

    readonly property real barrierOpacity: 0.54
    property bool resetsCart: true
    property var dialogResult

    signal closeRequested()

    implicitWidth: content.implicitWidth + 48
    implicitHeight: content.implicitHeight + 48
    radius: 20
    color: Theme.surfaceContainerHighest

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            text: "Info"
            font.pixelSize: 24
            color: Theme.secondary
        }

        Label {
            objectName: "newOrderText"
            Layout.preferredWidth: AppViewModel.isMobile ? Math.max(200, dialog.Window.width - 96) : 300
            Layout.preferredHeight: 50
            text: Lang.takeaway_new_info.replace(/\r\n/g, "\n")
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            color: Theme.onSurface
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        RowLayout {
            Layout.fillWidth: true

            FilledActionButton {
                objectName: "newOrderCancel"
                text: " " + Lang.action_cancel + " "
                fillColor: Theme.onSurface
                textColor: Theme.surface
                onClicked: dialog.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "newOrderOk"
                text: " OK "
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isWide: true })
                onClicked: {
                    dialog.dialogResult = true
                    if (dialog.resetsCart)
                        OrderViewModel.resetCurrentTakeawayOrdersAsync()
                    dialog.closeRequested()
                }
            }
        }
    }
}
