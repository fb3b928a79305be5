import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryPaymentTest
import PelloryTestSupport

// The money a cashier reads and hands back on the payment screen, against the sample back end, at
// 1280x800 (a dialog) and 400x800 (the phone's page): the change once a tip is left, what is still
// due after part of the order is paid, and keys that stay under the finger whatever the panel
// shows meanwhile.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var window: root.Window.window

    Component {
        id: pageComponent

        // The "/payment" route's page on a phone.
        PaymentView {
            anchors.fill: parent
            frame: "route"
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    PaymentTestCase {
        name: "PaymentMoney"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
        }

        function cleanup() {
            tryVerify(() => PaymentTestControl.idle(), 15000)
            while (DialogHost.openCount > 0) {
                const open = DialogHost.openCount
                DialogHost.closeTop()
                tryVerify(() => DialogHost.openCount < open)
            }
            tryCompare(PaymentScreen, "isOpen", false)
            AppStoreControl.set("isMobile", false)
        }

        function init_data() {
            return [{ tag: "1280x800", wide: true }, { tag: "400x800", wide: false }]
        }

        // The table's payment screen as a cashier opens it at that width: a dialog on a terminal,
        // the route's page on a phone.
        function open(wide) {
            root.width = wide ? 1280 : 400
            root.height = 800
            root.window.width = root.width
            root.window.height = root.height
            AppStoreControl.set("isMobile", !wide)
            let view = null
            if (wide) {
                PaymentScreen.open(PaymentScreen.TableOrder)
                tryVerify(() => paymentScreen(root) !== null && paymentScreen(root).visible)
                view = paymentScreen(root)
            } else {
                PaymentViewModel.getPaymentMethods()
                view = createTemporaryObject(pageComponent, root, { opener: PaymentScreen.TableOrder })
            }
            // The panel has started: terminals in, a fresh payment status, the screen in its place.
            tryVerify(() => findChild(view, "panelLoader").item !== null, 5000)
            tryVerify(() => PaymentViewModel.posDevices !== undefined && !PaymentViewModel.paymentIsLoading, 15000)
            let at = null
            tryVerify(() => {
                const now = view.mapToItem(null, 0, 0)
                const still = at !== null && now.x === at.x && now.y === at.y && view.opacity >= 1
                at = now
                wait(20)
                return still
            }, 5000, "the screen stands still")
            return view
        }

        function panel(view) {
            return findChild(view, "panelLoader").item.panel
        }

        // The payment type: its button on a terminal, the drop-down's entry on a phone.
        function chooseType(view, wide, typeId) {
            if (wide) {
                tap(view, "paymentMethod_" + typeId)
                return
            }
            const box = item(view, "paymentTypeChoice")
            tap(view, "paymentTypeChoice")
            tryVerify(() => box.popup.opened)
            const list = box.popup.contentItem
            let entry = null
            tryVerify(() => {
                for (let i = 0; i < list.count; ++i)
                    if (list.itemAtIndex(i) && list.itemAtIndex(i).choiceId === typeId)
                        entry = list.itemAtIndex(i)
                return entry !== null
            }, 5000, typeId)
            mouseClick(entry)
            tryVerify(() => !box.popup.visible)
            tryCompare(panel(view), "paymentMethod", typeId)
        }

        // The window as it is now, light and dark, as screenshots/payment_<name>_<width>[_dark].png.
        function shoot(view, name, data) {
            for (const dark of [false, true]) {
                AppStoreControl.set("isDark", dark)
                wait(100)
                waitForItemPolished(view)
                verify(PaymentTestControl.saveWindow(root, "payment_" + name + "_" + data.tag + (dark ? "_dark" : "") + ".png"))
            }
            AppStoreControl.set("isDark", false)
        }

        function cents(amount) {
            return Math.round(amount * 100)
        }

        function money(centsAmount) {
            return StringHelper.formatCurrency(centsAmount / 100)
        }

        function test_theChangeLeavesTheTipInTheTill(data) {
            verify(PaymentTestControl.logInAtBackend("1111"))
            verify(PaymentTestControl.chooseBackendTable("t-4"))
            const due = cents(TableCategoryViewModel.selectedTableData.dineInOrder.remainingPrice)
            const view = open(data.wide)
            chooseType(view, data.wide, "pt-cash")
            // A note that covers the bill and its tip.
            const tendered = due * 1.1 < 5000 ? 5000 : 10000
            type(view, tendered === 5000 ? ["s2"] : ["s3"])
            compare(findChild(view, "changeAmount").text, money(tendered - due))
            tap(view, "tipToggle")
            tap(view, "tipPreset_10")
            const tip = Number(panel(view).tipAmount)
            compare(tip, Math.round(due / 10))
            // The tip stays in the till: it comes off the change.
            compare(findChild(view, "changeAmount").text, money(tendered - due - tip))
            shoot(view, "change_after_tip", data)

            tap(view, "payButton")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            compare(item(view, "completedChange").text, Lang.payment_title_change + " " + money(tendered - due - tip))
            shoot(view, "completed_change", data)
            const charge = PaymentTestControl.backendPayments()[0]
            compare(cents(charge.Amount), due)
            compare(cents(charge.TipAmount), tip)
            compare(cents(charge.Tendered), tendered)
            compare(cents(charge.Tendered) - cents(charge.Amount) - cents(charge.TipAmount), tendered - due - tip)
        }

        // Part of the order paid while a reload of the table from before is still on its way (the
        // back end slow to answer it): the header and the completed face say what is left, and the
        // late answer does not bring the old total back.
        function test_whatIsStillDueAfterPartOfTheOrder(data) {
            verify(PaymentTestControl.logInAtBackend("1111"))
            verify(PaymentTestControl.chooseBackendTable("t-4"))
            const due = cents(TableCategoryViewModel.selectedTableData.dineInOrder.remainingPrice)
            verify(PaymentTestControl.force({ Path: "Table/GetById", DelayMs: 1500, Times: 1 }))
            TableCategoryViewModel.loadSelectedTableDataAsync()
            const view = open(data.wide)
            const header = () => findChild(view, "headerRest").text
            verify(header().endsWith(money(due)), header())
            chooseType(view, data.wide, "pt-cash")
            type(view, ["1", "0", "0"])
            tap(view, "payButton")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            tryCompare(item(view, "completedStillDue"), "text", Lang.payment_still_due + " " + money(due - 100), 15000)
            // Nothing to hand back from an exact euro.
            verify(!child(view, "completedChange").visible)
            tryVerify(() => PaymentTestControl.idle(), 15000)
            verify(header().endsWith(money(due - 100)), header())
            compare(findChild(view, "completedStillDue").text, Lang.payment_still_due + " " + money(due - 100))
            shoot(view, "completed_still_due", data)
            const held = PaymentTestControl.backendState("t-4").Orders.filter(o => o.OrderStatus === 1)[0]
            compare(cents(held.RemainingPrice), due - 100)

            tap(view, "continuePayment")
            tryVerify(() => findChild(view, "mainFace").visible, 15000)
            tryVerify(() => header().endsWith(money(due - 100)), 5000, header())
            tryCompare(findChild(view, "dueAmount"), "text", money(due - 100))
        }

        // By card the terminal approves later, and the payment's answer holds the order as it was
        // before: part of the order paid so still leaves the rest due, with CONTINUE.
        function test_aCardPaymentOfPartOfTheOrderLeavesTheRestDue(data) {
            verify(PaymentTestControl.logInAtBackend("1111"))
            verify(PaymentTestControl.chooseBackendTable("t-4"))
            const due = cents(TableCategoryViewModel.selectedTableData.dineInOrder.remainingPrice)
            const view = open(data.wide)
            chooseType(view, data.wide, "pt-card")
            if (data.wide)
                tap(view, "terminal_T-1001")
            tryCompare(panel(view), "selectedPOS", "T-1001")
            type(view, ["1", "0", "0"])
            tap(view, "payButton")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            compare(PaymentTestControl.backendPayments()[0].AcceptedBy, "terminal")
            verify(item(view, "continuePayment").visible)
            tryCompare(item(view, "completedStillDue"), "text", Lang.payment_still_due + " " + money(due - 100), 15000)
            verify(findChild(view, "historyTab").visible)
        }

        // Where each key and PAYMENT stand on the screen.
        function places(view) {
            const names = ["key_1", "key_3", "key_s1", "key_5", "key_9", "key_C", "key_00", "key_back", "payButton"]
            for (const holder of [findChild(view, "mainFace"), findChild(view, "amountColumn"), findChild(view, "amountKeys")])
                waitForItemPolished(holder)
            return names.map(name => {
                const key = item(view, name)
                const at = key.mapToItem(view, 0, 0)
                return name + "@" + Math.round(at.x) + "," + Math.round(at.y) + " " + Math.round(key.width) + "x" + Math.round(key.height)
            }).join("; ")
        }

        function test_theKeysStayPut(data) {
            verify(PaymentTestControl.logInAtBackend("1111"))
            verify(PaymentTestControl.chooseBackendTable("t-4"))
            const view = open(data.wide)
            chooseType(view, data.wide, "pt-cash")
            const before = places(view)

            tap(view, "tipToggle")
            verify(findChild(view, "tipPresets").visible)
            compare(places(view), before, "TIP")
            tap(view, "tipPreset_10")
            tap(view, "amountToggle")
            compare(places(view), before, "AMOUNT")
            type(view, ["s2"])
            verify(findChild(view, "changeAmount").visible)
            compare(places(view), before, "CHANGE shown")
            type(view, ["C"])
            verify(!findChild(view, "changeAmount").visible)
            compare(places(view), before, "CHANGE gone")
            // A card type brings its terminal choice along.
            chooseType(view, data.wide, "pt-card")
            compare(places(view), before, "card")
            chooseType(view, data.wide, "pt-cash")
            compare(places(view), before, "cash again")
        }
    }
}
