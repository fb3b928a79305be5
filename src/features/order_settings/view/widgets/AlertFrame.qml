import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The frame of the order's small dialogs (persons, table name, comments, order type, receipt
// language, delete): a title over the caller's content, on the dialog surface. Unless a dialog
// says otherwise a tap outside does not close it: only the content's own buttons do, through
// closeRequested(). Its content is 300 wide on tablets and desktops and as wide as the phone
// allows.
Rectangle {
    id: frame

    property string title: ""
    property bool titleCentred: false
    default property alias content: body.data
    // The width the content takes.
    readonly property real contentWidth: StringHelper.isMobile(Window.width || 0) ? Math.max(200, (Window.width || 0) - 128) : 300

    property bool barrierDismissible: false

    signal closeRequested()

    implicitWidth: contentWidth + 48
    implicitHeight: column.implicitHeight + 48
    radius: 20
    color: Theme.surfaceContainerHighest

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: frame.title
            horizontalAlignment: frame.titleCentred ? Text.AlignHCenter : Text.AlignLeft
            wrapMode: Text.WordWrap
            font.pixelSize: 22
            color: Theme.onSurface
        }

        ColumnLayout {
            id: body

            Layout.preferredWidth: frame.contentWidth
            spacing: 16
        }
    }
}
