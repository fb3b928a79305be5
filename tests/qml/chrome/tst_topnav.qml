import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The top navigation bar of the wide layout: which items show, which is highlighted, what a tap
// does, and the Tools menu with the shift tools the user may use.
Item {
    id: root
    width: 1280
    height: 800

    // Stands in for the main frame: the bar opens and closes its settings drawer.
    Item {
        id: fakeFrame

        // Stays open until the button closes it again.
        property Popup settingsDrawer: Popup { parent: root; width: 200; height: 200; closePolicy: Popup.NoAutoClose }

        function openSettingsDrawer() { settingsDrawer.open() }
    }

    Component { id: barComponent; Topnav { width: 1280; scaffold: fakeFrame } }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "Topnav"
        when: windowShown

        function init() {
            ChromeTestControl.reset()
        }

        function cleanup() {
            fakeFrame.settingsDrawer.close()
            const overlay = root.Overlay.overlay
            // Whatever a test left open is closed as a user would, by a tap on the barrier; a
            // popup still fading out would take the next test's first tap. A notice floats over
            // everything and goes by itself.
            const open = () => {
                const c = overlay.children
                for (let i = 0; i < c.length; ++i)
                    if (c[i].visible && findChild(c[i], "snackBar") === null)
                        return true
                return false
            }
            for (let attempt = 0; attempt < 5 && open(); ++attempt) {
                mouseClick(root, 2, 2)
                wait(400)
            }
            verify(!open())
            tryVerify(() => !AppViewModel.isLoading, 3000)
        }

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function makeBar() {
            const bar = createTemporaryObject(barComponent, root)
            waitForRendering(bar)
            return bar
        }

        // The ids of the items on show, left to right.
        function shownIds(bar) {
            const row = find(bar, "navItems")
            const ids = []
            for (let i = 0; i < row.children.length; ++i) {
                const child = row.children[i]
                if (child.objectName.startsWith("nav_") && child.visible)
                    ids.push(Number(child.objectName.slice(4)))
            }
            return ids
        }

        // The items are made anew whenever the store is busy: tap the one on show once it is laid out.
        function tap(bar, id) {
            waitForRendering(bar)
            mouseClick(find(bar, "nav_" + id))
        }

        function openTools(bar) {
            tap(bar, 9)
            const menu = findChild(bar, "toolsMenu")
            tryVerify(() => menu.opened)
            return menu
        }

        function toolsShown(menu) {
            const tools = []
            const column = menu.contentItem
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child.objectName.startsWith("tool_"))
                    tools.push(child.objectName.slice(5))
            }
            return tools
        }

        function dialogButton(name) {
            let button = null
            tryVerify(() => (button = find(root.Overlay.overlay, name)) !== null && button.visible, 3000)
            waitForRendering(root)
            return button
        }

        function test_pinnedItemsInTableOrder() {
            const bar = makeBar()
            compare(shownIds(bar), [1, 0, 6, 9])
            AppStoreControl.set("activeNavItems", [9, 0])
            compare(shownIds(bar), [0, 9])
            // Ids the table lacks show nothing; before the pinned items load, nothing shows.
            AppStoreControl.set("activeNavItems", [7, 8, 6])
            compare(shownIds(bar), [6])
            AppStoreControl.set("activeNavItems", null)
            compare(shownIds(bar), [])
        }

        function test_whileLoadingTheMenuIsEmptyButSettingsStillWork() {
            const bar = makeBar()
            AppStoreControl.set("isLoading", true)
            compare(shownIds(bar), [])
            const settings = find(bar, "settingsButton")
            mouseClick(settings)
            tryVerify(() => fakeFrame.settingsDrawer.opened)
            mouseClick(settings)
            tryVerify(() => !fakeFrame.settingsDrawer.visible)
            AppStoreControl.set("isLoading", false)
            compare(shownIds(bar), [1, 0, 6, 9])
        }

        function test_highlight_data() {
            // The items drawn in the primary colour, by mode and page.
            return [
                { tag: "dine-in table plan", mode: "dineIn", index: 0, lit: [0] },
                { tag: "dine-in catalogue beside the order", mode: "dineIn", index: 4, lit: [0] },
                { tag: "dine-in page 1 also lights Takeaway by its id", mode: "dineIn", index: 1, lit: [1, 0] },
                { tag: "dine-in order page", mode: "dineIn", index: 2, lit: [] },
                { tag: "takeaway catalogue", mode: "Takeaway", index: 1, lit: [1] },
                { tag: "takeaway page 4", mode: "Takeaway", index: 4, lit: [1] },
                { tag: "takeaway on page 0 lights Dine in by its id", mode: "Takeaway", index: 0, lit: [0] },
                { tag: "receipts", mode: "Αποδείξεις", index: 6, lit: [6] },
                { tag: "a tool page lights Tools", mode: "dineIn", index: 9, lit: [9] },
                { tag: "a tool's own page does not", mode: "dineIn", index: 12, lit: [] }
            ]
        }

        function test_highlight(data) {
            AppStoreControl.set("mode", data.mode)
            AppStoreControl.set("selectedIndex", data.index)
            const bar = makeBar()
            const lit = []
            for (const id of [1, 0, 6, 9]) {
                const title = find(find(bar, "nav_" + id), "title")
                if (Qt.colorEqual(title.color, Theme.primary))
                    lit.push(id)
                else
                    verify(Qt.colorEqual(title.color, Theme.onSurface), "item " + id)
            }
            compare(lit, data.lit)
        }

        function test_toolsAccess_data() {
            return [
                { tag: "both capabilities, no right", endOfShift: true, deposit: true, rights: [],
                  tools: ["cashierDeposit", "endOfShift", "fiscalReport"] },
                { tag: "everything", endOfShift: true, deposit: true, rights: ["ShowRevenueByUser"],
                  tools: ["cashierDeposit", "endOfShift", "fiscalReport", "revenueByUser"] },
                { tag: "nothing", endOfShift: false, deposit: false, rights: ["Discount"], tools: ["fiscalReport"] },
                { tag: "only the right", endOfShift: false, deposit: false, rights: ["ShowRevenueByUser"],
                  tools: ["fiscalReport", "revenueByUser"] },
                { tag: "only end of shift", endOfShift: true, deposit: false, rights: [], tools: ["endOfShift", "fiscalReport"] }
            ]
        }

        function test_toolsAccess(data) {
            AppStoreControl.set("showEndOfShift", data.endOfShift)
            AppStoreControl.set("showCashierDeposit", data.deposit)
            AppStoreControl.set("userRights", data.rights)
            const bar = makeBar()
            // Tools shows whenever it is pinned, however many tools pass.
            compare(shownIds(bar), [1, 0, 6, 9])
            const menu = openTools(bar)
            compare(toolsShown(menu), data.tools)
            verify(find(menu.contentItem, "toolsMenuEnd").height === 2)
            compare(ShiftTools.checkAccess(undefined), true)
        }

        function test_tappingItems() {
            const bar = makeBar()
            ChromeTestControl.chooseTable("Terrace", "T7")
            tap(bar, 6)
            tryCompare(AppViewModel, "selectedIndex", 6)
            compare(AppViewModel.mode, "Αποδείξεις")
            // Dine in forgets the chosen table and shows the table plan.
            verify(TableCategoryViewModel.selectedTable !== undefined)
            tap(bar, 0)
            tryCompare(AppViewModel, "selectedIndex", 0)
            compare(AppViewModel.mode, "dineIn")
            compare(TableCategoryViewModel.selectedTable, undefined)
            compare(TableCategoryViewModel.selectedTableCategory, undefined)
            tap(bar, 1)
            tryCompare(AppViewModel, "mode", "Takeaway")
            tryCompare(AppViewModel, "selectedIndex", 1)
        }

        function test_unsentLinesAskFirst() {
            const bar = makeBar()
            ChromeTestControl.chooseTable("Terrace", "T7")
            ChromeTestControl.addUnsentLine()
            verify(!AppViewModel.allowNavigate())

            // Takeaway: asked, and the mode stays until CONTINUE.
            tap(bar, 1)
            mouseClick(dialogButton("confirmCancel"))
            tryVerify(() => find(root.Overlay.overlay, "confirmCancel") === null, 2000)
            compare(AppViewModel.mode, "dineIn")
            compare(AppViewModel.selectedIndex, 0)

            // Receipts: asked; CONTINUE drops the unsent line and shows the receipts.
            tap(bar, 6)
            mouseClick(dialogButton("confirmContinue"))
            tryCompare(AppViewModel, "selectedIndex", 6)
            verify(AppViewModel.allowNavigate())
        }

        function test_toolTapsOpenTheirDialogsAndStayOnThePage_data() {
            return [
                { tag: "cashierDeposit", shows: "depositAction" },
                { tag: "endOfShift", shows: "endOfShiftYes" },
                { tag: "fiscalReport", shows: "fiscalPrint" },
                { tag: "revenueByUser", shows: "revenueClose" }
            ]
        }

        function test_toolTapsOpenTheirDialogsAndStayOnThePage(data) {
            AppStoreControl.set("showEndOfShift", true)
            AppStoreControl.set("showCashierDeposit", true)
            AppStoreControl.set("userRights", ["ShowRevenueByUser"])
            // Unsent lines do not matter: no tool leaves the page.
            ChromeTestControl.chooseTable("Terrace", "T7")
            ChromeTestControl.addUnsentLine()
            AppStoreControl.set("selectedIndex", 2)
            const bar = makeBar()
            const menu = openTools(bar)
            mouseClick(find(menu.contentItem, "tool_" + data.tag))
            tryVerify(() => !menu.visible)
            dialogButton(data.shows)
            compare(find(root.Overlay.overlay, "confirmContinue"), null)
            compare(AppViewModel.selectedIndex, 2)
        }

        function test_languageCodeTiesTheBarToTheLanguage() {
            const bar = makeBar()
            AppStoreControl.set("defaultLanguage", { code: "el", id: "2" })
            compare(find(bar, "languageCode").text, "el")
            AppStoreControl.set("defaultLanguage", null)
            compare(find(bar, "languageCode").text, "")
        }
    }
}
