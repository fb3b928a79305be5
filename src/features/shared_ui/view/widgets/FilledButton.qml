import QtQuick
import QtQuick.Controls
import Pellory

// A filled button in the theme's button style (Theme.buttonStyle): `fillColor` behind a label in
// `labelColor`; `large` and `wide` pick the style's taller and wider paddings.
Button {
    id: button

    property color fillColor: Theme.primary
    property color labelColor: Theme.onPrimary
    property bool large: false
    property bool wide: false

    readonly property var look: Theme.buttonStyle(fillColor, { isLarge: large, isWide: wide })

    leftPadding: Math.max(look.leftPadding, 16)
    rightPadding: Math.max(look.rightPadding, 16)
    topPadding: look.topPadding
    bottomPadding: look.bottomPadding

    background: Rectangle {
        implicitHeight: 40
        radius: button.look.radius
        color: button.look.background
        border.color: button.look.borderColor
        border.width: button.look.borderWidth
        opacity: button.pressed ? 0.8 : 1
    }

    contentItem: Label {
        text: button.text
        color: button.labelColor
        font.pixelSize: 14
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
