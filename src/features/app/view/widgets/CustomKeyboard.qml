import QtQuick
import QtQuick.Layouts
import Pellory

// The PIN keypad: 1-9, a blank key, 0 and backspace, for a value of at most four characters.
// `changed` follows every key that can act (not the blank one); `completed` follows the fourth
// character, once: a digit on a full value does nothing, so a PIN is never handed on twice.
Item {
    id: keypad

    readonly property int maxLength: 4
    property string value: ""
    property color keyColor: Theme.onPrimary

    signal changed(string value)
    signal completed(string value)

    implicitWidth: 300
    implicitHeight: 4 * 56

    function typeDigit(digit) {
        if (value.length >= maxLength)
            return
        value += digit
        changed(value)
        if (value.length === maxLength)
            completed(value)
    }

    function backspace() {
        if (value.length > 0)
            value = value.slice(0, -1)
        changed(value)
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            // "" is the blank key, "<" the backspace.
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "<"]

            AbstractKey {
                required property string modelData

                face: modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 44
            }
        }
    }

    component AbstractKey: Item {
        id: key

        property string face
        readonly property bool isBlank: face === ""
        readonly property bool isBackspace: face === "<"

        objectName: isBlank ? "keyBlank" : isBackspace ? "keyBackspace" : "key" + face

        // A flat key: only a faint highlight while pressed.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.16)
            visible: tap.pressed && !key.isBlank
        }

        Text {
            anchors.centerIn: parent
            visible: !key.isBlank && !key.isBackspace
            text: key.face
            color: keypad.keyColor
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
        }

        MaterialIcon {
            anchors.centerIn: parent
            visible: key.isBackspace
            name: "backspace"
            color: keypad.keyColor
        }

        MouseArea {
            id: tap

            anchors.fill: parent
            enabled: !key.isBlank
            onClicked: key.isBackspace ? keypad.backspace() : keypad.typeDigit(key.face)
        }
    }
}
