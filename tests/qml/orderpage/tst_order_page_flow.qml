import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryOrderPageTest

// A waiter's round against the sample back end: opens the free table T6 from the plan, adds two
// products from the catalogue, places the new lines and sees them sent.
Item {
    id: root
    width: 1280
    height: 800
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    Component {
        id: frameComponent
        AppView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    OrderPageCase {
        name: "OrderPageFlow"
        host: root
        frameComponent: frameComponent

        function cleanup() {
            cleanupFrame()
            AppViewModel.setIsMobile(false)
        }

        // The visible tile called `objectName` whose name is `name`, once its grid is laid out.
        function tile(objectName, name) {
            let found = null
            tryVerify(() => {
                found = shown(objectName).find(t => t.name === name)
                return found !== undefined
            }, 5000, objectName + " " + name)
            return found
        }

        // A tap on the catalogue's product adds one of it (plain products are added at once).
        function addProduct(name) {
            mouseClick(tile("productTile", name))
            settle()
        }

        // Wide: the catalogue beside the table's order, whose lines column is the order page's.
        function test_openATableAddTwoProductsPlaceThemAndSeeThemSent() {
            verify(OrderPageTestControl.reset("1111"))
            AppViewModel.setSelectedIndexAsync(0)
            tryCompare(AppViewModel, "selectedIndex", 0)
            open(1280, 800)

            mouseClick(tile("categoryTile", "Main hall"))
            mouseClick(tile("tableCard", "T6"))
            tryCompare(AppViewModel, "selectedIndex", 4, 5000)
            settle()
            mouseClick(tile("categoryTile", "Starters"))
            addProduct("Tzatziki")
            addProduct("Bread")
            tryVerify(() => shown("listProduct").length === 2, 5000)
            compare(shown("listProduct").map(l => l.item.productId).sort(), ["p-bread", "p-tzatziki"])
            verify(one("paymentButton") === null)

            // By state: both new lines under TO BE SENT.
            const combo = one("sortChoice")
            mouseClick(combo)
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem
            let choice = null
            for (let i = 0; i < list.count; ++i) {
                if (list.itemAtIndex(i) && list.itemAtIndex(i).text === "by status")
                    choice = list.itemAtIndex(i)
            }
            mouseClick(choice)
            tryVerify(() => !combo.popup.visible)
            compare(texts("groupTitle"), ["TO BE SENT"])

            verify(OrderPageTestControl.clearRequests())
            mouseClick(one("placeItemsButton"))
            settle()
            tryVerify(() => one("paymentButton") !== null, 5000)
            compare(texts("groupTitle"), ["SENT"])
            compare(shown("listProduct").map(l => l.item.productId).sort(), ["p-bread", "p-tzatziki"])
            compare(OrderPageTestControl.requestCount("DineIn/Order"), 1)

            // The table's open order on the back end holds them, sent.
            const state = OrderPageTestControl.backendState("t-6")
            const held = []
            for (const order of state.Orders.filter(o => o.OrderStatus === 1))
                for (const line of order.OrderProducts)
                    held.push(line.ProductId + ":" + line.OrderProductStatus)
            compare(held.sort(), ["p-bread:3", "p-tzatziki:3"])
        }
    }
}
