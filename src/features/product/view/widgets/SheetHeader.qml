import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The top of the product screen's sheets: a title in the primary colour and a close cross.
RowLayout {
    id: header

    property string title: ""

    signal closeTapped()

    spacing: 6

    Label {
        objectName: "sheetTitle"
        Layout.fillWidth: true
        text: header.title
        font.pixelSize: 16
        font.bold: true
        color: Theme.primary
        wrapMode: Text.WordWrap
    }

    ToolButton {
        objectName: "sheetClose"
        Layout.alignment: Qt.AlignTop
        Accessible.name: "Close"
        contentItem: MaterialIcon {
            name: "close"
            size: 20
            color: Theme.onSurface
        }
        onClicked: header.closeTapped()
    }
}
