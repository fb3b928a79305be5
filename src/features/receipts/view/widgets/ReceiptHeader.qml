import QtQuick
import QtQuick.Controls
import Pellory

// A section title bar: `title` in bold across the whole width.
Rectangle {
    id: header

    property string title: ""

    implicitWidth: 200
    implicitHeight: label.implicitHeight + 12
    color: Theme.surfaceContainerHighest

    Label {
        id: label

        objectName: "receiptHeaderTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        text: header.title
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: 14
        color: Theme.onSurface
    }
}
