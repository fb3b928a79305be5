import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryPaymentTest
import PelloryTestSupport

// The payment screen's frame as the openers show it: its header, its tabs, its close control and
// how its dialog or sheet may be dismissed, above all not while a card payment is pending.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var window: root.Window.window

    DialogLayer { anchors.fill: parent }

    PaymentTestCase {
        name: "PaymentView"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
            root.window.width = 1280
            PaymentTestControl.chooseTable("t5", "5", { TotalPrice: 20.0, RemainingPrice: 12.5 })
        }

        function cleanup() {
            PaymentTestControl.setPaymentState({ status: "", paymentIsLoading: false })
            DialogHost.closeTop()
            tryCompare(DialogHost, "openCount", 0)
            tryCompare(PaymentScreen, "isOpen", false)
        }

        function open(opener) {
            PaymentScreen.open(opener)
            tryVerify(() => paymentScreen(root) !== null && paymentScreen(root).visible)
            tryVerify(() => !PaymentViewModel.paymentIsLoading)
            return paymentScreen(root)
        }

        function header(view) {
            return findChild(view, "headerLead").text + findChild(view, "headerRest").text
        }

        function test_theHeader() {
            const view = open(PaymentScreen.TableOrder)
            compare(header(view), "PAYMENT - Dine in Table:  5,  Total: €12.50")
            // While the payment is on its way the amount stays.
            PaymentTestControl.setPaymentState({ paymentIsLoading: true })
            compare(header(view), "PAYMENT - Dine in Table:  5,  Total: €12.50")
            PaymentTestControl.setPaymentState({ paymentIsLoading: false })
            AppStoreControl.set("isMobile", true)
            compare(header(view), "PAYMENT - Dine in,  5, €12.50")
            AppStoreControl.set("isMobile", false)
        }

        function test_theTabs() {
            const view = open(PaymentScreen.TableOrder)
            const tabs = findChild(view, "paymentTabs")
            compare(tabs.count, 2)
            compare(tabs.currentIndex, 0)
            tap(view, "historyTab")
            tryCompare(tabs, "currentIndex", 1)
            verify(findChild(view, "paymentHistory").visible)
            verify(findChild(findChild(view, "paymentHistory"), "noHistory").visible)
            tap(view, "paymentTab")
            tryCompare(tabs, "currentIndex", 0)
            // Paid in full on the PAYMENT tab: HISTORY goes, and the panel keeps its completed face.
            const panel = findChild(view, "completedFace")
            PaymentTestControl.setPaymentState({ status: "success", paymentFinished: true })
            compare(tabs.count, 1)
            verify(!findChild(view, "historyTab").visible)
            compare(findChild(view, "completedFace"), panel)
            verify(panel.visible)
            wait(100)  // past the 50 ms a fresh panel's reset would take
            verify(panel.visible)
        }

        function test_noWayOutWhilePending() {
            const view = open(PaymentScreen.TableOrder)
            PaymentTestControl.setPaymentState({ status: "pending", paymentIsLoading: true })
            verify(!findChild(view, "paymentClose").visible)
            mouseClick(root, 10, 10)
            wait(0)
            compare(DialogHost.openCount, 1)
            verify(PaymentScreen.isOpen)
            // Past the time limit the screen may be closed again, the barrier too.
            PaymentTestControl.setPaymentState({ status: "payManually", showCardPaymentButton: true })
            verify(findChild(view, "paymentClose").visible)
            mouseClick(root, 10, 10)
            tryCompare(DialogHost, "openCount", 0)
        }

        function test_theCloseControlBeforeAnyPayment() {
            const view = open(PaymentScreen.TableOrder)
            tap(view, "paymentClose")
            tryCompare(DialogHost, "openCount", 0)
            compare(AppViewModel.selectedIndex, 2)
        }

        function test_theTakeawayDialogClosesOnlyByItsControls() {
            AppStoreControl.set("mode", "Takeaway")
            PaymentTestControl.fillCart({ OrderStatus: 1, TotalPrice: 8.5, OrderProducts: [] })
            const view = open(PaymentScreen.TakeawayCart)
            compare(view.width, 1280 / 1.65)
            compare(view.height, 700)
            compare(header(view), "PAYMENT - Takeaway,  Total: €8.50")
            mouseClick(root, 10, 10)
            wait(0)
            compare(DialogHost.openCount, 1)
            tap(view, "paymentClose")
            tryCompare(DialogHost, "openCount", 0)
        }

        function test_chosenUnitsOnAPhoneOpenInASheet() {
            root.window.width = 400
            AppStoreControl.set("isMobile", true)
            PaymentTestControl.chooseUnits(["l1"])
            OrderViewModel.setPartialPaymentProducts([{ orderProductId: "l1", quantity: 1 }], false)
            tryVerify(() => paymentScreen(root) !== null)
            compare(paymentScreen(root).frame, "sheet")
            verify(paymentScreen(root).viewState.isPartialPayment)
            PaymentTestControl.setPaymentState({ status: "pending" })
            verify(!paymentScreen(root).dragDismissible && !paymentScreen(root).barrierDismissible)
            mouseClick(root, 200, 5)
            wait(0)
            compare(DialogHost.openCount, 1)
            PaymentTestControl.setPaymentState({ status: "" })
            mouseClick(root, 200, 5)
            tryCompare(DialogHost, "openCount", 0)
            AppStoreControl.set("isMobile", false)
        }
    }
}
