import QtQuick
import QtQuick.Controls
import Pellory

// A title over a bold value (up to four lines), as wide as the right-column width of the display
// settings less 100 (240 for the usual 340).
Rectangle {
    id: row

    property string title: ""
    property string text: ""
    readonly property real rowWidth: (AppViewModel.preferences && AppViewModel.preferences.rightColumnWidth
                                      ? AppViewModel.preferences.rightColumnWidth : 340) - 100

    implicitWidth: rowWidth + 16
    implicitHeight: column.implicitHeight + 8
    color: Qt.rgba(Theme.surfaceContainerHighest.r, Theme.surfaceContainerHighest.g, Theme.surfaceContainerHighest.b, 0.5)

    Column {
        id: column

        x: 8
        y: 4
        width: row.rowWidth
        spacing: 1

        Label {
            objectName: "receiptRowTitle"
            width: parent.width
            visible: text !== ""
            text: row.title
            elide: Text.ElideRight
            font.pixelSize: 13
            color: Theme.onSurface
        }

        Label {
            objectName: "receiptRowText"
            width: parent.width
            text: row.text
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 14
            color: Theme.onSurface
        }
    }
}
