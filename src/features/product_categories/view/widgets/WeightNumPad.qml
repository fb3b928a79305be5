import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The gram keypad: digits, "00", the three presets (a quarter, a half, one unit), C and
// backspace. Each key hands the new text to setAmount; the owner keeps it.
Item {
    id: pad

    property string amount: "0"
    property string unit: ""

    signal setAmount(string amount)

    function press(key) {
        setAmount(WeightEntry.pressKey(amount, key))
    }

    implicitWidth: 300
    implicitHeight: 240

    GridLayout {
        anchors.fill: parent
        columns: 4
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            model: [
                { val: "1" }, { val: "2" }, { val: "3" }, { val: "1/4", preset: true },
                { val: "4" }, { val: "5" }, { val: "6" }, { val: "1/2", preset: true },
                { val: "7" }, { val: "8" }, { val: "9" }, { val: "1", preset: true, key: "1/1" },
                { val: "C" }, { val: "0" }, { val: "00" }, { back: true }
            ]

            Item {
                id: slot

                required property var modelData

                Layout.fillWidth: true
                Layout.fillHeight: true

                Numeral {
                    objectName: slot.modelData.back === true ? "" : "weightKey_" + (slot.modelData.key !== undefined ? slot.modelData.key : slot.modelData.val)
                    anchors.fill: parent
                    visible: slot.modelData.back !== true
                    val: slot.modelData.val !== undefined ? slot.modelData.val : ""
                    isNumber: slot.modelData.val !== "C"
                    isHelper: slot.modelData.preset === true
                    unit: slot.modelData.preset === true ? pad.unit : ""
                    // The preset "1" (one whole unit) is the key "1/1", not the digit.
                    onKeyPress: pad.press(slot.modelData.key !== undefined ? slot.modelData.key : slot.modelData.val)
                }

                ToolButton {
                    objectName: slot.modelData.back === true ? "weightKey_back" : ""
                    anchors.fill: parent
                    visible: slot.modelData.back === true
                    Accessible.name: "Backspace"
                    contentItem: MaterialIcon {
                        name: "backspace"
                        size: 26
                        color: Theme.onSurface
                    }
                    onClicked: pad.press("back")
                }
            }
        }
    }
}
