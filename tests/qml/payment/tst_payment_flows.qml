import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryPaymentTest
import PelloryTestSupport

// Whole payments through the payment screen against the sample back end, tapped as a cashier
// taps them: a table in cash with change (in two payments), by terminal, confirmed by hand, a
// refused card then cash, two chosen units, and the takeaway cart.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var window: root.Window.window

    DialogLayer { anchors.fill: parent }

    PaymentTestCase {
        name: "PaymentFlows"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
            root.window.width = 1280
            verify(PaymentTestControl.logInAtBackend("1111"))
        }

        function cleanup() {
            tryVerify(() => PaymentTestControl.idle(), 15000)
            DialogHost.closeTop()
            tryCompare(DialogHost, "openCount", 0)
            tryCompare(PaymentScreen, "isOpen", false)
            tryVerify(() => PaymentTestControl.idle(), 15000)
        }

        function open(opener) {
            PaymentScreen.open(opener)
            tryVerify(() => paymentScreen(root) !== null && paymentScreen(root).visible)
            return ready(paymentScreen(root))
        }

        // The panel has started: terminals in, a fresh payment status.
        function ready(view) {
            tryVerify(() => PaymentViewModel.posDevices !== undefined && !PaymentViewModel.paymentIsLoading, 15000)
            return view
        }

        function panel(view) {
            return findChild(view, "panelLoader").item.panel
        }

        function charges() {
            return PaymentTestControl.backendPayments()
        }

        function test_aTableInCashWithChangeInTwoPayments() {
            verify(PaymentTestControl.chooseBackendTable("t-4"))
            const due = TableCategoryViewModel.selectedTableData.dineInOrder.remainingPrice
            const view = open(PaymentScreen.TableOrder)
            tap(view, "paymentMethod_pt-cash")
            // Part of it first: more payments follow.
            type(view, ["1", "0", "0"])
            tap(view, "payButton")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            verify(item(view, "continuePayment").visible)
            compare(charges().length, 1)
            compare(charges()[0].Amount, 1.0)

            tap(view, "continuePayment")
            tryVerify(() => findChild(view, "mainFace").visible, 15000)
            tryCompare(findChild(view, "dueAmount"), "text", StringHelper.formatCurrency(due - 1), 15000)
            compare(panel(view).amount, "0")
            compare(panel(view).tipAmount, "0")
            // The rest from a 50 note.
            type(view, ["s2"])
            compare(findChild(view, "changeAmount").text, StringHelper.formatCurrency(50 - (due - 1)))
            tap(view, "payButton")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            verify(!findChild(view, "continuePayment").visible)
            compare(charges().length, 2)
            compare(charges()[1].Amount, due - 1)
            compare(charges()[1].Tendered, 50)

            // CLOSE: the screen goes, then the table plan.
            AppStoreControl.set("selectedIndex", 2)
            tap(view, "closePayment")
            tryCompare(PaymentScreen, "isOpen", false)
            tryCompare(AppViewModel, "selectedIndex", 0, 15000)
        }

        function test_aTableByTerminal() {
            verify(PaymentTestControl.chooseBackendTable("t-1"))
            const due = TableCategoryViewModel.selectedTableData.dineInOrder.remainingPrice
            const view = open(PaymentScreen.TableOrder)
            tap(view, "paymentMethod_pt-card")
            tap(view, "terminal_T-1001")
            type(view, ["s1"])
            tap(view, "payButton")
            tryVerify(() => findChild(view, "processingFace").visible)
            verify(!findChild(view, "paymentClose").visible)
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            verify(findChild(view, "paymentClose").visible)
            compare(charges().length, 1)
            compare(charges()[0].Amount, due)
            compare(charges()[0].AcceptedBy, "terminal")
        }

        function test_aCardPaymentConfirmedByHand() {
            PaymentTestControl.setCardTimeLimit(1)
            verify(PaymentTestControl.chooseBackendTable("t-1"))
            const view = open(PaymentScreen.TableOrder)
            tap(view, "paymentMethod_pt-card")
            tap(view, "terminal_T-1003")
            type(view, ["5", "0", "0"])
            tap(view, "payButton")
            tryVerify(() => findChild(view, "confirmManually") && findChild(view, "confirmManually").visible, 15000)
            tap(view, "confirmManually")
            tryCompare(DialogHost, "openCount", 2)
            const dialog = findChild(root.window.Overlay.overlay, "confirmAction")
            verify(dialog)
            mouseClick(dialog)
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            compare(DialogHost.openCount, 1)
            compare(charges().length, 1)
            compare(charges()[0].Amount, 5)
            compare(charges()[0].AcceptedBy, "manual")
        }

        function test_aRefusedCardThenCash() {
            verify(PaymentTestControl.chooseBackendTable("t-1"))
            const due = TableCategoryViewModel.selectedTableData.dineInOrder.remainingPrice
            let view = open(PaymentScreen.TableOrder)
            tap(view, "paymentMethod_pt-card")
            tap(view, "terminal_T-1002")
            type(view, ["s1"])
            tap(view, "payButton")
            tryVerify(() => findChild(view, "failedFace").visible, 15000)
            compare(charges().length, 0)
            // The close control leads away from the failed face; the screen opens afresh.
            tap(view, "paymentClose")
            tryCompare(PaymentScreen, "isOpen", false)
            view = open(PaymentScreen.TableOrder)
            verify(item(view, "mainFace").visible)
            tap(view, "paymentMethod_pt-cash")
            tap(view, "payNow")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            compare(charges().length, 1)
            compare(charges()[0].Amount, due)
            compare(charges()[0].PaymentTypeId, "pt-cash")
        }

        function test_twoChosenUnits() {
            verify(PaymentTestControl.chooseBackendTable("t-5"))  // 10 % off the order
            const lines = TableCategoryViewModel.selectedTableData.dineInOrder.orderProducts
            const burger = lines.filter(line => line.quantity === 2)[0]
            // As the partial-payment chooser hands them over.
            OrderViewModel.setPartialPaymentProducts([{ orderProductId: burger.id, quantity: 1 },
                                                      { orderProductId: burger.id, quantity: 1 }], true)
            tryVerify(() => paymentScreen(root) !== null && paymentScreen(root).visible)
            const view = ready(paymentScreen(root))
            verify(paymentScreen(root).viewState.isPartialPayment)
            const rows = item(view, "unitRows")
            compare(rows.count, 2)
            tap(view, "paymentMethod_pt-cash")
            const sum = panel(view).partialValue
            verify(sum > 0)
            tap(view, "payButton")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            verify(!findChild(view, "continuePayment").visible)
            compare(charges().length, 1)
            compare(charges()[0].Kind, "partial")
            compare(charges()[0].Amount, sum)
        }

        function test_theTakeawayCart() {
            AppStoreControl.set("mode", "Takeaway")
            verify(PaymentTestControl.fillCartFromBackend())
            const view = open(PaymentScreen.TakeawayCart)
            tryVerify(() => panel(view).totalPrice > 0, 15000)
            const total = panel(view).totalPrice
            tap(view, "paymentMethod_pt-cash")
            tap(view, "payNow")
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            compare(charges().length, 1)
            compare(charges()[0].Amount, total)
            // CLOSE on a wide screen only leaves the screen.
            AppStoreControl.set("selectedIndex", 18)
            tap(view, "closePayment")
            tryCompare(PaymentScreen, "isOpen", false)
            compare(AppViewModel.selectedIndex, 18)
        }
    }
}
