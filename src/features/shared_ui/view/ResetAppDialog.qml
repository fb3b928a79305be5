import QtQuick
import QtQuick.Controls
import Pellory

// The settings drawer's reset dialog: an alert titled "RESET APP" around AppReset, over the
// surface-container colour at 80 %.
Rectangle {
    id: dialog

    readonly property color barrierColor: Qt.rgba(Theme.surfaceContainer.r, Theme.surfaceContainer.g, Theme.surfaceContainer.b, 0.8)
    readonly property alias appReset: appReset

    signal closeRequested()

    objectName: "resetAppDialog"
    implicitWidth: appReset.implicitWidth + 48
    implicitHeight: Math.min(title.implicitHeight + 16 + appReset.implicitHeight + 48, (Window.height || 10000) - 32)
    radius: 28
    color: Theme.surfaceContainerHighest

    Label {
        id: title

        objectName: "resetTitle"
        x: 24
        y: 24
        text: Lang.drawer_reset
        color: Theme.onSurface
        font.pixelSize: 22
        font.weight: Font.Medium
    }

    AppReset {
        id: appReset

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 24
        anchors.topMargin: 16
        onCloseRequested: dialog.closeRequested()
    }
}
