import QtQuick
import Pellory

// The page shown for indexes that need a table first; the same text in every language.
Item {
    Text {
        anchors.fill: parent
        anchors.margins: 5
        text: "Please select table first"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 24
        color: Theme.onSurface
    }
}
