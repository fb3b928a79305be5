import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryMobileTest
import PelloryTestSupport

// The menu drawer: what it lists for the pinned items and the user's rights, and what its taps
// do in the main frame.
Item {
    id: root
    width: 400
    height: 800

    Component {
        id: drawerComponent
        DrawerWidget { width: 304; height: 800 }
    }

    Component {
        id: frameComponent
        AppView { width: 400; height: 800 }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "MenuDrawer"
        when: windowShown

        function init() {
            MobileTestControl.reset()
        }

        function cleanup() {
            tryVerify(() => !AppViewModel.isLoading, 3000)
        }

        // "kind id" of every row on show.
        function listed(drawer) {
            return drawer.rows.map(row => row.kind + " " + row.id)
        }

        function test_lists_data() {
            const all = { endOfShift: true, deposit: true, revenue: true }
            return [
                { tag: "the stored default", nav: [0, 1, 6, 7, 8, 9],
                  rows: ["item 1", "item 0", "item 6", "group 9", "tool 17"] },
                { tag: "order of the table, not of the list", nav: [6, 1], rows: ["item 1", "item 6"] },
                { tag: "every right", nav: [9, 0], rights: all,
                  rows: ["item 0", "group 9", "tool 12", "tool 16", "tool 17", "tool 18"] },
                { tag: "end of shift only", nav: [9], rights: { endOfShift: true }, rows: ["group 9", "tool 16", "tool 17"] },
                { tag: "deposit only", nav: [9], rights: { deposit: true }, rows: ["group 9", "tool 12", "tool 17"] },
                { tag: "revenue right only", nav: [9], rights: { revenue: true }, rows: ["group 9", "tool 17", "tool 18"] },
                { tag: "nothing pinned", nav: [], rows: [] },
                { tag: "pins not loaded", nav: null, rows: [] },
                { tag: "logged out", nav: [0, 1, 6, 9], rights: all, loggedOut: true, rows: [] }
            ]
        }

        function test_lists(data) {
            const rights = data.rights || {}
            AppStoreControl.set("activeNavItems", data.nav)
            AppStoreControl.set("showEndOfShift", !!rights.endOfShift)
            AppStoreControl.set("showCashierDeposit", !!rights.deposit)
            AppStoreControl.set("userRights", rights.revenue ? ["Other", "ShowRevenueByUser"] : ["Other"])
            AppStoreControl.set("isAuth", !data.loggedOut)
            const drawer = createTemporaryObject(drawerComponent, root)
            waitForRendering(drawer)
            compare(listed(drawer), data.rows)
            compare(findChild(drawer, "drawerTitle").text, "MENU")
            compare(findChild(drawer, "logOut").visible, !data.loggedOut)
            // The rows shown are the rows listed, with the titles of the current language.
            for (const row of drawer.rows) {
                const shown = findChild(drawer, row.kind + row.id)
                verify(shown.visible)
                compare(shown.text, row.title)
            }
        }

        function test_rightsShowAtTheNextBuild() {
            AppStoreControl.set("activeNavItems", [9])
            const drawer = createTemporaryObject(drawerComponent, root)
            compare(listed(drawer), ["group 9", "tool 17"])
            AppStoreControl.set("showEndOfShift", true)
            compare(listed(drawer), ["group 9", "tool 16", "tool 17"])
            compare(findChild(drawer, "tool16").text, "End of shift")
            AppStoreControl.set("activeNavItems", [6, 9])
            compare(listed(drawer), ["item 6", "group 9", "tool 16", "tool 17"])
        }

        function openDrawer(frame) {
            frame.openMenuDrawer()
            tryCompare(frame.menuDrawer, "opened", true)
            return frame.menuDrawer
        }

        function makeFrame() {
            const frame = createTemporaryObject(frameComponent, root)
            waitForRendering(frame)
            return frame
        }

        function confirm() {
            const find = item => {
                if (item.changeMode !== undefined && item.closeRequested !== undefined)
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = find(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            return find(root.Overlay.overlay)
        }

        function test_appBarButtonsOpenTheDrawers() {
            const frame = makeFrame()
            verify(!frame.menuDrawer.opened)
            mouseClick(findChild(frame, "leadingButton"))
            tryCompare(frame.menuDrawer, "opened", true)
            frame.menuDrawer.close()
            tryCompare(frame.menuDrawer, "visible", false)
            // The app bar's settings button opens the settings drawer at the other edge.
            mouseClick(findChild(frame, "settingsButton"))
            tryCompare(frame.settingsDrawer, "opened", true)
            verify(!frame.menuDrawer.opened)
        }

        function test_itemTaps_data() {
            return [
                { tag: "dine in", from: "Takeaway", id: 0, mode: "dineIn", index: 0, tableCleared: true },
                { tag: "receipts", from: "dineIn", id: 6, mode: "Αποδείξεις", index: 6, tableCleared: false },
                { tag: "takeaway", from: "dineIn", id: 1, mode: "Takeaway", index: 1, tableCleared: false }
            ]
        }

        function test_itemTaps(data) {
            AppStoreControl.set("mode", data.from)
            AppStoreControl.set("selectedIndex", 4)
            MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            MobileTestControl.openTableCategory("c1")
            const frame = makeFrame()
            const drawer = openDrawer(frame)
            mouseClick(findChild(drawer.contentItem, "item" + data.id))
            // The drawer closes at once.
            tryCompare(drawer, "opened", false)
            tryCompare(AppViewModel, "selectedIndex", data.index, 3000)
            tryVerify(() => !AppViewModel.isLoading, 3000)
            compare(AppViewModel.mode, data.mode)
            compare(TableCategoryViewModel.selectedTable === undefined, data.tableCleared)
            compare(TableCategoryViewModel.selectedTableCategory === undefined, data.tableCleared)
            verify(confirm() === null)
        }

        function test_unsentLinesAskAfterTheDrawerCloses_data() {
            return [
                { tag: "takeaway", id: 1, changeMode: "Takeaway", index: 1, mode: "Takeaway" },
                { tag: "receipts", id: 6, changeMode: "changeIndex", index: 6, mode: "Αποδείξεις" },
                { tag: "dine in", id: 0, changeMode: "Tables", index: 0, mode: "dineIn" }
            ]
        }

        function test_unsentLinesAskAfterTheDrawerCloses(data) {
            AppStoreControl.set("selectedIndex", 2)
            MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            MobileTestControl.seedUnsentLines()
            const frame = makeFrame()
            const drawer = openDrawer(frame)
            mouseClick(findChild(drawer.contentItem, "item" + data.id))
            tryCompare(drawer, "opened", false)
            tryVerify(() => confirm() !== null && confirm().visible)
            // The confirmation stays once the drawer has gone.
            wait(400)
            const dialog = confirm()
            verify(dialog !== null && dialog.visible)
            compare(dialog.changeMode, data.changeMode)
            if (data.changeMode === "changeIndex")
                compare(dialog.index, data.id)
            compare(AppViewModel.mode, "dineIn")
            compare(AppViewModel.selectedIndex, 2)
            mouseClick(findChild(dialog, "confirmContinue"))
            tryVerify(() => confirm() === null, 2000)
            tryCompare(AppViewModel, "selectedIndex", data.index, 3000)
            tryVerify(() => !AppViewModel.isLoading, 3000)
            compare(AppViewModel.mode, data.mode)
            compare(MobileTestControl.unsentLineCount(), 0)
        }

        function test_theToolsHeaderDoesNothing() {
            AppStoreControl.set("activeNavItems", [9])
            const frame = makeFrame()
            const drawer = openDrawer(frame)
            mouseClick(findChild(drawer.contentItem, "group9"))
            wait(300)
            verify(drawer.opened)
            compare(AppViewModel.selectedIndex, 0)
            verify(confirm() === null)
        }

        // The log-out ends by opening the start route.
        function atTheStartRoute() {
            return AppRouter.stackPaths[AppRouter.stackPaths.length - 1] === "/"
        }

        function overlayChild(name) {
            return findChild(root.Overlay.overlay, name)
        }

        function test_toolTapsOpenTheirToolOnceTheDrawerHasClosed_data() {
            return [
                { tag: "cashier deposit", row: "tool12", shows: "depositCancel" },
                { tag: "end of shift", row: "tool16", shows: "endOfShiftNo" },
                { tag: "daily fiscal report", row: "tool17", shows: "fiscalCancel" },
                { tag: "revenue by user, in the sheet", row: "tool18", shows: "revenueDate" }
            ]
        }

        function test_toolTapsOpenTheirToolOnceTheDrawerHasClosed(data) {
            AppStoreControl.set("activeNavItems", [9])
            AppStoreControl.set("showEndOfShift", true)
            AppStoreControl.set("showCashierDeposit", true)
            AppStoreControl.set("userRights", ["ShowRevenueByUser"])
            const frame = makeFrame()
            const drawer = openDrawer(frame)
            mouseClick(findChild(drawer.contentItem, data.row))
            tryCompare(drawer, "visible", false)
            tryVerify(() => overlayChild(data.shows) !== null && overlayChild(data.shows).visible)
            wait(300)
            verify(overlayChild(data.shows).visible)
            // No tool changes the page.
            compare(AppViewModel.selectedIndex, 0)
            // Closed as a user would, by a tap beside it.
            for (let attempt = 0; attempt < 5 && overlayChild(data.shows) !== null; ++attempt) {
                mouseClick(root, 2, 2)
                wait(400)
            }
            verify(overlayChild(data.shows) === null)
        }

        // LOG OUT applies the drawers' shared rule; the drawer closes first either way.
        function test_logOutWithNothingToLoseEndsTheLoginAtOnce() {
            AppStoreControl.set("selectedIndex", 2)
            const frame = makeFrame()
            const drawer = openDrawer(frame)
            mouseClick(findChild(drawer.contentItem, "logOut"))
            tryCompare(drawer, "opened", false)
            tryVerify(() => !AppViewModel.isAuth, 2000)
            verify(overlayChild("logOutOk") === null)
            tryVerify(atTheStartRoute, 2000)
            tryCompare(AppViewModel, "selectedIndex", 0, 3000)
        }

        function test_logOutWithUnsentLinesAsksAfterTheDrawerCloses() {
            AppStoreControl.set("selectedIndex", 2)
            MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            MobileTestControl.seedUnsentLines()
            const frame = makeFrame()
            const drawer = openDrawer(frame)
            mouseClick(findChild(drawer.contentItem, "logOut"))
            tryCompare(drawer, "opened", false)
            tryVerify(() => overlayChild("logOutOk") !== null && overlayChild("logOutOk").visible)
            wait(400)
            verify(overlayChild("logOutOk").visible)
            verify(AppViewModel.isAuth)
            mouseClick(overlayChild("logOutCancel"))
            tryVerify(() => overlayChild("logOutOk") === null, 2000)
            verify(AppViewModel.isAuth)
            compare(MobileTestControl.unsentLineCount(), 1)
            // Asked again, OK ends the login.
            openDrawer(frame)
            mouseClick(findChild(drawer.contentItem, "logOut"))
            tryVerify(() => overlayChild("logOutOk") !== null && overlayChild("logOutOk").visible)
            mouseClick(overlayChild("logOutOk"))
            tryVerify(() => !AppViewModel.isAuth, 2000)
            tryVerify(() => overlayChild("logOutOk") === null, 2000)
            tryVerify(atTheStartRoute, 2000)
        }
    }
}
