import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTakeawayTest
import PelloryTestSupport

// A whole takeaway order in the main frame against the sample back end, on a phone and on a
// desktop, tapped as a cashier taps it: the cart filled and priced, held under a name, found in
// the on-hold list, taken up again and paid in cash.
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
        name: "TakeawayFlow"
        when: windowShown

        readonly property var overlay: root.window ? root.window.Overlay.overlay : null

        function init() {
            TakeawayTestControl.reset()
            verify(TakeawayTestControl.logInAtBackend("1111"))
        }

        function cleanup() {
            tryVerify(() => TakeawayTestControl.idle(), 15000)
            tryVerify(() => { DialogHost.closeTop(); return DialogHost.openCount === 0 }, 5000)
            tryCompare(PaymentScreen, "isOpen", false)
            tryVerify(() => TakeawayTestControl.idle(), 15000)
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

        // The card of `callName` in the list's ON HOLD tab.
        function cardOf(list, callName) {
            let card = null
            tryVerify(() => {
                const grid = findChild(list, "onHoldGrid")
                if (!grid)
                    return false
                const walk = node => {
                    if (node.objectName === "onHoldCard" && findChild(node, "cardCallName").text === callName)
                        return node
                    for (let i = 0; i < node.children.length; ++i) {
                        const found = walk(node.children[i])
                        if (found)
                            return found
                    }
                    return null
                }
                return (card = walk(grid)) !== null
            }, 15000, callName)
            return card
        }

        function test_aWholeTakeawayOrder_data() {
            return [
                { tag: "phone", w: 400, h: 800 },
                { tag: "desktop", w: 1280, h: 800 },
            ]
        }

        function test_aWholeTakeawayOrder(data) {
            const mobile = data.w < 850
            root.window.width = data.w
            root.window.height = data.h
            root.width = data.w
            root.height = data.h
            AppStoreControl.set("isMobile", mobile)
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", mobile ? MainPage.TakeawayCart : MainPage.Catalogue)
            const frame = createTemporaryObject(frameComponent, root)
            verify(frame)
            settled()

            // The catalogue's quick adds.
            for (const product of ["p-cola", "p-cola", "p-tzatziki"]) {
                OrderViewModel.quickAddToTakeawayCartAsync(product)
                settled()
            }
            compare(OrderViewModel.currentTakeawayOrders[0].orderProducts.length, 2)
            compare(OrderViewModel.currentTakeawayOrders[0].totalPrice, 9.5)
            compare(OrderViewModel.totalTakeawayItems, 3)
            compare(shown(frame, "cartLines").count, 2)
            compare(findChild(frame, "footerDue").text, StringHelper.formatCurrency(9.5))
            // Each add priced the order once and the line it changed once; the cart's tiles, made
            // anew on every change, asked for nothing the store had priced.
            compare(TakeawayTestControl.requestCount("Takeaway/Pricing"), 3)
            compare(TakeawayTestControl.requestCount("Takeaway/PricingOrderProduct"), 3)

            // HOLD asks for a name.
            tap(frame, "holdButton")
            const field = shown(frame, "callNameField")
            mouseClick(field)
            for (const key of [Qt.Key_A, Qt.Key_N, Qt.Key_N, Qt.Key_A])
                keyClick(key)
            tap(frame, "onHoldSave")
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 0, 15000)
            settled()
            compare(AppViewModel.snackMessage === undefined ? Lang.message_order_saved : AppViewModel.snackMessage.message, Lang.message_order_saved)
            compare(TakeawayTestControl.lastBody("Takeaway/CreateOnHoldTakeAwayOrder").TakeAwayData, { OnHold: true, CallName: "anna" })
            if (mobile)
                compare(AppViewModel.selectedIndex, MainPage.Catalogue)

            // The on-hold list: the phone's page, the desktop's sheet.
            let list
            if (mobile) {
                AppViewModel.navigateAsync(MainPage.OnHoldList)
                list = shown(frame, "onholdList")
            } else {
                tap(frame, "onHoldTile")
                list = shown(overlay, "onholdList")
            }
            // The list as loaded now.
            settled()
            const card = cardOf(list, "anna")
            for (let holder = card; holder && holder !== root; holder = holder.parent)
                waitForItemPolished(holder)
            waitForRendering(card)
            mouseClick(card)
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 1, 15000)
            settled()
            const resumed = OrderViewModel.currentTakeawayOrders[0]
            verify(resumed.id !== undefined)
            compare(resumed.takeAwayData.callName, "anna")
            compare(resumed.orderProducts.length, 2)
            if (mobile)
                compare(AppViewModel.selectedIndex, MainPage.TakeawayCart)
            else
                tryCompare(DialogHost, "openCount", 0)
            // Held under its name now: HOLD would send it again.
            compare(shown(frame, "holdButton").text, " " + Lang.action_hold)

            // PAYMENT: the payment screen, paid in cash (once the notice has gone from over it).
            tryVerify(() => !findChild(frame, "snackBar").visible, 10000)
            tap(frame, "paymentButton")
            tryVerify(() => PaymentScreen.isOpen)
            const view = shown(overlay, "paymentView")
            tryVerify(() => PaymentViewModel.posDevices !== undefined && !PaymentViewModel.paymentIsLoading, 15000)
            if (mobile) {
                // The phone's drop-down of payment types, then the amount on the keypad.
                const types = shown(view, "paymentTypeChoice")
                types.activated(types.model.findIndex(type => type.id === "pt-cash"))
                for (const key of ["9", "5", "0"])
                    tap(view, "key_" + key)
                tap(view, "payButton")
            } else {
                tap(view, "paymentMethod_pt-cash")
                tap(view, "payNow")
            }
            tryVerify(() => findChild(view, "completedFace").visible, 15000)
            const charges = TakeawayTestControl.backendPayments()
            compare(charges.length, 1)
            compare(charges[0].OrderId, resumed.id)
            compare(charges[0].Amount, 9.5)
            tap(view, "closePayment")
            tryCompare(PaymentScreen, "isOpen", false)
            settled()
            compare(OrderViewModel.currentTakeawayOrders.length, 0)
        }

        // Found at 1280x800: a failed on-hold list read "ON HOLD (0)" beside its error, as if no
        // order waited. Its counts read "?" until a load succeeds.
        function test_aFailedOnHoldListCountsNothing() {
            root.window.width = 1280
            root.window.height = 800
            root.width = 1280
            root.height = 800
            AppStoreControl.set("isMobile", false)
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", MainPage.Catalogue)
            const frame = createTemporaryObject(frameComponent, root)
            settled()
            verify(TakeawayTestControl.force("Takeaway/GetAllOnHoldTakeAwayOrders", { Status: 500, Times: 1 }, 15000))
            const tabTexts = list => {
                const bar = findChild(list, "onHoldTabs")
                return [bar.itemAt(0).text, bar.itemAt(1).text]
            }
            tap(frame, "onHoldTile")
            let list = shown(overlay, "onholdList")
            settled()
            compare(tabTexts(list), [" " + Lang.navbar_order_onhold + " (?)", " " + Lang.onhold_pending + " (?)"])
            wait(400)  // the sheet slides in
            TakeawayTestControl.saveWindow(frame, "onhold_failed_1280x800.png")

            tryVerify(() => { DialogHost.closeTop(); return DialogHost.openCount === 0 }, 5000)
            tap(frame, "onHoldTile")
            list = shown(overlay, "onholdList")
            settled()
            const texts = tabTexts(list)
            verify(/ \(\d+\)$/.test(texts[0]) && / \(\d+\)$/.test(texts[1]), texts.join(" | "))
        }
    }
}
