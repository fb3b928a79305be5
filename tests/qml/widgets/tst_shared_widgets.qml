import QtQuick
import QtQuick.Controls
import QtTest
import Pellory

Item {
    id: root
    width: 600
    height: 400

    Component { id: tileComponent; InkWellWidget {} }
    Component { id: cardComponent; CardWidget { width: 200; height: 100; Rectangle { objectName: "child"; width: 20; height: 20 } } }
    Component { id: padComponent; SimpleNumPad { width: 250; height: 400 } }
    Component { id: numeralComponent; Numeral { width: 60; height: 60 } }
    Component { id: notAvailableComponent; NotAvailable { width: 300; height: 300 } }

    function findText(item, text) {
        if (item.text === text)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "SharedWidgets"
        when: windowShown

        // White or black, whichever reads better on the tile's colour (white read 3.4:1 on coral).
        function test_tileContentFollowsTheHexText_data() {
            return [
                { tag: "light grey", hex: "#dddddd", white: false },
                { tag: "coral", hex: "#EA5455", white: false },
                { tag: "steel blue", hex: "#3E96B6", white: false },
                { tag: "plum", hex: "#91127f", white: true },
                { tag: "slate", hex: "#697289", white: true }
            ]
        }

        function test_tileContentFollowsTheHexText(data) {
            const tile = createTemporaryObject(tileComponent, root, { hexColor: data.hex, label: "MOVE", icon: "swap_horiz" })
            const label = root.findText(tile, "MOVE")
            verify(label)
            compare(label.color, Qt.color(data.white ? "white" : "black"))
        }

        function test_tileWithColourAndWidget() {
            const tile = createTemporaryObject(tileComponent, root, {
                hexColor: "#dddddd", label: "IGNORED", color: "red",
                widget: Qt.createQmlObject('import QtQuick; Component { Text { text: "OWN" } }', root)
            })
            tryVerify(() => root.findText(tile, "OWN") !== null)
            // The default icon-and-label column is hidden.
            verify(!root.findText(tile, "IGNORED").parent.visible)
            compare(tile.color, Qt.color("red"))
        }

        function test_tileTap() {
            const tile = createTemporaryObject(tileComponent, root, { width: 100, height: 100, label: "TAP" })
            const spy = createTemporaryObject(spyComponent, root, { target: tile, signalName: "tapped" })
            mouseClick(tile)
            compare(spy.count, 1)
        }

        function test_cardPlacesItsChildCentreRight() {
            const card = createTemporaryObject(cardComponent, root)
            const child = card.children[0].children[0]
            compare(child.x, 200 - 4 - 2 - 20)
            compare(child.y, (100 - 4 - 20) / 2)
        }

        function test_simpleNumPad_data() {
            return [
                { tag: "digit appends", value: "12", length: 4, key: "key5", result: "125" },
                { tag: "backspace drops the last", value: "12", length: 4, key: "keyBackspace", result: "1" },
                { tag: "C clears", value: "12", length: 4, key: "keyC", result: "" },
                { tag: "full ignores digits", value: "1234", length: 4, key: "key7", result: null },
                { tag: "full still backspaces", value: "1234", length: 4, key: "keyBackspace", result: "123" },
                { tag: "zero length ignores digits", value: "", length: 0, key: "key1", result: null },
                { tag: "one digit backspace", value: "7", length: 4, key: "keyBackspace", result: "" }
            ]
        }

        function test_simpleNumPad(data) {
            const pad = createTemporaryObject(padComponent, root, { value: data.value, length: data.length })
            const spy = createTemporaryObject(spyComponent, root, { target: pad, signalName: "setValue" })
            const key = findChild(pad, data.key)
            verify(key)
            mouseClick(key)
            if (data.result === null) {
                compare(spy.count, 0)
            } else {
                compare(spy.count, 1)
                compare(spy.signalArguments[0][0], data.result)
            }
        }

        function test_numeralFontShrinksWithValueLength() {
            const one = createTemporaryObject(numeralComponent, root, { val: "5", isNumber: true })
            compare(root.findText(one, "5").font.pixelSize, 21)
            const money = createTemporaryObject(numeralComponent, root, { val: "€12.50", isNumber: true })
            compare(root.findText(money, "€12.50").font.pixelSize, 16)
            const clear = createTemporaryObject(numeralComponent, root, { val: "C", isNumber: false })
            compare(root.findText(clear, "C").font.pixelSize, 22)
        }

        function test_disabledNumeralIgnoresTaps() {
            const key = createTemporaryObject(numeralComponent, root, { val: "9", disable: true })
            const spy = createTemporaryObject(spyComponent, root, { target: key, signalName: "keyPress" })
            mouseClick(key)
            compare(spy.count, 0)
        }

        function test_placeholderPages() {
            const page = createTemporaryObject(notAvailableComponent, root)
            verify(root.findText(page, "Please select table first"))
        }
    }

    Component { id: spyComponent; SignalSpy {} }
}
