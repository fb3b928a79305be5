import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// A place of the main frame's chrome (app bar, top navigation, breadcrumbs, footer, bottom bars)
// that its own element fills by setting `sourceComponent`. Until then it keeps `reservedHeight`
// and shows its name faintly, so the frame already has its final shape.
Loader {
    id: slot

    required property string slotName
    property real reservedHeight: 0
    property color placeholderColor: "transparent"

    Layout.fillWidth: true
    Layout.preferredHeight: item ? item.implicitHeight : reservedHeight

    Rectangle {
        anchors.fill: parent
        visible: !slot.item && slot.reservedHeight > 0
        color: slot.placeholderColor
        border.color: Qt.rgba(Theme.outline.r, Theme.outline.g, Theme.outline.b, 0.25)
        border.width: 1

        Label {
            anchors.centerIn: parent
            text: slot.slotName
            font.pixelSize: 11
            color: Theme.outline
        }
    }
}
