import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// A wide key with a short label ("10%"), taking an equal share of its row.
AbstractButton {
    id: button

    property string label: ""

    readonly property color nearBlack: Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.margins: 2
    topPadding: 18
    bottomPadding: 18

    background: Rectangle {
        radius: 10
        color: AppViewModel.isDark ? button.nearBlack : Theme.surfaceContainerHighest
        opacity: button.pressed ? 0.75 : 1
    }

    contentItem: Label {
        text: button.label
        font.pixelSize: 18
        font.weight: Font.Medium
        color: AppViewModel.isDark ? "white" : button.nearBlack
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
