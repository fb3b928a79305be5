import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The confirmation before a receipt is reprinted, cancelled or turned into an invoice: the title
// in the secondary colour, the question, BACK at the left and the action's own word (REPRINT,
// ALTER, CANCEL) at the right. The action's button gives the result true; BACK and a tap outside
// give none. A CANCEL that leaves the receipt alone beside an OK that cancels it read the wrong
// way round on the cancel dialog.
Rectangle {
    id: alert

    property string title: ""
    property string text: ""
    // The confirming button's caption: the word of the action asked about.
    property string confirmText: ""
    property var dialogResult

    readonly property real bodyWidth: StringHelper.isMobile(Window.width || 0) ? Math.max(200, (Window.width || 0) - 96) : 300

    signal closeRequested()

    objectName: "receiptAlert"
    implicitWidth: bodyWidth + 48
    implicitHeight: column.implicitHeight + 48
    radius: 20
    color: Theme.surfaceContainerHighest

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "receiptAlertTitle"
            Layout.fillWidth: true
            text: alert.title
            wrapMode: Text.WordWrap
            font.pixelSize: 24
            color: Theme.secondary
        }

        Label {
            objectName: "receiptAlertText"
            Layout.preferredWidth: alert.bodyWidth
            Layout.preferredHeight: 65
            // The catalogue's line breaks carry a carriage return that would show as a gap.
            text: alert.text.replace(/\r\n/g, "\n")
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Theme.onSurface
        }

        RowLayout {
            Layout.fillWidth: true

            FilledActionButton {
                objectName: "receiptAlertCancel"
                text: " " + Lang.action_back + " "
                fillColor: Theme.onSurface
                textColor: Theme.surface
                onClicked: alert.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "receiptAlertOk"
                text: " " + alert.confirmText + " "
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                onClicked: {
                    alert.dialogResult = true
                    alert.closeRequested()
                }
            }
        }
    }
}
