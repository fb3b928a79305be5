import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryOrderPageTest

// Select mode of the dine-in order page against the sample back end (T1: sent lines): ticking
// lines, the ACTIONS sheet, a bulk course edit from it, a bulk order type priced as the back end
// will charge it, and DELETE of sent lines, which asks first and needs the right to remove them
// (without it, a supervisor's PIN).
Item {
    id: root
    width: 400
    height: 800
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    Component {
        id: frameComponent
        AppView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    OrderPageCase {
        name: "OrderPageSelect"
        host: root
        frameComponent: frameComponent

        function cleanup() {
            cleanupFrame()
            AppViewModel.setIsMobile(false)
        }

        function enterSelectMode(pin) {
            verify(OrderPageTestControl.reset(pin))
            verify(OrderPageTestControl.openTable("t-1"))
            open(400, 800)
            mouseClick(one("selectModeToggle"))
            tryVerify(() => one("selectionBar") !== null)
        }

        function tick(count) {
            const rows = shown("listProduct")
            for (let i = 0; i < count; ++i)
                mouseClick(rows[i])
            return rows.slice(0, count).map(r => r.item.cartId)
        }

        function openActions() {
            mouseClick(one("actionsButton"))
            tryVerify(() => one("actionsTitle") !== null)
        }

        function pick(tileName) {
            mouseClick(one(tileName))
            tryVerify(() => one("actionsTitle") === null, 5000)
        }

        function test_actionsWaitForATickedLine() {
            enterSelectMode("1111")
            compare(one("selectionTitle").text, "Select products")
            verify(!one("actionsButton").armed)
            compare(one("orderActions"), null)
            mouseClick(one("actionsButton"))
            wait(100)
            compare(DialogHost.openCount, 0)

            const ticked = tick(2)
            compare(one("selectionTitle").text, "2 selected products")
            verify(one("actionsButton").armed)
            compare(OrderViewModel.selectedCartItems, [ticked[1], ticked[0]])
            openActions()
            compare(one("actionsTitle").text, "ACTIONS FOR 2 PRODUCTS")
            mouseClick(one("actionsCancel"))
            tryCompare(DialogHost, "openCount", 0)
            verify(one("selectionBar") !== null)

            // Leaving select mode empties the selection.
            mouseClick(one("selectModeToggle"))
            compare(OrderViewModel.selectedCartItems.length, 0)
            verify(one("orderActions") !== null)
        }

        // A course given from the ACTIONS sheet: the lines become unsent, nothing stays ticked and
        // the page is still in select mode.
        function test_aCourseEditLeavesThePageInSelectMode() {
            enterSelectMode("1111")
            const ticked = tick(2)
            openActions()
            mouseClick(one("actionPlateOrder"))
            tryVerify(() => one("modalPlateOrder") !== null, 5000)
            mouseClick(one("dialogUpdate"))
            tryCompare(DialogHost, "openCount", 0, 5000)
            settle()
            compare(OrderViewModel.selectedCartItems.length, 0)
            verify(one("selectionBar") !== null)
            const states = shown("listProduct").filter(r => ticked.indexOf(r.item.cartId) >= 0).map(r => r.item.orderProductStatus)
            compare(states, [0, 0])
            verify(OrderPageTestControl.saveWindow(frame, "order_select_after_course_400x800.png"))
            // Each row's top line keeps the time, the order type and the course apart.
            for (const row of shown("listProduct")) {
                const time = findChild(row, "productTime")
                const kind = findChild(row, "orderTypeName")
                const plate = findChild(row, "plateOrder")
                const left = time.mapToItem(row, time.width, 0).x
                for (const label of [kind, plate]) {
                    if (!label.visible)
                        continue
                    const x = label.mapToItem(row, 0, 0).x
                    verify(x >= left, label.objectName + " '" + label.text + "' at " + x + " over the time ending at " + left)
                    verify(label.width >= label.implicitWidth - 0.5 || label.truncated, label.objectName + " squeezed")
                }
                if (plate.visible && kind.visible)
                    verify(plate.mapToItem(row, 0, 0).x >= kind.mapToItem(row, kind.width, 0).x, "course over the order type")
            }
        }

        function cents(text) {
            return Number(text.replace(/[^0-9]/g, ""))
        }

        // Takeaway souvlaki costs less than at the table: the ticked line and DUE show the new
        // price before anything is placed, and it is what the back end then charges.
        function test_anOrderTypeEditShowsWhatTheBackEndWillCharge() {
            enterSelectMode("1111")
            const souvlaki = () => shown("listProduct").filter(r => r.item.productId === "p-souvlaki")[0]
            const price = () => cents(shown("priceText", souvlaki())[0].text)
            const due = () => cents(one("footerDue").text)
            const before = price()
            const dueBefore = due()
            mouseClick(souvlaki())
            const cartId = souvlaki().item.cartId
            openActions()
            mouseClick(one("actionOrderType"))
            tryVerify(() => one("modalOrderType") !== null, 5000)
            const combo = one("orderTypeCombo")
            mouseClick(combo)
            tryVerify(() => combo.popup.opened)
            const index = combo.model.findIndex(type => type.id === "ot-takeaway")
            verify(index >= 0)
            let takeaway = null
            tryVerify(() => (takeaway = combo.popup.contentItem.itemAtIndex(index)) !== null)
            mouseClick(takeaway)
            tryVerify(() => !combo.popup.visible)
            mouseClick(one("dialogUpdate"))
            tryCompare(DialogHost, "openCount", 0, 5000)
            settle()
            compare(souvlaki().item.orderProductStatus, 0)
            const after = price()
            verify(after < before, before + " -> " + after)
            compare(due(), dueBefore - before + after)

            mouseClick(one("selectModeToggle"))
            mouseClick(one("placeItemsButton"))
            settle()
            const state = OrderPageTestControl.backendState("t-1")
            const open = state.Orders.filter(o => o.OrderStatus === 1)[0]
            const held = open.OrderProducts.filter(l => l.CartId === cartId && l.Quantity > 0)[0]
            compare(held.OrderTypeId, "ot-takeaway")
            compare(Math.round(held.TotalProductsPrice * 100), after)
            compare(Math.round(open.RemainingPrice * 100), dueBefore - before + after)
        }

        function test_deletingSentLines_data() {
            return [{ tag: "with the right", pin: "1111", right: true },
                    { tag: "without it", pin: "2222", right: false }]
        }

        function test_deletingSentLines(data) {
            enterSelectMode(data.pin)
            const ticked = tick(1)
            verify(OrderPageTestControl.clearRequests())
            openActions()
            pick("actionDelete")
            // Asked first; CANCEL deletes nothing and keeps the selection.
            tryVerify(() => one("deleteSentTitle") !== null)
            compare(one("deleteSentText").text, "1 of the selected products has already been placed. It will be cancelled on the order.")
            mouseClick(one("deleteSentCancel"))
            tryCompare(DialogHost, "openCount", 0)
            compare(OrderPageTestControl.requestCount("DineIn/Order"), 0)
            compare(OrderViewModel.selectedCartItems, ticked)
            verify(one("selectionBar") !== null)

            openActions()
            pick("actionDelete")
            tryVerify(() => one("deleteSentConfirm") !== null)
            mouseClick(one("deleteSentConfirm"))
            tryCompare(DialogHost, "openCount", 0)
            settle()
            if (data.right) {
                compare(OrderPageTestControl.requestCount("DineIn/Order"), 1)
                verify(!OrderViewModel.needAccess)
            } else {
                // Nothing is sent before a supervisor's PIN.
                compare(OrderPageTestControl.requestCount("DineIn/Order"), 0)
                compare(one("accessTitle").text, "Deletion request")
                verify(one("pinPanel") !== null)
                for (const digit of "9999")
                    mouseClick(one("key" + digit))
                tryCompare(OrderViewModel, "needAccess", false, 5000)
                settle()
                compare(OrderPageTestControl.requestCount("DineIn/Order"), 1)
                compare(OrderPageTestControl.lastUserOf("DineIn/Order"), "u-eleni")
            }
            compare(one("selectionBar"), null)
            const state = OrderPageTestControl.backendState("t-1")
            let cancelled = false
            for (const order of state.Orders)
                for (const line of order.OrderProducts)
                    cancelled = cancelled || (line.CartId === ticked[0] && line.Quantity === 0)
            verify(cancelled)
        }
    }
}
