import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryOrderPageTest

// A waiter's round against the sample back end: opens the free table T6 from the plan, adds two
// products from the catalogue, places the new lines and sees them sent; the totals footer under the
// order through a first round and after a refused card payment.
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

        // What the totals footer shows as due, "" while it is not shown.
        function footerDue() {
            const due = one("footerDue")
            return due !== null && one("orderFooter") !== null ? due.text : ""
        }

        // A free table has no order on the back end yet: its first round still shows what it will
        // cost under the lines.
        function test_aFreeTablesFirstRoundShowsItsDue_data() {
            return [{ tag: "1280x800", w: 1280 }, { tag: "400x800", w: 400 }]
        }

        function test_aFreeTablesFirstRoundShowsItsDue(data) {
            verify(OrderPageTestControl.reset("1111"))
            AppViewModel.setSelectedIndexAsync(0)
            tryCompare(AppViewModel, "selectedIndex", 0)
            open(data.w, 800)
            mouseClick(tile("categoryTile", "Main hall"))
            mouseClick(tile("tableCard", "T6"))
            tryCompare(AppViewModel, "selectedIndex", data.w < 850 ? 1 : 4, 5000)
            settle()
            mouseClick(tile("categoryTile", "Starters"))
            addProduct("Tzatziki")
            addProduct("Bread")
            if (data.w < 850) {
                AppViewModel.setSelectedIndexAsync(2)
                tryCompare(AppViewModel, "selectedIndex", 2)
                settle()
            }
            tryVerify(() => shown("listProduct").length === 2, 5000)
            // The lines' tiles show what the back end prices them at.
            const prices = shown("listProduct").map(line => Number(shown("priceText", line)[0].text.replace(/[^0-9]/g, "")))
            verify(prices.every(p => p > 0), JSON.stringify(prices))
            tryVerify(() => footerDue() === StringHelper.formatCurrency((prices[0] + prices[1]) / 100), 5000, footerDue())
        }

        // A card refused by the terminal, the payment screen closed: the order's DUE is back.
        function test_aRefusedCardPaymentGivesTheFooterBack() {
            verify(OrderPageTestControl.reset("1111"))
            verify(OrderPageTestControl.openTable("t-1"))
            open(1280, 800)
            const due = StringHelper.formatCurrency(TableCategoryViewModel.selectedTableData.dineInOrder.remainingPrice)
            tryVerify(() => footerDue() === due, 5000, footerDue())
            mouseClick(one("paymentButton"))
            let view = null
            tryVerify(() => (view = shown("paymentView", root.Window.window.Overlay.overlay)[0]) !== undefined, 5000)
            tryVerify(() => findChild(view, "paymentMethod_pt-card") !== null && !PaymentViewModel.paymentIsLoading, 5000)
            wait(400)  // the dialog enters
            mouseClick(findChild(view, "paymentMethod_pt-card"))
            tryVerify(() => findChild(view, "terminal_T-1002") !== null && findChild(view, "terminal_T-1002").visible)
            mouseClick(findChild(view, "terminal_T-1002"))
            mouseClick(findChild(view, "key_s1"))
            mouseClick(findChild(view, "payButton"))
            tryVerify(() => findChild(view, "failedFace").visible, 15000)
            mouseClick(findChild(view, "paymentClose"))
            tryCompare(PaymentScreen, "isOpen", false, 5000)
            settle()
            tryVerify(() => footerDue() === due, 5000, footerDue())
        }
    }
}
