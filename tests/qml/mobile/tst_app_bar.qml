import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryMobileTest
import PelloryTestSupport

// The phone's app bar as the user meets it: title, leading button, settings button and the
// summary strips, read from the stores.
Item {
    id: root
    width: 400
    height: 800

    // Stands in for the main frame: counts what the bar asks of its drawers.
    QtObject {
        id: scaffold

        property int menuOpened: 0
        property int settingsToggled: 0

        function openMenuDrawer() { ++menuOpened }
        function toggleSettingsDrawer() { ++settingsToggled }
    }

    Component {
        id: barComponent
        AppBarWidget { width: 400; height: 90; scaffoldKey: scaffold }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "AppBarWidget"
        when: windowShown

        function init() {
            MobileTestControl.reset()
            scaffold.menuOpened = 0
            scaffold.settingsToggled = 0
        }

        function cleanup() {
            tryVerify(() => !AppViewModel.isLoading, 3000)
            MobileTestControl.loadLanguage("en")
        }

        function makeBar(page) {
            const bar = createTemporaryObject(barComponent, root, { page: page || "main" })
            waitForRendering(bar)
            return bar
        }

        function text(bar, name) {
            const item = findChild(bar, name)
            return item && item.visible ? item.text : null
        }

        function confirmShown() {
            return findChild(root.Overlay.overlay, "confirmContinue") !== null
        }

        function test_titles_data() {
            return [
                { tag: "0 as it stands", index: 0, title: "TABLES" },
                { tag: "1", index: 1, title: "CATALOGUE" },
                { tag: "2", index: 2, title: "ORDER" },
                { tag: "3", index: 3, title: "ORDER ACTIONS" },
                { tag: "4", index: 4, title: "TAKEAWAY" },
                { tag: "5", index: 5, title: "" },
                { tag: "7", index: 7, title: "" },
                { tag: "17", index: 17, title: "" },
                { tag: "18", index: 18, title: "TAKEAWAY: ORDER" },
                { tag: "19", index: 19, title: "ON HOLD" },
                { tag: "20 as it stands", index: 20, title: "INFO" },
                { tag: "21", index: 21, title: "" },
                // Upper-casing folds the Greek accents; pages 0 and 20 keep the catalogue's text.
                { tag: "Greek 1", index: 1, title: "ΚΑΤΑΛΟΓΟΣ", lang: "el" },
                { tag: "Greek 3", index: 3, title: "ΕΝΕΡΓΕΙΕΣ ΠΑΡΑΓΓΕΛΙΑΣ", lang: "el" },
                { tag: "Greek 20", index: 20, title: "ΠΛΗΡΟΦΟΡΙΕΣ", lang: "el" }
            ]
        }

        function test_titles(data) {
            if (data.lang)
                MobileTestControl.loadLanguage(data.lang)
            const bar = makeBar()
            AppStoreControl.set("selectedIndex", data.index)
            compare(findChild(bar, "appBarTitle").text, data.title)
            compare(bar.getAppTitle(data.index), data.title)
        }

        function test_productPages() {
            MobileTestControl.showProduct("Café frappé")
            for (const page of ["productView", "productEdit"]) {
                const bar = makeBar(page)
                // The product's own name, not upper-cased.
                compare(findChild(bar, "appBarTitle").text, "Café frappé")
                verify(!findChild(bar, "settingsButton").visible)
            }
            compare(findChild(makeBar("elsewhere"), "appBarTitle").text, "")
            // The main frame's bar has the settings button; it toggles the settings drawer.
            const bar = makeBar()
            const settings = findChild(bar, "settingsButton")
            verify(settings.visible)
            mouseClick(settings)
            mouseClick(settings)
            compare(scaffold.settingsToggled, 2)
        }

        // The first matching rule decides the leading button.
        function test_leadingButton_data() {
            return [
                { tag: "takeaway catalogue (1): menu", mode: "Takeaway", index: 1, icon: "menu", tip: "Menu" },
                { tag: "takeaway 4: back", mode: "Takeaway", index: 4, icon: "chevron_left", tip: "Back" },
                { tag: "takeaway 18: back", mode: "Takeaway", index: 18, icon: "chevron_left", tip: "Back" },
                { tag: "dine-in plan: menu", mode: "dineIn", index: 0, icon: "menu", tip: "Menu" },
                { tag: "dine-in plan in a category: back", mode: "dineIn", index: 0, category: "c1", icon: "chevron_left", tip: "Back" },
                { tag: "dine-in 1: back with a space", mode: "dineIn", index: 1, icon: "chevron_left", tip: "Back " },
                { tag: "dine-in 2 in a category", mode: "dineIn", index: 2, category: "c1", icon: "chevron_left", tip: "Back " },
                { tag: "delivery: menu", mode: "Delivery", index: 5, icon: "menu", tip: "Menu" },
                { tag: "receipts in a category: menu", mode: "Αποδείξεις", index: 6, category: "c1", icon: "menu", tip: "Menu" },
                { tag: "product page, plan: back", mode: "dineIn", index: 0, page: "productView", icon: "chevron_left", tip: "Back" },
                { tag: "product page, delivery: back", mode: "Delivery", index: 5, page: "productEdit", icon: "chevron_left", tip: "Back" }
            ]
        }

        function test_leadingButton(data) {
            AppStoreControl.set("mode", data.mode)
            AppStoreControl.set("selectedIndex", data.index)
            if (data.category)
                MobileTestControl.openTableCategory(data.category)
            const bar = makeBar(data.page)
            compare(findChild(bar, "leadingIcon").name, data.icon)
            compare(bar.leadingTooltip, data.tip)
        }

        // What a tap on the leading button does: the page it leaves the frame on, and the
        // route pops, menu openings and table category it leaves behind.
        function test_leadingTap_data() {
            return [
                { tag: "takeaway 18 to 1", mode: "Takeaway", index: 18, to: 1 },
                { tag: "takeaway 19 to 18", mode: "Takeaway", index: 19, to: 18 },
                { tag: "takeaway 20 to 18", mode: "Takeaway", index: 20, to: 18 },
                { tag: "takeaway 4 does nothing", mode: "Takeaway", index: 4, to: 4 },
                { tag: "takeaway product page pops", mode: "Takeaway", index: 4, page: "productView", to: 4, pops: 1 },
                { tag: "dine-in order to catalogue, category closed", mode: "dineIn", index: 2, category: "c1", to: 1, categoryAfter: undefined },
                { tag: "dine-in order actions to order", mode: "dineIn", index: 3, to: 2 },
                { tag: "dine-in catalogue category to its list", mode: "dineIn", index: 1, productCategory: "pc1", to: 1 },
                { tag: "dine-in catalogue to the plan", mode: "dineIn", index: 1, to: 0 },
                { tag: "dine-in product view pops", mode: "dineIn", index: 1, page: "productView", to: 1, pops: 1 },
                { tag: "dine-in plan category to the list", mode: "dineIn", index: 0, category: "c1", to: 0, categoryAfter: undefined },
                { tag: "dine-in plan opens the menu", mode: "dineIn", index: 0, to: 0, menu: 1 },
                { tag: "neither flow opens the menu", mode: "Delivery", index: 5, to: 5, menu: 1 },
                { tag: "neither flow, product page pops", mode: "Delivery", index: 5, page: "productEdit", to: 5, pops: 1 }
            ]
        }

        function test_leadingTap(data) {
            AppStoreControl.set("mode", data.mode)
            AppStoreControl.set("selectedIndex", data.index)
            MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            if (data.category)
                MobileTestControl.openTableCategory(data.category)
            if (data.productCategory)
                MobileTestControl.openProductCategory(data.productCategory)
            const bar = makeBar(data.page)
            mouseClick(findChild(bar, "leadingButton"))
            tryVerify(() => !AppViewModel.isLoading, 3000)
            compare(AppViewModel.selectedIndex, data.to)
            compare(MobileTestControl.pops, data.pops || 0)
            compare(scaffold.menuOpened, data.menu || 0)
            if ("categoryAfter" in data)
                compare(TableCategoryViewModel.selectedTableCategory, data.categoryAfter)
            verify(!confirmShown())
        }

        function test_backFromTheOrderKeepsTheTable() {
            AppStoreControl.set("selectedIndex", 2)
            MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            MobileTestControl.openTableCategory("c1")
            mouseClick(findChild(makeBar(), "leadingButton"))
            tryCompare(AppViewModel, "selectedIndex", 1)
            compare(TableCategoryViewModel.selectedTableCategory, undefined)
            compare(TableCategoryViewModel.selectedTable, "t1")
        }

        function test_backFromTheCatalogueWithUnsentLinesAsks() {
            AppStoreControl.set("selectedIndex", 1)
            MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            MobileTestControl.seedUnsentLines()
            // On the product screen too: the rule looks at the page index only.
            for (const page of ["main", "productView"]) {
                const bar = makeBar(page)
                mouseClick(findChild(bar, "leadingButton"))
                tryVerify(confirmShown)
                compare(AppViewModel.selectedIndex, 1)
                compare(MobileTestControl.pops, 0)
                if (page === "main") {
                    mouseClick(findChild(root.Overlay.overlay, "confirmCancel"))
                    tryVerify(() => !confirmShown(), 2000)
                    compare(MobileTestControl.unsentLineCount(), 1)
                }
            }
            // CONTINUE drops the lines and shows the table plan.
            mouseClick(findChild(root.Overlay.overlay, "confirmContinue"))
            tryVerify(() => !confirmShown(), 2000)
            compare(MobileTestControl.unsentLineCount(), 0)
            tryCompare(AppViewModel, "selectedIndex", 0, 3000)
        }

        function test_editBackEndsTheCopyFirst_data() {
            return [
                { tag: "a line being copied", cartId: "c-1", product: undefined },
                { tag: "no line being copied", cartId: undefined, product: "p1" }
            ]
        }

        function test_editBackEndsTheCopyFirst(data) {
            AppStoreControl.set("selectedIndex", 2)
            MobileTestControl.setOrderState({ cartIdToCopy: data.cartId, productToCopy: "p1" })
            mouseClick(findChild(makeBar("productEdit"), "leadingButton"))
            compare(MobileTestControl.pops, 1)
            compare(OrderViewModel.cartIdToCopy, undefined)
            // completeEdit runs only for a line being copied; it also forgets the product.
            compare(OrderViewModel.productToCopy, data.product)
        }

        function test_tableStrip_data() {
            return [
                { tag: "category, guests and total", table: { id: "t1", name: "T4", categoryId: "c1", categoryName: "Garden", persons: 3, total: 24.5 },
                  items: 5, name: "Garden - T4", count: "5", persons: "3", total: 24.50 },
                { tag: "no order, no guests", table: { id: "t1", name: "T4", categoryId: "c1", categoryName: "Garden" },
                  items: 0, name: "Garden - T4", count: "0", persons: null, total: 0.00 },
                { tag: "an unknown category", table: { id: "t1", name: "T4", categoryId: "c9", total: 3 },
                  items: 1, name: "T4", count: "1", persons: null, total: 3.00 },
                { tag: "while counting", table: { id: "t1", name: "T4", categoryId: "c1", categoryName: "Bar", persons: 2, total: 7 },
                  items: 1, calculating: true, name: "Bar - T4", count: null, persons: "2", total: 7.00 }
            ]
        }

        function test_tableStrip(data) {
            AppStoreControl.set("selectedIndex", 1)
            MobileTestControl.chooseTable(data.table)
            MobileTestControl.setOrderState({ totalTableItems: data.items, isCalculating: !!data.calculating })
            const bar = makeBar()
            compare(bar.strip, "table")
            verify(findChild(bar, "tableStrip").visible)
            verify(!findChild(bar, "takeawayStrip").visible)
            compare(text(bar, "tableName"), data.name)
            compare(text(findChild(bar, "tableStrip"), "itemCount"), data.count)
            compare(text(findChild(bar, "tableStrip"), "personCount"), data.persons)
            compare(text(bar, "tableTotal"), StringHelper.formatCurrency(data.total))
            // The box leads to the order.
            mouseClick(findChild(bar, "tableBadge"))
            tryCompare(AppViewModel, "selectedIndex", 2)
        }

        function test_noStrip_data() {
            return [
                { tag: "dine-in without a table", mode: "dineIn" },
                { tag: "takeaway with an empty cart", mode: "Takeaway" },
                { tag: "takeaway while the order store loads", mode: "Takeaway", cart: { total: 5 }, loading: true },
                { tag: "a table chosen in takeaway", mode: "Takeaway", table: true },
                { tag: "the cart in delivery", mode: "Delivery", cart: { total: 5 } },
                { tag: "product page with a table", mode: "dineIn", table: true, page: "productView" }
            ]
        }

        function test_noStrip(data) {
            AppStoreControl.set("mode", data.mode)
            if (data.table)
                MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            if (data.cart)
                MobileTestControl.fillCart(data.cart)
            MobileTestControl.setOrderState({ isLoading: !!data.loading })
            const bar = makeBar(data.page)
            compare(bar.strip, "")
            verify(!findChild(bar, "tableStrip").visible)
            verify(!findChild(bar, "takeawayStrip").visible)
        }

        function test_takeawayStrip_data() {
            return [
                { tag: "a customer", cart: { firstName: "Maria", lastName: "Papadopoulou", callName: "Window", total: 12.3 }, items: 2,
                  customer: " Papadopoulou Maria", callName: null, count: "2", total: 12.30 },
                { tag: "a call name", cart: { callName: "Nikos", total: 4 }, items: 1, customer: null, callName: " Nikos", count: "1", total: 4.00 },
                { tag: "the call name null", cart: { callName: "null", total: 4 }, items: 1, customer: null, callName: null, count: "1", total: 4.00 },
                { tag: "no name, no items", cart: { total: 0 }, items: 0, customer: null, callName: null, badge: false, total: 0.00 },
                { tag: "an order loading", cart: { callName: "Nikos", total: 4 }, items: 3, loadingOrder: true,
                  customer: null, callName: " Nikos", count: null, total: 4.00 }
            ]
        }

        function test_takeawayStrip(data) {
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", 4)
            MobileTestControl.fillCart(data.cart)
            MobileTestControl.setOrderState({ totalTakeawayItems: data.items, loadingOrder: !!data.loadingOrder })
            const bar = makeBar()
            compare(bar.strip, "takeaway")
            compare(text(bar, "customerName"), data.customer)
            compare(text(bar, "callName"), data.callName)
            compare(text(bar, "takeawayTotal"), StringHelper.formatCurrency(data.total))
            const badge = findChild(bar, "takeawayBadge")
            compare(badge.visible, data.badge !== false)
            if (!badge.visible)
                return
            compare(text(badge, "itemCount"), data.count)
            // The box leads to the cart.
            mouseClick(badge)
            tryCompare(AppViewModel, "selectedIndex", 18)
        }

        function test_longCustomerNamesAreCut() {
            AppStoreControl.set("mode", "Takeaway")
            MobileTestControl.fillCart({ firstName: "Alexandra-Konstantina", lastName: "Papadimitriou-Karamanlis", total: 99.99 })
            const name = findChild(makeBar(), "customerName")
            compare(name.width, 200)
            verify(name.truncated)
        }
    }
}
