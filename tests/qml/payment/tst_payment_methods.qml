import QtQuick
import QtTest
import Pellory
import PelloryPaymentTest

// The payment-type chooser of wide screens: its rows for 1, 2, 3 and 5 types, the terminal strip
// under the chosen card type, the single-terminal suffix, and every tap reported.
Item {
    id: root
    width: 600
    height: 700

    Component {
        id: methodsComponent

        PaymentMethods {
            width: 400
        }
    }

    Component {
        id: panelComponent

        PaymentPanelState {}
    }

    SignalSpy { id: typeSpy; signalName: "setPaymentMethod" }
    SignalSpy { id: terminalSpy; signalName: "setTerminalId" }

    TestCase {
        name: "PaymentMethods"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
            typeSpy.clear()
            terminalSpy.clear()
        }

        function types(count, cardAt) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push({ id: "t" + i, name: "Type " + i, suffix: "", isCreditCard: i === cardAt })
            return list
        }

        function button(methods, index) {
            return findChild(methods, "paymentMethod_t" + index)
        }

        function test_rows_data() {
            // Each button's row (by its top) and whether it spans the whole width.
            return [
                { tag: "one type", count: 1, rows: [0], full: [true] },
                { tag: "two types stacked", count: 2, rows: [0, 1], full: [true, true] },
                { tag: "three: the third alone", count: 3, rows: [0, 1, 2], full: [true, true, true] },
                { tag: "five: 1, 1, 2, 1", count: 5, rows: [0, 1, 2, 2, 3], full: [true, true, false, false, true] },
            ]
        }

        function test_rows(data) {
            const methods = createTemporaryObject(methodsComponent, root, { paymentTypes: types(data.count, -1), paymentMethod: "t0" })
            waitForRendering(methods)
            verify(!button(methods, data.count), "no further button")
            const tops = []
            for (let i = 0; i < data.count; ++i) {
                const item = button(methods, i)
                verify(item, "button " + i)
                const top = item.mapToItem(methods, 0, 0).y
                if (tops.indexOf(top) < 0)
                    tops.push(top)
                compare(tops.indexOf(top), data.rows[i], "row of button " + i)
                compare(item.width > methods.width * 0.9, data.full[i], "width of button " + i)
            }
        }

        function test_theStripFollowsTheChosenCardTypeOfTheFirstEntry() {
            const terminals = [{ label: "Ταμείο 1", terminalId: "T-1001" }, { label: "Μπαρ", terminalId: "T-1002" }]
            const methods = createTemporaryObject(methodsComponent, root, {
                paymentTypes: types(4, 0), paymentMethod: "t0", terminals: terminals, terminalId: "T-1002"
            })
            waitForRendering(methods)
            const strip = findChild(methods, "terminalStrip")
            verify(strip.visible)
            const stripTop = strip.mapToItem(methods, 0, 0).y
            verify(stripTop > button(methods, 0).mapToItem(methods, 0, 0).y)
            verify(stripTop < button(methods, 1).mapToItem(methods, 0, 0).y)
            verify(findChild(methods, "terminal_T-1001"))
            verify(findChild(methods, "terminal_T-1002").chosen)
            verify(!findChild(methods, "terminal_T-1001").chosen)

            terminalSpy.target = methods
            mouseClick(findChild(methods, "terminal_T-1002"))
            mouseClick(findChild(methods, "terminal_T-1001"))
            compare(terminalSpy.count, 2)
            compare(terminalSpy.signalArguments[0][0], "T-1002")
            compare(terminalSpy.signalArguments[1][0], "T-1001")

            // Another type chosen: no strip; a card type third or later never shows one.
            methods.paymentMethod = "t1"
            verify(!strip.visible)
            methods.paymentTypes = types(4, 2)
            methods.paymentMethod = "t2"
            waitForRendering(methods)
            const strips = findChildren(methods, "terminalStrip")
            compare(strips.length, 2)
            for (const item of strips)
                verify(!item.visible)
        }

        function findChildren(parent, name) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === name)
                        found.push(child)
                    walk(child)
                }
            }
            walk(parent)
            return found
        }

        function test_tapsReportTheTypeAlsoWhenChosen() {
            const methods = createTemporaryObject(methodsComponent, root, { paymentTypes: types(3, -1), paymentMethod: "t1" })
            typeSpy.target = methods
            mouseClick(button(methods, 1))
            mouseClick(button(methods, 2))
            compare(typeSpy.count, 2)
            compare(typeSpy.signalArguments[0][0], "t1")
            compare(typeSpy.signalArguments[1][0], "t2")
        }

        function test_aSingleTerminalNamesItselfOnCardTypes() {
            const panel = createTemporaryObject(panelComponent, root)
            PaymentTestControl.setTerminals([{ Id: "pos-1", FriendlyText: "Ταμείο 1", TerminalId: "T-1001", IsAvailable: true }])
            compare(panel.paymentTypes.map(type => type.name + type.suffix), ["Card - Ταμείο 1", "Cash", "On account"])
            PaymentTestControl.setTerminals([{ Id: "pos-9", FriendlyText: "", TerminalId: "T-9", IsAvailable: true }])
            compare(panel.paymentTypes[0].suffix, " - POS T-9")
            PaymentTestControl.setTerminals([{ Id: "pos-1", FriendlyText: "A", TerminalId: "T-1" },
                                             { Id: "pos-2", FriendlyText: "B", TerminalId: "T-2" }])
            compare(panel.paymentTypes[0].suffix, "")
            PaymentTestControl.setTerminals([])
            compare(panel.paymentTypes[0].suffix, "")
        }
    }
}
