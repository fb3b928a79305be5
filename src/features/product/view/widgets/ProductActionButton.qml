import QtQuick
import QtQuick.Controls
import Pellory

// TAG and COMMENTS of the product screen: filled once the line has the value, outlined before.
Button {
    id: button

    property bool filled: false

    padding: 10
    background: Rectangle {
        implicitHeight: 44
        radius: 6
        color: button.filled ? Theme.primary : "transparent"
        border.color: Theme.primary
        border.width: 1
        opacity: button.pressed ? 0.75 : 1
    }
    contentItem: Label {
        text: button.text
        color: button.filled ? Theme.onPrimary : Theme.primary
        font.pixelSize: 14
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
