import QtQuick
import QtQuick.Layouts
import Pellory

// A keypad for a short string of digits. It holds no text: the owner passes `value` in and
// receives every new text through setValue.
Item {
    id: pad

    property string value: ""
    // The most characters the digit keys build.
    property int length: 4

    signal setValue(string text)

    function numClick(digit) {
        if (value.length < length)
            setValue(value + digit)
    }

    function backspace() {
        setValue(value.length < 2 ? "" : value.slice(0, -1))
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]

            Numeral {
                required property string modelData
                objectName: "key" + modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                val: modelData
                isNumber: true
                onKeyPress: pad.numClick(modelData)
            }
        }

        Numeral {
            objectName: "keyC"
            Layout.fillWidth: true
            Layout.fillHeight: true
            val: "C"
            onKeyPress: pad.setValue("")
        }

        Numeral {
            objectName: "key0"
            Layout.fillWidth: true
            Layout.fillHeight: true
            val: "0"
            isNumber: true
            onKeyPress: pad.numClick("0")
        }

        Item {
            id: backspaceKey

            objectName: "keyBackspace"
            Layout.fillWidth: true
            Layout.fillHeight: true

            readonly property color nearBlack: Qt.rgba(20 / 255, 20 / 255, 20 / 255, Theme.surfaceContainerHigh.a)

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 10
                color: AppViewModel.isDark ? backspaceKey.nearBlack : Theme.surfaceContainerHighest
                opacity: backspaceArea.pressed ? 0.75 : 1

                MaterialIcon {
                    anchors.centerIn: parent
                    name: "backspace"
                    size: 30
                    color: AppViewModel.isDark ? "white" : backspaceKey.nearBlack
                }

                MouseArea {
                    id: backspaceArea

                    anchors.fill: parent
                    onClicked: pad.backspace()
                }
            }
        }
    }
}
