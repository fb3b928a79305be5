import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The end-of-shift confirmation. END SHIFT closes it and starts AppViewModel.endShift without
// waiting: when the back end accepts, the store logs out and the start screen shows; when it
// refuses, the user simply stays on the main screen. CANCEL (or a tap beside it) only closes.
Rectangle {
    id: dialog

    // The standard dialog barrier, lighter than the shell's own dialogs.
    readonly property real barrierOpacity: 0.54

    signal closeRequested()

    function endShift() {
        dialog.closeRequested()
        AppViewModel.endShiftAsync()
    }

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
            objectName: "endOfShiftTitle"
            text: Lang.tool_endofshift_title
            font.pixelSize: 24
            color: Theme.secondary
        }

        Label {
            objectName: "endOfShiftBody"
            // The full width of a phone, 300 elsewhere.
            Layout.preferredWidth: AppViewModel.isMobile ? Math.max(200, dialog.Window.width - 96) : 300
            Layout.preferredHeight: 50
            text: Lang.tool_endofshift_body
            font.pixelSize: 14
            color: Theme.onSurface
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true

            FilledActionButton {
                objectName: "endOfShiftNo"
                text: " " + Lang.tool_endofshift_no + " "
                fillColor: Theme.onSurface
                textColor: Theme.surface
                onClicked: dialog.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "endOfShiftYes"
                text: Lang.tool_endofshift_yes
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                onClicked: dialog.endShift()
            }
        }
    }
}
