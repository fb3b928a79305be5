import QtQuick
import QtQuick.Controls
import Pellory

// The full-width strip shown while the terminal has no network.
Rectangle {
    id: banner

    // 5 logical pixels around the text on mobile, none on the wide layout.
    property bool mobile: false
    readonly property real padding: mobile ? 5 : 0

    implicitHeight: text.implicitHeight + 2 * padding
    // Blue grey 900 of the material palette.
    color: "#263238"

    Label {
        id: text

        objectName: "offlineText"
        anchors.fill: parent
        anchors.margins: banner.padding
        text: "OFFLINE MODE"
        color: "white"
        font.pixelSize: 14
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
