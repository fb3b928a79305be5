import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryOrderPageTest
import PelloryTestSupport

// The dine-in order page at the three screen sizes, light and dark, in English and in Greek (the
// longest texts), saved under the build folder's screenshots/ for review: T3 of the sample back
// end (five persons, comments, a customer), select mode with its ACTIONS sheet, the supervisor's
// PIN panel, the information tab, and on wide screens the catalogue's order column with its
// customer tab and the breadcrumbs' top header.
Item {
    id: root
    width: 1280
    height: 1280
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    Component {
        id: frameComponent
        AppView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    OrderPageCase {
        name: "OrderPageScreenshots"
        host: root
        frameComponent: frameComponent

        function cleanup() {
            cleanupFrame()
            AppViewModel.setIsMobile(false)
        }

        function shoot(file) {
            settle()
            // Tab indicators and popups settle in.
            wait(350)
            verify(OrderPageTestControl.saveWindow(frame, file))
        }

        function scenes_data() {
            return [
                { tag: "phone", w: 400, h: 800, dark: false, lang: "en" },
                { tag: "phone dark greek", w: 400, h: 800, dark: true, lang: "el" },
                { tag: "tablet greek", w: 800, h: 1280, dark: false, lang: "el" },
                { tag: "tablet dark", w: 800, h: 1280, dark: true, lang: "en" },
                { tag: "desktop", w: 1280, h: 800, dark: false, lang: "en" },
                { tag: "desktop dark greek", w: 1280, h: 800, dark: true, lang: "el" },
            ]
        }

        function prepare(data, pin) {
            verify(OrderPageTestControl.reset(pin))
            AppStoreControl.set("isDark", data.dark)
            OrderPageTestControl.loadLanguage(data.lang)
            verify(OrderPageTestControl.openTable("t-3"))
            return data.w + "x" + data.h + (data.dark ? "_dark" : "") + "_" + data.lang
        }

        // A delete swipe on a placed line by a waiter without the right, with a line waiting to be
        // placed: the notice that says why stands above PLACE ITEMS, clear of it and of the app
        // bar.
        function test_notice_data() { return scenes_data() }

        function test_notice(data) {
            const name = prepare(data, "2222")
            open(data.w, data.h)
            OrderViewModel.quickAddToCartAsync("p-water")
            settle()
            const bar = frame.snackBars.bar
            const row = shown("listProduct").filter(r => r.item.orderProductStatus !== 0)[0]
            verify(row)
            mouseDrag(row, row.width * 0.9, row.height / 2, -row.width * 0.8, 0, Qt.LeftButton, Qt.NoModifier, 10)
            tryVerify(() => bar.visible && bar.height > 0 && findChild(bar, "snackText").text === Lang.delete_sent_needs_supervisor,
                      5000)
            shoot("order_notice_" + name + ".png")
            const b = bar.mapToItem(null, 0, 0, bar.width, bar.height)
            for (const name of ["placeItemsButton", "leadingButton"]) {
                const item = one(name)
                if (!item)
                    continue
                const a = item.mapToItem(null, 0, 0, item.width, item.height)
                verify(b.y + b.height <= a.y || b.y >= a.y + a.height, name)
            }
            frame.snackBars.dismiss()
        }

        function test_page_data() { return scenes_data() }

        function test_page(data) {
            const name = prepare(data, "1111")
            open(data.w, data.h)
            shoot("order_page_" + name + ".png")

            // The information tab.
            mouseClick(shown("orderPageTab")[1])
            tryVerify(() => one("dineInOrderInfo") !== null)
            shoot("order_info_" + name + ".png")
            mouseClick(shown("orderPageTab")[0])
            tryVerify(() => one("orderLines") !== null)

            // Select mode, two lines ticked, the ACTIONS sheet.
            mouseClick(one("selectModeToggle"))
            const rows = shown("listProduct")
            mouseClick(rows[0])
            mouseClick(rows[1])
            shoot("order_select_" + name + ".png")
            mouseClick(one("actionsButton"))
            tryVerify(() => one("actionsTitle") !== null)
            shoot("order_actions_" + name + ".png")
            mouseClick(one("actionsCancel"))
            tryCompare(DialogHost, "openCount", 0)
        }

        function test_pin_data() { return scenes_data() }

        function test_pin(data) {
            const name = prepare(data, "2222")
            open(data.w, data.h)
            mouseClick(shown("listProduct")[0])
            tryCompare(OrderViewModel, "needAccess", true)
            shoot("order_pin_" + name + ".png")
        }

        // Wide screens: the catalogue beside the order, its tabs, and the top header above them.
        function test_catalogueColumn_data() { return scenes_data().filter(s => s.w >= 850) }

        function test_catalogueColumn(data) {
            const name = prepare(data, "1111")
            AppStoreControl.set("selectedIndex", 1)
            open(data.w, data.h)
            tryVerify(() => one("orderLines") !== null, 5000)
            shoot("order_column_" + name + ".png")
            const tabs = findChild(frame, "orderTabs")
            mouseClick(tabs.itemAt(2))
            tryVerify(() => one("customerRows") !== null, 5000)
            shoot("order_customer_" + name + ".png")
        }
    }
}
