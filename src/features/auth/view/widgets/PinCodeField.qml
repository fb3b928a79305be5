import QtQuick
import Pellory

// One box of the PIN row: a dot once its digit is typed, a faint fill while it is the next to
// fill, empty after that. Never shows the digit itself.
Rectangle {
    id: field

    // The panel's PIN so far; only its length matters.
    property string pin: ""
    property int pinCodeFieldIndex: 0
    property color borderColor: Theme.surface

    readonly property bool filled: pinCodeFieldIndex < pin.length
    readonly property bool isNext: pinCodeFieldIndex === pin.length

    objectName: "pinField" + pinCodeFieldIndex
    implicitWidth: 50
    implicitHeight: 50
    radius: 4
    color: "transparent"
    border.color: borderColor
    border.width: 1

    Rectangle {
        id: inner

        anchors.fill: parent
        anchors.margins: 1
        radius: 4
        border.color: "white"
        border.width: 1
        color: field.isNext ? Qt.rgba(1, 1, 1, 0.24) : "transparent"

        Behavior on color {
            ColorAnimation { duration: 40 }
        }
    }

    Rectangle {
        objectName: "pinDot"
        anchors.centerIn: parent
        width: 12
        height: 12
        radius: 6
        color: "white"
        visible: field.filled
    }
}
