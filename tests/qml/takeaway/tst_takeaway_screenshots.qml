import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryTakeawayTest
import PelloryTestSupport

// The takeaway screens in the main frame on a phone (400x800) and a desktop (1280x800), light and
// dark, in English and in Greek, saved under the build folder's screenshots/ for review: the cart
// with its lines and totals, the hold form, the on-hold list (both tabs), the phone's header with
// the NEW question, the wide catalogue with the cart column and the order-type menu, the order's
// information and the delivery page.
Item {
    id: root
    width: 400
    height: 800
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    readonly property var window: root.Window.window

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "TakeawayScreenshots"
        when: windowShown

        readonly property var overlay: root.window ? root.window.Overlay.overlay : null

        // The sample back end prices the lines that the tiles show.
        function init() {
            TakeawayTestControl.reset()
            verify(TakeawayTestControl.logInAtBackend("1111"))
        }

        function cleanup() {
            tryVerify(() => TakeawayTestControl.idle(), 15000)
            tryVerify(() => { DialogHost.closeTop(); return DialogHost.openCount === 0 }, 5000)
            TakeawayTestControl.reset()
            AppStoreControl.set("isDark", false)
        }

        function shown(item, name) {
            let found = null
            tryVerify(() => (found = findChild(item, name)) !== null && found.visible && found.width > 0, 5000, name)
            return found
        }

        function tap(item, name) {
            const found = shown(item, name)
            for (let holder = found; holder && holder !== item; holder = holder.parent)
                waitForItemPolished(holder)
            mouseClick(found)
        }

        // Once the popups' and tab bars' animations have ended.
        function shoot(file) {
            wait(400)
            verify(TakeawayTestControl.saveWindow(root, file))
        }

        function heldOrders() {
            const card = (callName, minutes, extra) => Object.assign({
                Id: "o-" + callName, OrderOrigin: 1, OrderStatus: 1, TotalPrice: 12.5 + minutes / 10,
                DTInitial: TakeawayTestControl.minutesAgo(minutes),
                TakeAwayData: { OnHold: true, OrderNumber: 40 + minutes % 7, CallName: callName } }, extra || {})
            return [
                card("Κώστας", 12),
                card("Schmidt Maria", 5, { CustomerId: "c-3", Customer: { Id: "c-3", FirstName: "Maria", LastName: "Schmidt" } }),
                card("Anna", 26 * 60 + 5),
                card("PENDING", 8),
                card("PENDING", 3, { Customer: { Id: "c-1", FirstName: "Giorgos", LastName: "Papadopoulos" } }),
            ]
        }

        // A failed on-hold list: its counts read "?" beside the error, once the sheet (wide) or
        // the page (phone, tablet) has settled.
        function test_onHoldFailed_data() {
            return [
                { tag: "phone", w: 400, h: 800, dark: false, lang: "en" },
                { tag: "phone dark greek", w: 400, h: 800, dark: true, lang: "el" },
                { tag: "tablet greek", w: 800, h: 1280, dark: false, lang: "el" },
                { tag: "tablet dark", w: 800, h: 1280, dark: true, lang: "en" },
                { tag: "desktop greek", w: 1280, h: 800, dark: false, lang: "el" },
                { tag: "desktop dark", w: 1280, h: 800, dark: true, lang: "en" },
            ]
        }

        function test_onHoldFailed(data) {
            const mobile = data.w < 850
            root.window.width = data.w
            root.window.height = data.h
            root.width = data.w
            root.height = data.h
            AppStoreControl.set("isMobile", mobile)
            AppStoreControl.set("isDark", data.dark)
            if (data.lang === "el")
                TakeawayTestControl.setLanguage("el")
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", mobile ? MainPage.OnHoldList : MainPage.Catalogue)
            const frame = createTemporaryObject(frameComponent, root)
            verify(frame)
            tryVerify(() => TakeawayTestControl.idle(), 15000)
            verify(TakeawayTestControl.force("Takeaway/GetAllOnHoldTakeAwayOrders", { Status: 500, Times: 1 }, 15000))
            let list = null
            if (mobile) {
                OrderViewModel.getOnHoldTakeAwayOrdersAsync()
                list = shown(frame, "onholdList")
            } else {
                tap(frame, "onHoldTile")
                list = shown(overlay, "onholdList")
            }
            tryVerify(() => OrderViewModel.onHoldLoadFailed && !OrderViewModel.isLoading, 15000)
            tryVerify(() => findChild(list, "onHoldTabs").itemAt(0).text.endsWith("(?)"))
            shoot("takeaway_onhold_failed_" + data.w + "x" + data.h + (data.dark ? "_dark" : "") + "_" + data.lang + ".png")
        }

        function test_shots_data() {
            return [
                { tag: "phone", w: 400, h: 800, dark: false, lang: "en" },
                { tag: "phone dark greek", w: 400, h: 800, dark: true, lang: "el" },
                { tag: "desktop greek", w: 1280, h: 800, dark: false, lang: "el" },
                { tag: "desktop dark", w: 1280, h: 800, dark: true, lang: "en" },
            ]
        }

        function test_shots(data) {
            const mobile = data.w < 850
            root.window.width = data.w
            root.window.height = data.h
            root.width = data.w
            root.height = data.h
            AppStoreControl.set("isMobile", mobile)
            AppStoreControl.set("isDark", data.dark)
            if (data.lang === "el")
                TakeawayTestControl.setLanguage("el")
            const name = data.w + "x" + data.h + (data.dark ? "_dark" : "") + "_" + data.lang
            TakeawayTestControl.fillPricedCart({ Comments: "Ring twice", TakeAwayData: { OnHold: true, OrderNumber: 57, DailyOrderNumber: 12, CallName: "Anna" },
                                                 // The back end's takeaway prices of the three lines.
                                                 TotalPrice: 20.9, CalculatedPrice: 20.9, RemainingPrice: 20.9,
                                                 TotalPriceBeforeDiscounts: 23.4, TotalDiscountAmount: 2.5 })
            TakeawayTestControl.setOnHoldOrders(heldOrders())
            AppStoreControl.set("selectedIndex", mobile ? MainPage.TakeawayCart : MainPage.Catalogue)
            const frame = createTemporaryObject(frameComponent, root)
            verify(frame)

            if (mobile) {
                shown(frame, "cartLines")
                tryVerify(() => TakeawayTestControl.idle(), 15000)
                shoot("takeaway_cart_" + name + ".png")

                OrderViewModel.setShowOnHoldAsync(true)
                shown(frame, "onHoldForm")
                shoot("takeaway_hold_form_" + name + ".png")
                OrderViewModel.setShowOnHoldAsync(false)

                tap(frame, "newOrderButton")
                shown(overlay, "newOrderText")
                shoot("takeaway_mobile_header_new_" + name + ".png")
                tap(overlay, "newOrderCancel")
                tryCompare(DialogHost, "openCount", 0)

                AppStoreControl.set("selectedIndex", MainPage.OnHoldList)
                const list = shown(frame, "onholdList")
                shown(list, "onHoldGrid")
                shoot("takeaway_onhold_" + name + ".png")
                mouseClick(findChild(list, "onHoldTabs").itemAt(1))
                shown(list, "pendingGrid")
                shoot("takeaway_onhold_pending_" + name + ".png")

                AppStoreControl.set("selectedIndex", MainPage.TakeawayOrderInfo)
                shown(frame, "destroyOrder")
                shoot("takeaway_info_" + name + ".png")
            } else {
                const column = shown(frame, "orderTabs")
                shown(frame, "cartLines")
                tryVerify(() => TakeawayTestControl.idle(), 15000)
                tap(frame, "orderTypeMenuButton")
                tryVerify(() => findChild(frame, "orderTypeMenu").opened)
                shoot("takeaway_catalogue_" + name + ".png")
                findChild(frame, "orderTypeMenu").close()
                tryVerify(() => !findChild(frame, "orderTypeMenu").visible)

                OrderViewModel.setShowOnHoldAsync(true)
                shown(frame, "onHoldForm")
                shoot("takeaway_hold_form_" + name + ".png")
                OrderViewModel.setShowOnHoldAsync(false)

                column.currentIndex = 1
                shown(frame, "destroyOrder")
                shoot("takeaway_info_" + name + ".png")
                column.currentIndex = 0

                DialogHost.bottomSheetAsync("OnholdList", {})
                const list = shown(overlay, "onholdList")
                shown(list, "onHoldGrid")
                shoot("takeaway_onhold_" + name + ".png")
                mouseClick(findChild(list, "onHoldTabs").itemAt(1))
                shown(list, "pendingGrid")
                shoot("takeaway_onhold_pending_" + name + ".png")
                DialogHost.closeTop()
                tryCompare(DialogHost, "openCount", 0)
            }

            AppStoreControl.set("selectedIndex", MainPage.Delivery)
            AppStoreControl.set("mode", "Delivery")
            shown(frame, "deliveryPage")
            shoot("takeaway_delivery_" + name + ".png")
        }
    }
}
