import QtQuick
import QtQuick.Controls
import Pellory

// A filled button in the shared button style (Theme.buttonStyle): `fillColor` behind a label in
// `textColor`; `styleOptions` passes isWide, isSmall, isLarge or pad on to the style.
Button {
    id: button

    property color fillColor: Theme.primary
    property color textColor: Theme.onPrimary
    property var styleOptions: ({})
    property real fontSize: 14

    readonly property var look: Theme.buttonStyle(fillColor, styleOptions)

    leftPadding: Math.max(look.leftPadding, 12)
    rightPadding: Math.max(look.rightPadding, 12)
    topPadding: look.topPadding
    bottomPadding: look.bottomPadding
    leftInset: 0
    rightInset: 0
    topInset: 0
    bottomInset: 0

    background: Rectangle {
        implicitHeight: 40
        radius: button.look.radius
        color: button.look.background
        border.color: button.look.borderColor
        border.width: button.look.borderWidth
        opacity: !button.enabled ? 0.5 : button.pressed ? 0.8 : 1
    }

    contentItem: Label {
        text: button.text
        color: button.textColor
        font.pixelSize: button.fontSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
