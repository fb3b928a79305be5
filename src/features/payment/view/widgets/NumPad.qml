import QtQuick
import QtQuick.Layouts
import Pellory

// The shared amount keypad: four by four keys that edit an amount held by the caller as a text of
// digits in cents ("01250" is 12.50). It keeps nothing itself: every new text goes out through
// setAmount, and the caller passes it back in as `amount`.
//
//     1 2 3 [shortcut 1]    amount mode: the exact total, as its cents (20 with hideTotal); tip mode: 0.50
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

    // What the keys do lives with the amount rules (AmountKeys); the pad only shows and reports.
    function press(key) {
        setAmount(AmountKeys.press(amount, key, isDisabled))
    }

    // The three shortcut keys: label, the text they set ("" for none), and how they look.
    readonly property var shortcuts: AmountKeys.shortcuts(isTip, allowChange, hideTotal, total)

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
                        if (!cell.isShortcut)
                            pad.press(cell.modelData)
                        else if (cell.shortcut.value !== "")
                            pad.setAmount(cell.shortcut.value)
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
                        onClicked: pad.press("back")
                    }
                }
            }
        }
    }
}
