import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTakeawayTest
import PelloryTestSupport

// The takeaway screens as a cashier meets them, without a back end: the cart's faces, HOLD and
// the hold form, the on-hold list's tabs and cards, the order's information page, the headers'
// NEW and order-type menu, and the delivery page.
Item {
    id: root
    width: 400
    height: 800

    Component { id: cartComponent; TakeawayOrder {} }
    Component { id: listComponent; OnholdList {} }
    Component { id: infoComponent; TakeawayOrderInfo {} }
    Component { id: mobileHeaderComponent; TakeawayMobileHeader {} }
    Component { id: wideHeaderComponent; TakeawayOrderHeader {} }
    Component { id: deliveryComponent; Delivery {} }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "TakeawayScreens"
        when: windowShown

        readonly property var overlay: root.Window.window ? root.Window.window.Overlay.overlay : null

        function init() {
            TakeawayTestControl.reset()
        }

        function cleanup() {
            tryVerify(() => { DialogHost.closeTop(); return DialogHost.openCount === 0 }, 5000)
            TakeawayTestControl.reset()
        }

        function make(component, properties) {
            const item = createTemporaryObject(component, root, Object.assign({ width: root.width, height: root.height }, properties || {}))
            verify(item)
            return item
        }

        // `name` inside `item` once it shows.
        function shown(item, name) {
            let found = null
            tryVerify(() => (found = findChild(item, name)) !== null && found.visible && found.width > 0, 3000, name)
            return found
        }

        function tap(item, name) {
            const found = shown(item, name)
            for (let holder = found; holder && holder !== item; holder = holder.parent)
                waitForItemPolished(holder)
            mouseClick(found)
        }

        // The visible items called `name` under `item`.
        function all(item, name) {
            const found = []
            const walk = node => {
                if (node.objectName === name && node.visible)
                    found.push(node)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            return found
        }

        // The `count` cards of `grid` once they are laid out.
        function cardsOf(grid, count) {
            tryVerify(() => all(grid, "onHoldCard").length === count, 3000)
            return all(grid, "onHoldCard")
        }

        function order(extra) {
            return Object.assign({ OrderOrigin: 1, OrderStatus: 1, OrderProducts: [
                { CartId: "c-1", ProductId: "p-cola", ProductSizeId: "ps-cola", Quantity: 2, OrderProductStatus: 0 } ] }, extra || {})
        }

        function heldCard(callName, extra) {
            return Object.assign({ Id: "o-" + callName, OrderOrigin: 1, OrderStatus: 1, TotalPrice: 12.5,
                                   DTInitial: TakeawayTestControl.minutesAgo(30),
                                   TakeAwayData: { OnHold: true, OrderNumber: 41, CallName: callName },
                                   OrderProducts: [ { CartId: "h-1", ProductId: "p-cola", Quantity: 5, OrderProductStatus: 1 } ] }, extra || {})
        }

        // ---- The cart --------------------------------------------------------------------------

        function test_theCartsFaces() {
            const cart = make(cartComponent)
            // The first display pulses busy, then reads the cart.
            tryVerify(() => findChild(cart, "cartEmpty").visible)
            compare(findChild(cart, "cartEmpty").font.pixelSize, 22)
            TakeawayTestControl.fillCart({ OrderProducts: [] })
            verify(findChild(cart, "cartEmpty").visible)
            compare(findChild(cart, "cartEmpty").font.pixelSize, 14)
            TakeawayTestControl.setOrderBusy(true)
            verify(findChild(cart, "cartBusy").visible)
            verify(!findChild(cart, "cartEmpty").visible)
            TakeawayTestControl.setOrderBusy(false)
            TakeawayTestControl.fillPricedCart()
            shown(cart, "cartLines")
            compare(findChild(cart, "cartLines").count, 3)
            compare(findChild(cart, "footerDue").text, StringHelper.formatCurrency(22.5))
            // The settings store at work covers the cart too.
            TakeawayTestControl.setServiceRequestLoading(true)
            verify(findChild(cart, "cartBusy").visible)
        }

        function test_aSwipeToTheRightIsOneMoreOfThatLine() {
            TakeawayTestControl.fillPricedCart()
            const cart = make(cartComponent)
            shown(cart, "cartLines")
            const rows = all(cart, "swipeRow")
            compare(rows.length, 3)
            mouseDrag(rows[2], 20, 20, rows[2].width * 0.8, 0)
            tryVerify(() => OrderViewModel.currentTakeawayOrders[0].orderProducts[2].quantity === 2)
            compare(OrderViewModel.currentTakeawayOrders[0].orderProducts[0].quantity, 3)
        }

        function test_theDueIsZeroWhileACardPaymentRuns() {
            TakeawayTestControl.fillPricedCart({ RemainingPrice: 10 })
            const cart = make(cartComponent)
            tryCompare(findChild(cart, "cartFooter"), "orderDue", 10)
            TakeawayTestControl.setCardPaymentRunning(true)
            compare(findChild(cart, "cartFooter").orderDue, 0)
            compare(findChild(cart, "cartFooter").orderTotal, 22.5)
        }

        function test_theHoldLabel_data() {
            return [
                { tag: "no name", data: {}, label: " " + Lang.takeaway_hold + " " },
                { tag: "pending", data: { TakeAwayData: { CallName: "PENDING" } }, label: " " + Lang.takeaway_hold + " " },
                { tag: "named", data: { TakeAwayData: { CallName: "Anna" } }, label: " " + Lang.action_hold },
            ]
        }

        function test_theHoldLabel(data) {
            TakeawayTestControl.fillPricedCart(data.data)
            const cart = make(cartComponent)
            compare(shown(cart, "holdButton").text, data.label)
        }

        function test_holdWithoutANameAsksForOneAndBackReturns() {
            TakeawayTestControl.fillPricedCart()
            const cart = make(cartComponent)
            tap(cart, "holdButton")
            shown(cart, "onHoldForm")
            verify(!findChild(cart, "cartLines").visible)
            compare(findChild(cart, "callNameField").text, "")
            tap(cart, "onHoldBack")
            shown(cart, "cartLines")
            verify(!OrderViewModel.showOnHold)
        }

        function test_holdWithACustomerAsksNoName() {
            TakeawayTestControl.fillPricedCart({ CustomerId: "c-1", Customer: { Id: "c-1", FirstName: "Maria", LastName: "Papadopoulou" } })
            const cart = make(cartComponent)
            tap(cart, "holdButton")
            // Sent at once (and never sent here, without a back end): the lines stay, it is said.
            tryVerify(() => AppViewModel.snackMessage !== undefined)
            compare(AppViewModel.snackMessage.message, Lang.error_no_connection)
            verify(!OrderViewModel.showOnHold)
            compare(OrderViewModel.currentTakeawayOrders[0].takeAwayData.callName, "Papadopoulou Maria")
            shown(cart, "cartLines")
        }

        function test_saveGoesToTheCatalogueOnAPhoneInTakeaway_data() {
            return [
                { tag: "phone, takeaway", mobile: true, mode: "Takeaway", page: 1 },
                { tag: "phone, delivery", mobile: true, mode: "Delivery", page: 18 },
                { tag: "wide", mobile: false, mode: "Takeaway", page: 18 },
            ]
        }

        function test_saveGoesToTheCatalogueOnAPhoneInTakeaway(data) {
            AppStoreControl.set("isMobile", data.mobile)
            AppStoreControl.set("mode", data.mode)
            TakeawayTestControl.fillPricedCart()
            const cart = make(cartComponent)
            tap(cart, "holdButton")
            const field = shown(cart, "callNameField")
            mouseClick(field)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_N)
            tap(cart, "onHoldSave")
            tryVerify(() => !AppViewModel.isLoading)
            compare(AppViewModel.selectedIndex, data.page)
            verify(!OrderViewModel.showOnHold)
            compare(OrderViewModel.currentTakeawayOrders[0].takeAwayData.callName, "an")
        }

        // ---- The on-hold list -------------------------------------------------------------------

        function test_theTabsSplitPendingFromHeld() {
            TakeawayTestControl.setOnHoldOrders([
                heldCard("Anna"),
                heldCard("PENDING", { Id: "o-pending", Customer: { Id: "c-1", FirstName: "Maria", LastName: "Papadopoulou" } }),
                // No takeaway part: listed on hold, without a name.
                { Id: "o-bare", OrderOrigin: 1, OrderStatus: 1, TotalPrice: 3 },
            ])
            const list = make(listComponent)
            const tabs = all(list, "onHoldTab")
            compare(tabs.length, 2)
            compare(tabs[0].text, " " + Lang.navbar_order_onhold + " (2)")
            compare(tabs[1].text, " " + Lang.onhold_pending + " (1)")
            const grid = shown(list, "onHoldGrid")
            compare(grid.count, 2)
            verify(!findChild(list, "onHoldTitle").visible)
            const cards = cardsOf(grid, 2)
            verify(!findChild(cards[1], "cardCallName").visible)
            compare(findChild(cards[1], "cardNumber").text, "#-")
            compare(findChild(cards[0], "cardCallName").text, "Anna")
            compare(findChild(cards[0], "cardNumber").text, "#41")
            compare(findChild(cards[0], "cardTotal").text, " " + StringHelper.formatCurrency(12.5))

            mouseClick(tabs[1])
            const pending = shown(list, "pendingGrid")
            compare(pending.count, 1)
            // Pending whatever the customer.
            compare(findChild(cardsOf(pending, 1)[0], "cardFace").color, Theme.tertiary)
        }

        function test_anEmptyListCountsNothing() {
            const list = make(listComponent)
            const tabs = all(list, "onHoldTab")
            compare(tabs[0].text, " " + Lang.navbar_order_onhold + " (0)")
            compare(tabs[1].text, " " + Lang.onhold_pending + " (0)")
            compare(shown(list, "onHoldGrid").count, 0)
        }

        function test_cardColoursAndTheTimeWaited() {
            TakeawayTestControl.setOnHoldOrders([
                heldCard("Anna", { DTInitial: TakeawayTestControl.minutesAgo(26 * 60 + 5) }),
                heldCard("Maria", { Customer: { Id: "c-1", FirstName: "Maria", LastName: "Papadopoulou" } }),
            ])
            AppStoreControl.set("isMobile", false)
            const list = make(listComponent, { width: 1280 })
            verify(findChild(list, "onHoldTitle").visible)
            const cards = cardsOf(shown(list, "onHoldGrid"), 2)
            compare(findChild(cards[0], "cardWaited").text, " 1d - 02:05")
            compare(findChild(cards[0], "cardFace").color, Theme.secondary)
            compare(findChild(cards[1], "cardFace").color, Qt.color("#7B1FA2"))
            compare(findChild(cards[1], "cardWaited").text, " 00:30")
        }

        function test_aTapTakesTheOrderUp() {
            TakeawayTestControl.setOnHoldOrders([heldCard("Anna")])
            AppStoreControl.set("selectedIndex", 19)
            const list = make(listComponent)
            mouseClick(cardsOf(shown(list, "onHoldGrid"), 1)[0])
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 1 && !OrderViewModel.isLoading)
            compare(OrderViewModel.currentTakeawayOrders[0].id, "o-Anna")
            tryCompare(AppViewModel, "selectedIndex", 18)
            compare(DialogHost.openCount, 0)
        }

        function test_onAWideScreenTheTapClosesTheSheet() {
            AppStoreControl.set("isMobile", false)
            TakeawayTestControl.setOnHoldOrders([heldCard("Anna")])
            DialogHost.bottomSheetAsync("OnholdList", {})
            tryCompare(DialogHost, "openCount", 1)
            const list = shown(overlay, "onholdList")
            mouseClick(cardsOf(shown(list, "onHoldGrid"), 1)[0])
            tryCompare(DialogHost, "openCount", 0)
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 1)
            compare(AppViewModel.selectedIndex, 18)
        }

        function test_takingUpAnOrderOverUnsavedLinesAsksFirst() {
            TakeawayTestControl.fillPricedCart()
            TakeawayTestControl.setOnHoldOrders([heldCard("Anna")])
            const list = make(listComponent)
            const card = cardsOf(shown(list, "onHoldGrid"), 1)[0]
            mouseClick(card)
            tap(overlay, "newOrderCancel")
            tryCompare(DialogHost, "openCount", 0)
            wait(150)
            compare(OrderViewModel.currentTakeawayOrders[0].orderProducts.length, 3)
            compare(AppViewModel.selectedIndex, 18)

            AppStoreControl.set("selectedIndex", 19)
            mouseClick(card)
            tap(overlay, "newOrderOk")
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 1 && OrderViewModel.currentTakeawayOrders[0].id === "o-Anna")
            tryCompare(AppViewModel, "selectedIndex", 18)
        }

        // ---- The order's information -------------------------------------------------------------

        function test_noOrderNoInfo() {
            const info = make(infoComponent)
            verify(shown(info, "noInfo"))
            verify(!findChild(info, "destroyOrder").visible)
        }

        function test_anOrderWithoutTakeawayPart() {
            TakeawayTestControl.fillCart(order())
            const info = make(infoComponent)
            shown(info, "orderNumberCard")
            verify(!findChild(info, "callNameCard").visible)
            compare(findChild(info, "orderNumberCard").value, "-")
            compare(findChild(info, "dailyNumberCard").value, "-")
            compare(findChild(info, "linesCard").value, "1")
        }

        function test_theCommentsCard_data() {
            return [
                { tag: "none", comments: undefined, value: " -", button: "addComments", text: false },
                { tag: "empty", comments: "", value: "", button: "addComments", text: true },
                { tag: "some", comments: "Ring twice", value: "", button: "deleteComments", text: true },
            ]
        }

        function test_theCommentsCard(data) {
            TakeawayTestControl.fillCart(order(data.comments === undefined ? {} : { Comments: data.comments }))
            const info = make(infoComponent)
            const card = shown(info, "commentsCard")
            compare(card.value, data.value)
            verify(findChild(card, data.button))
            compare(findChild(card, "commentsText").visible, data.text)
        }

        function test_theTotalBeforeDiscount_data() {
            return [
                { tag: "discounted", before: 25, shown: true },
                { tag: "the same", before: 20, shown: false },
                { tag: "none", before: 0, shown: false },
            ]
        }

        function test_theTotalBeforeDiscount(data) {
            TakeawayTestControl.fillCart(order({ TotalPrice: 20, TotalPriceBeforeDiscounts: data.before }))
            const info = make(infoComponent)
            compare(shown(info, "totalCard").value, StringHelper.formatCurrency(20))
            compare(findChild(info, "totalBeforeDiscount").visible, data.shown)
        }

        function test_theFootButtonsGoOnceSomethingIsPaid_data() {
            return [
                { tag: "nothing", paid: 0, shown: true },
                { tag: "part", paid: 2, shown: false },
            ]
        }

        function test_theFootButtonsGoOnceSomethingIsPaid(data) {
            TakeawayTestControl.fillCart(order({ PaidAmount: data.paid }))
            const info = make(infoComponent)
            shown(info, "linesCard")
            compare(findChild(info, "destroyOrder").visible, data.shown)
            compare(findChild(info, "abandonOrder").visible, data.shown)
        }

        function test_abandoningAnUnsavedOrderEmptiesTheCart() {
            TakeawayTestControl.fillCart(order())
            const info = make(infoComponent)
            tap(info, "abandonOrder")
            compare(shown(overlay, "confirmText").text, Lang.order_delete_confirm_message.replace(/\r\n/g, "\n"))
            tap(overlay, "confirmCancel")
            tryCompare(DialogHost, "openCount", 0)
            compare(OrderViewModel.currentTakeawayOrders.length, 1)
            tap(info, "abandonOrder")
            tap(overlay, "confirmOk")
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 0)
            shown(info, "noInfo")
        }

        function test_destroyAsksItsOwnQuestion() {
            TakeawayTestControl.fillCart(order({ Id: "o-1" }))
            const info = make(infoComponent)
            tap(info, "destroyOrder")
            compare(shown(overlay, "confirmText").text, Lang.order_destroy_confirm_message.replace(/\r\n/g, "\n"))
            tap(overlay, "confirmCancel")
            tryCompare(DialogHost, "openCount", 0)
            compare(OrderViewModel.currentTakeawayOrders.length, 1)
        }

        // ---- The headers ------------------------------------------------------------------------

        function test_newWithAnEmptyCartAsksNothing() {
            const header = make(mobileHeaderComponent)
            tap(header, "newOrderButton")
            wait(50)
            compare(DialogHost.openCount, 0)
        }

        function test_newAsksBeforeTheOrderGoes() {
            TakeawayTestControl.fillCart(order())
            const header = make(mobileHeaderComponent)
            tap(header, "newOrderButton")
            tap(overlay, "newOrderCancel")
            tryCompare(DialogHost, "openCount", 0)
            compare(OrderViewModel.currentTakeawayOrders.length, 1)
            tap(header, "newOrderButton")
            tap(overlay, "newOrderOk")
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 0)
        }

        function test_theHeaderIsHiddenWhileSettingsWork() {
            TakeawayTestControl.fillCart(order())
            const header = make(mobileHeaderComponent)
            shown(header, "newOrderButton")
            TakeawayTestControl.setServiceRequestLoading(true)
            verify(!findChild(header, "newOrderButton").visible)
        }

        function test_theTilesLightUpForCommentsAndCustomer() {
            TakeawayTestControl.fillCart(order({ Comments: "" }))
            const header = make(wideHeaderComponent)
            compare(shown(header, "commentsTile").color, Qt.color("grey"))
            compare(findChild(header, "customerTile").color, Qt.color("grey"))
            TakeawayTestControl.fillCart(order({ Comments: "Ring twice", CustomerId: "c-2",
                                                  Customer: { Id: "c-2", LastName: "Akti SA", IsCompany: true } }))
            compare(findChild(header, "commentsTile").color, Theme.tertiary)
            compare(findChild(header, "customerTile").color, Theme.tertiary)
            compare(findChild(header, "customerTile").glyph, "business")
            // While the store is busy the cart counts as empty.
            TakeawayTestControl.setOrderBusy(true)
            compare(findChild(header, "commentsTile").color, Qt.color("grey"))
        }

        function test_theOrderTypeMenu() {
            TakeawayTestControl.fillCart(order())
            const header = make(wideHeaderComponent)
            tap(header, "orderTypeMenuButton")
            const menu = findChild(header, "orderTypeMenu")
            tryCompare(menu, "opened", true)
            compare(menu.count, 4)
            compare(menu.itemAt(0).text, Lang.order_type_update + " ")
            verify(!menu.itemAt(0).enabled)
            compare(menu.itemAt(3).text, "Delivery")
            menu.close()
            TakeawayTestControl.setOrderTypes(false)
            verify(!findChild(header, "orderTypeMenuButton").visible)
        }

        // ---- The delivery page ------------------------------------------------------------------

        function test_deliveryWaitsForTheCatalogue() {
            TakeawayTestControl.emptyCatalogue()
            const page = make(deliveryComponent)
            verify(shown(page, "deliveryLoading"))
            TakeawayTestControl.loadCatalogue()
            tryVerify(() => !findChild(page, "deliveryLoading").visible)
        }

        function test_deliverySearchesTheDirectoryOnAPhone() {
            const page = make(deliveryComponent)
            const field = findChild(shown(page, "deliverySearch"), "searchField")
            mouseClick(field)
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_L)
            tryVerify(() => ProductCategoryViewModel.isSearching)
            tryVerify(() => ProductCategoryViewModel.searchResults !== undefined && ProductCategoryViewModel.searchResults.length === 1)
            compare(ProductCategoryViewModel.searchResults[0].id, "p-cola")
        }
    }
}
