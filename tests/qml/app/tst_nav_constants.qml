import QtQuick
import QtTest
import Pellory

// The top-navigation items as the top bar and the menu drawer read them.
Item {
    TestCase {
        name: "NavConstants"

        function test_itemsAndToolsReachQml() {
            const items = NavConstants.topNav
            compare(items.map(item => item.id), [1, 0, 6, 9])
            compare(items[1].title, "Dine in")
            compare(items[0].children, undefined)
            compare(items[3].children.map(tool => tool.navType),
                    ["cashierDeposit", "endOfShift", "fiscalReport", "revenueByUser"])
            compare(items[3].children[0].title, "Cashier deposit")
            compare(items[2].navType, undefined)
        }
    }
}
