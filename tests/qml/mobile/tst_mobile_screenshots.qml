import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryMobileTest
import PelloryTestSupport

// The phone shell at 400x800, saved under the build folder's screenshots/ for review.
Item {
    id: root
    width: 400
    height: 800

    Component {
        id: frameComponent
        AppView { width: 400; height: 800 }
    }

    Component {
        id: barsComponent
        Column {
            width: 400
            BottomNavigationBar { width: 400; count: -1; index: 1 }
            Item { width: 400; height: 12 }
            BottomNavigationBarTakeaway { width: 400; index: 19 }
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "MobileScreenshots"
        when: windowShown

        function init() {
            MobileTestControl.reset()
        }

        function cleanup() {
            tryVerify(() => !AppViewModel.isLoading, 3000)
        }

        function shoot(item, file) {
            waitForRendering(item)
            grabImage(item).save("screenshots/" + file)
        }

        function test_dineInWithATable() {
            AppStoreControl.set("selectedIndex", 1)
            MobileTestControl.chooseTable({ id: "t1", name: "T12", categoryId: "c1", categoryName: "Terrace", persons: 4, total: 38.4 })
            MobileTestControl.setOrderState({ totalTableItems: 6 })
            const frame = createTemporaryObject(frameComponent, root)
            compare(frame.appBarHeight, 90)
            shoot(frame, "mobile_dine_in_table.png")

            MobileTestControl.loadLanguage("el")
            MobileTestControl.chooseTable({ id: "t1", name: "Τραπέζι 112", categoryId: "c1", categoryName: "Αίθουσα εκδηλώσεων ισογείου",
                                            persons: 12, total: 1234.5 })
            MobileTestControl.setOrderState({ totalTableItems: 128 })
            shoot(frame, "mobile_dine_in_table_el.png")
            MobileTestControl.loadLanguage("en")
        }

        function test_takeawayWithACart() {
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", 4)
            MobileTestControl.fillCart({ firstName: "Maria", lastName: "Papadopoulou", total: 17.9 })
            MobileTestControl.setOrderState({ totalTakeawayItems: 3 })
            const frame = createTemporaryObject(frameComponent, root)
            compare(frame.appBarHeight, 90)
            shoot(frame, "mobile_takeaway_cart.png")

            MobileTestControl.fillCart({ callName: "Nikos", total: 4.5 })
            AppStoreControl.set("selectedIndex", 19)
            shoot(frame, "mobile_takeaway_call_name.png")
        }

        function test_bottomBars() {
            shoot(createTemporaryObject(barsComponent, root), "mobile_bottom_bars.png")
            AppStoreControl.set("isDark", true)
            shoot(createTemporaryObject(barsComponent, root), "mobile_bottom_bars_dark.png")
            AppStoreControl.set("isDark", false)
        }

        function test_menuDrawerOpen() {
            AppStoreControl.set("showEndOfShift", true)
            AppStoreControl.set("showCashierDeposit", true)
            AppStoreControl.set("userRights", ["ShowRevenueByUser"])
            const frame = createTemporaryObject(frameComponent, root)
            frame.openMenuDrawer()
            tryCompare(frame.menuDrawer, "position", 1)
            shoot(root, "mobile_menu_drawer.png")
            // The longest titles are the Greek ones.
            MobileTestControl.loadLanguage("el")
            shoot(root, "mobile_menu_drawer_el.png")
            MobileTestControl.loadLanguage("en")
        }
    }
}
