import QtQuick
import QtTest
import Pellory
import PelloryPaymentTest

// The amount keypad by taps: what each key does to the amount text, the shortcut keys per mode,
// and the deposit keypad's 20 key in place of the total.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: padComponent

        NumPad {
            id: pad

            // What setAmount reported, in order.
            property var reported: []

            width: 300
            height: 300
            onSetAmount: text => {
                reported = reported.concat([text])
                amount = text
            }
        }
    }

    TestCase {
        name: "NumPad"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
        }

        function press(pad, key) {
            const cell = findChild(pad, "key_" + key)
            verify(cell, key)
            mouseClick(cell)
        }

        function test_keys_data() {
            return [
                { tag: "a leading zero stays, backspace to 0", amount: "0", keys: ["5", "back", "back"], seen: ["05", "0", "0"] },
                { tag: "double zero, then clear", amount: "123", keys: ["00", "C"], seen: ["12300", "0"] },
                { tag: "the exact total types its cents", amount: "0", total: 2.5, keys: ["s1", "5"], seen: ["250", "2505"] },
                { tag: "an awkward total", amount: "0", total: 0.29, keys: ["s1"], seen: ["29"] },
                { tag: "50 and 100 with change", amount: "0", allowChange: true, keys: ["s2", "s3"], seen: ["5000", "10000"] },
                { tag: "tips whatever the change", amount: "0", isTip: true, keys: ["s1", "s2", "s3"], seen: ["50", "100", "200"] },
                { tag: "disabled digits", amount: "12", isDisabled: true, keys: ["7", "C"], seen: ["12", "0"] },
                { tag: "no change: inert keys", amount: "12", allowChange: false, keys: ["s2", "s3"], seen: [] },
                { tag: "deposit: 20 in place of the total", amount: "12", hideTotal: true, allowChange: true, keys: ["s1", "5"], seen: ["2000", "20005"] },
            ]
        }

        function test_keys(data) {
            const pad = createTemporaryObject(padComponent, root, {
                amount: data.amount, total: data.total || 0, isTip: data.isTip === true,
                isDisabled: data.isDisabled === true, allowChange: data.allowChange === true,
                hideTotal: data.hideTotal === true
            })
            for (const key of data.keys)
                press(pad, key)
            compare(pad.reported, data.seen)
        }

        function test_shortcutLabels() {
            const pad = createTemporaryObject(padComponent, root, { total: 12.5, allowChange: true })
            compare(pad.shortcuts.map(key => key.label), ["€12.50", "€50", "€100"])
            pad.isTip = true
            compare(pad.shortcuts.map(key => key.label), ["€0.50", "€1.00", "€2.00"])
            pad.isTip = false
            pad.allowChange = false
            compare(pad.shortcuts[1].inert, true)
            pad.hideTotal = true
            compare(pad.shortcuts[0].label, "€20")
        }
    }
}
