import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTakeawayTest
import PelloryTestSupport

// HOLD on a phone's takeaway cart against the sample back end, when the back end stores the order
// and its answer never reaches the cashier: tapped again, HOLD finds the held order rather than
// holding a second one.
Item {
    id: root
    width: 400
    height: 800

    readonly property var window: root.Window.window

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "TakeawayHoldWire"
        when: windowShown

        // The client gives up after half a second; the hold's answer comes four times as late.
        readonly property int timeoutMs: 500

        function init() {
            TakeawayTestControl.reset()
            verify(TakeawayTestControl.logInAtBackend("1111"))
        }

        function cleanup() {
            tryVerify(() => TakeawayTestControl.idle(), 15000)
            tryVerify(() => { DialogHost.closeTop(); return DialogHost.openCount === 0 }, 5000)
            TakeawayTestControl.reset()
        }

        function shown(item, name) {
            let found = null
            tryVerify(() => (found = findChild(item, name)) !== null && found.visible && found.width > 0, 15000, name)
            return found
        }

        function tap(item, name) {
            const found = shown(item, name)
            for (let holder = found; holder && holder !== item; holder = holder.parent)
                waitForItemPolished(holder)
            mouseClick(found)
        }

        function settled() {
            tryVerify(() => TakeawayTestControl.idle() && !OrderViewModel.isLoading && !OrderViewModel.loadingOrder
                            && !AppViewModel.isLoading, 15000)
        }

        // HOLD, then the call name typed on the hold form and saved.
        function holdAs(frame, name) {
            tap(frame, "holdButton")
            const field = shown(frame, "callNameField")
            mouseClick(field)
            for (const key of name)
                keyClick(key)
            tap(frame, "onHoldSave")
            settled()
        }

        function notice(frame) {
            const bar = findChild(frame, "snackText")
            return bar && bar.visible ? bar.text : ""
        }

        // Found at 400x800: the hold timed out after the back end stored it, the cashier was told
        // it could not be done, and the second HOLD held the order a second time.
        function test_aHoldWithoutAnAnswerIsHeldOnce() {
            AppStoreControl.set("isMobile", true)
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", MainPage.TakeawayCart)
            const frame = createTemporaryObject(frameComponent, root)
            verify(frame)
            settled()
            OrderViewModel.quickAddToTakeawayCartAsync("p-cola")
            settled()

            // Stored at once, answered late; the on-hold list cannot be read just then.
            verify(TakeawayTestControl.force("Takeaway/CreateOnHoldTakeAwayOrder", { DelayMs: 4 * timeoutMs }, timeoutMs))
            verify(TakeawayTestControl.force("Takeaway/GetAllOnHoldTakeAwayOrders", { Silence: true }, timeoutMs))
            holdAs(frame, "nikos")
            tryVerify(() => notice(frame) === "No answer from the server: the order may have been put on hold. HOLD checks the orders on hold first.", 5000,
                      notice(frame))
            compare(OrderViewModel.currentTakeawayOrders.length, 1)
            compare(TakeawayTestControl.heldUnder("nikos"), 1)
            TakeawayTestControl.saveWindow(frame, "wire_400_hold_unconfirmed.png")

            // Back to the cart, named now: HOLD sends it again at once, and finds it on the list
            // rather than holding it twice.
            mouseClick(findChild(frame, "snackClose"))
            AppViewModel.navigateAsync(MainPage.TakeawayCart)
            tap(frame, "holdButton")
            settled()
            tryCompare(OrderViewModel.currentTakeawayOrders, "length", 0, 5000)
            tryVerify(() => notice(frame) === Lang.message_order_saved, 5000, notice(frame))
            compare(TakeawayTestControl.requestCount("Takeaway/CreateOnHoldTakeAwayOrder"), 1)
            compare(TakeawayTestControl.heldUnder("nikos"), 1)
        }
    }
}
