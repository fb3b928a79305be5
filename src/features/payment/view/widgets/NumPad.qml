import QtQuick
import QtQuick.Layouts
import Pellory

// The shared amount keypad: four by four keys that edit an amount held by the caller as a text of
// digits in cents ("01250" is 12.50). It keeps nothing itself: every new text goes out through
// setAmount, and the caller passes it back in as `amount`.
//
//     1 2 3 [shortcut 1]    amount mode: the exact total (blank with hideTotal); tip mode: 0.50
//     4 5 6 [shortcut 2]    amount mode: 50 (with allowChange, else inert); tip mode: 1.00
//     7 8 9 [shortcut 3]    amount mode: 100 (with allowChange, else inert); tip mode: 2.00
//     C 0 00 backspace
Item {
    id: pad

    property string amount: "0"
    // The amount due in currency units, for the exact-total key.
    property real total: 0
    property bool isTip: false
    // Ignore the digit keys (C, backspace and the shortcuts still act).
    property bool isDisabled: false
    // The payment type gives change: the 50 and 100 keys are offered.
    property bool allowChange: false
    property bool hideTotal: false

    signal setAmount(string text)

    // A number as its shortest decimal text, always with a decimal point (250 gives "250.0").
    function decimalText(value) {
        const text = String(value)
        return /[.eE]/.test(text) || !isFinite(value) ? text : text + ".0"
    }

    function numClick(digits) {
        if (isDisabled)
            return
        // After the exact-total key the text carries a point: digits go after its shortest form.
        const base = amount.indexOf(".") >= 0 ? decimalText(Number(amount)) : amount
        setAmount(base + digits)
    }

    function backspace() {
        setAmount(amount.length < 2 ? "0" : amount.slice(0, -1))
    }

    // The three shortcut keys: label, the text they set ("" for none), and how they look.
    readonly property var shortcuts: isTip
        ? [{ label: StringHelper.formatCurrency(0.5), value: "50", inert: false, helper: true },
           { label: StringHelper.formatCurrency(1), value: "100", inert: false, helper: true },
           { label: StringHelper.formatCurrency(2), value: "200", inert: false, helper: true }]
        : [hideTotal ? { label: "", value: "", inert: false, helper: false }
                     : { label: StringHelper.formatCurrency(total), value: decimalText(total * 100), inert: false, helper: true },
           allowChange ? { label: StringHelper.formatCurrencyNoDecimals(50), value: "5000", inert: false, helper: true }
                       : { label: "", value: "", inert: true, helper: false },
           allowChange ? { label: StringHelper.formatCurrencyNoDecimals(100), value: "10000", inert: false, helper: true }
                       : { label: "", value: "", inert: true, helper: false }]

    implicitWidth: 4 * 72
    implicitHeight: 4 * 72

    GridLayout {
        anchors.fill: parent
        columns: 4
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            // Row by row; "s1".."s3" are the shortcut keys at the end of the first three rows.
            model: ["1", "2", "3", "s1", "4", "5", "6", "s2", "7", "8", "9", "s3", "C", "0", "00", "back"]

            Item {
                id: cell

                required property string modelData
                readonly property bool isShortcut: modelData.length === 2 && modelData[0] === "s"
                readonly property var shortcut: isShortcut ? pad.shortcuts[Number(modelData[1]) - 1] : null

                objectName: "key_" + modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72

                Numeral {
                    anchors.fill: parent
                    visible: cell.modelData !== "back"
                    val: cell.isShortcut ? cell.shortcut.label : cell.modelData
                    isNumber: cell.modelData !== "C" && !(cell.isShortcut && cell.shortcut.label === "")
                    isHelper: cell.isShortcut && cell.shortcut.helper
                    disable: cell.isShortcut && cell.shortcut.inert
                    onKeyPress: {
                        if (cell.isShortcut) {
                            if (cell.shortcut.value !== "")
                                pad.setAmount(cell.shortcut.value)
                        } else if (cell.modelData === "C") {
                            pad.setAmount("0")
                        } else {
                            pad.numClick(cell.modelData)
                        }
                    }
                }

                Rectangle {
                    readonly property color nearBlack: Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)

                    anchors.fill: parent
                    anchors.margins: 2
                    visible: cell.modelData === "back"
                    radius: 10
                    color: AppViewModel.isDark ? nearBlack : Theme.surfaceContainerHighest
                    opacity: backArea.pressed ? 0.75 : 1

                    MaterialIcon {
                        anchors.centerIn: parent
                        name: "backspace"
                        size: 30
                        color: AppViewModel.isDark ? "white" : parent.nearBlack
                    }

                    MouseArea {
                        id: backArea

                        anchors.fill: parent
                        enabled: cell.modelData === "back"
                        onClicked: pad.backspace()
                    }
                }
            }
        }
    }
}
