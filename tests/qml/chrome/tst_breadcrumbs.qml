import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The breadcrumbs bar of the wide layout: the trail per mode and where each crumb leads, the
// crumb outline, and the order box on the right.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: crumbsComponent; Breadcrumbs { width: 1280 } }
    Component { id: crumbComponent; BreadButton { text: "Terrace" } }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "Breadcrumbs"
        when: windowShown

        function init() {
            ChromeTestControl.reset()
        }

        function cleanup() {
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

        function makeCrumbs() {
            const crumbs = createTemporaryObject(crumbsComponent, root)
            waitForRendering(crumbs)
            return crumbs
        }

        // The labels of the crumbs on show, left to right.
        function trail(crumbs) {
            const row = find(crumbs, "trail")
            const labels = []
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].visible)
                    labels.push(row.children[i].text)
            }
            return labels
        }

        function overlayItem(name) {
            let item = null
            tryVerify(() => (item = find(root.Overlay.overlay, name)) !== null && item.visible, 3000)
            waitForRendering(root)
            return item
        }

        function noDialog(name) {
            wait(100)
            compare(find(root.Overlay.overlay, name), null)
        }

        function test_clipPoints_data() {
            return [
                { tag: "first crumb", twoSide: false, w: 120, h: 40,
                  points: [[0, 0], [0, 40], [120, 40], [110, 20], [120, 0]] },
                { tag: "later crumb", twoSide: true, w: 120, h: 40,
                  points: [[10, 0], [0, 20], [10, 40], [120, 40], [110, 20], [120, 0]] },
                { tag: "odd height", twoSide: true, w: 57, h: 35,
                  points: [[10, 0], [0, 17.5], [10, 35], [57, 35], [47, 17.5], [57, 0]] }
            ]
        }

        function test_clipPoints(data) {
            const crumb = createTemporaryObject(crumbComponent, root)
            const points = crumb.clipPoints(data.w, data.h, data.twoSide)
            compare(points.map(p => [p.x, p.y]), data.points)
        }

        function test_crumbShapeTakesOnlyItsOwnArea() {
            const crumb = createTemporaryObject(crumbComponent, root, { isFirstButton: false })
            waitForRendering(crumb)
            verify(crumb.twoSideClip)
            // The left point's corners lie outside; its centre inside; the right notch outside.
            verify(!crumb.contains(Qt.point(2, 2)))
            verify(crumb.contains(Qt.point(crumb.width / 2, crumb.height / 2)))
            verify(!crumb.contains(Qt.point(crumb.width - 2, crumb.height / 2)))
        }

        function test_labelFontFollowsTheTopNavigationSize_data() {
            return [{ tag: "16", size: 16, label: 14 }, { tag: "20", size: 20, label: 18 }]
        }

        function test_labelFontFollowsTheTopNavigationSize(data) {
            ChromeTestControl.setTopNavFontSize(data.size)
            const crumb = createTemporaryObject(crumbComponent, root)
            compare(find(crumb, "crumbLabel").font.pixelSize, data.label)
        }

        function test_trails_data() {
            return [
                { tag: "dine-in, nothing chosen", mode: "dineIn", table: false, category: "", trail: ["Dine in"] },
                { tag: "dine-in, table chosen", mode: "dineIn", table: true, category: "", trail: ["Dine in", "Terrace", "T7"] },
                { tag: "takeaway, no category", mode: "Takeaway", table: false, category: "", trail: ["Takeaway"] },
                { tag: "takeaway with category", mode: "Takeaway", table: true, category: "Pizza", trail: ["Takeaway", "Pizza"] },
                { tag: "delivery", mode: "Delivery", table: true, category: "Pizza", trail: [] },
                { tag: "receipts", mode: "Αποδείξεις", table: false, category: "", trail: [] }
            ]
        }

        function test_trails(data) {
            if (data.table)
                ChromeTestControl.chooseTable("Terrace", "T7")
            if (data.category !== "")
                ChromeTestControl.chooseProductCategory(data.category)
            AppStoreControl.set("mode", data.mode)
            compare(trail(makeCrumbs()), data.trail)
        }

        // Found in Greek and Spanish at 1280x800: the first crumb said "Dine in"/"Takeaway".
        function test_theModeCrumbSpeaksTheUsersLanguage_data() {
            return [
                { tag: "el dine-in", code: "el", mode: "dineIn", crumb: "Εστιατόριο" },
                { tag: "el takeaway", code: "el", mode: "Takeaway", crumb: "Πακέτο" },
                { tag: "es takeaway", code: "es", mode: "Takeaway", crumb: "Para llevar" }
            ]
        }

        function test_theModeCrumbSpeaksTheUsersLanguage(data) {
            AppStoreControl.set("mode", data.mode)
            const crumbs = makeCrumbs()
            ChromeTestControl.setLanguage(data.code)
            try {
                compare(trail(crumbs)[0], data.crumb)
            } finally {
                ChromeTestControl.setLanguage("en")
            }
            compare(trail(crumbs)[0], data.mode === "dineIn" ? "Dine in" : "Takeaway")
        }

        function test_dineInCrumbsLeadBack() {
            ChromeTestControl.chooseTable("Terrace", "T7")
            AppStoreControl.set("selectedIndex", 2)
            const crumbs = makeCrumbs()

            // The table crumb: the table's order beside the catalogue, the same table chosen.
            mouseClick(find(crumbs, "crumbTable"))
            tryCompare(AppViewModel, "selectedIndex", 4)
            compare(TableCategoryViewModel.selectedTable, "t7")

            // The category crumb: that category's table plan, loaded again.
            mouseClick(find(crumbs, "crumbTableCategory"))
            tryCompare(AppViewModel, "selectedIndex", 0)
            compare(TableCategoryViewModel.selectedTableCategory, "c1")

            // "Dine in": nothing chosen any more.
            ChromeTestControl.chooseTable("Terrace", "T7")
            AppStoreControl.set("selectedIndex", 2)
            mouseClick(find(crumbs, "crumbMode"))
            tryCompare(AppViewModel, "selectedIndex", 0)
            compare(TableCategoryViewModel.selectedTable, undefined)
            compare(TableCategoryViewModel.selectedTableCategoryName, undefined)
            compare(trail(crumbs), ["Dine in"])
        }

        function test_unsentLinesAskBeforeLeavingTheTable() {
            ChromeTestControl.chooseTable("Terrace", "T7")
            ChromeTestControl.addUnsentLine()
            AppStoreControl.set("selectedIndex", 2)
            const crumbs = makeCrumbs()

            for (const name of ["crumbMode", "crumbTableCategory"]) {
                mouseClick(find(crumbs, name))
                mouseClick(overlayItem("confirmCancel"))
                tryVerify(() => find(root.Overlay.overlay, "confirmCancel") === null, 2000)
                compare(AppViewModel.selectedIndex, 2, name)
                compare(TableCategoryViewModel.selectedTable, "t7", name)
            }
            // The table crumb stays at the table: nothing to ask.
            mouseClick(find(crumbs, "crumbTable"))
            noDialog("confirmCancel")
            tryCompare(AppViewModel, "selectedIndex", 4)
        }

        function test_takeawayCrumbs() {
            ChromeTestControl.chooseProductCategory("Pizza")
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", 18)
            const crumbs = makeCrumbs()
            mouseClick(find(crumbs, "crumbProductCategory"))
            wait(100)
            compare(AppViewModel.selectedIndex, 18)
            mouseClick(find(crumbs, "crumbMode"))
            tryCompare(AppViewModel, "selectedIndex", 1)
            compare(AppViewModel.mode, "Takeaway")
        }

        function test_backFromTheOrderActionsShowsTheOrder() {
            ChromeTestControl.chooseTable("Terrace", "T7")
            AppStoreControl.set("selectedIndex", 3)
            const crumbs = makeCrumbs()
            const back = find(crumbs, "backButton")
            verify(back.visible)
            verify(!find(crumbs, "moreButton").visible)
            mouseClick(back)
            tryCompare(AppViewModel, "selectedIndex", 2)
            verify(!back.visible)
            verify(find(crumbs, "moreButton").visible)
        }

        function test_moreOpensTheOrderActions() {
            ChromeTestControl.chooseTable("Terrace", "T7")
            AppStoreControl.set("selectedIndex", 2)
            OrderSettingsViewModel.setType("customer")
            const crumbs = makeCrumbs()
            mouseClick(find(crumbs, "moreButton"))
            compare(OrderSettingsViewModel.type, "main")
            verify(overlayItem("orderSettingsMobileView").shownAsSheet)
            compare(AppViewModel.selectedIndex, 2)
        }

        function test_orderBoxByMode() {
            // Delivery: only the order header's place.
            AppStoreControl.set("mode", "Delivery")
            const crumbs = makeCrumbs()
            verify(find(crumbs, "orderTopHeader").visible)
            verify(!find(crumbs, "backButton").visible)
            verify(!find(crumbs, "moreButton").visible)
            verify(!find(crumbs, "takeawayGroup").visible)
            compare(find(crumbs, "orderBox").width, 300)

            // Takeaway: the group, gone while an order or an order action loads.
            AppStoreControl.set("mode", "Takeaway")
            verify(find(crumbs, "takeawayGroup").visible)
            verify(!find(crumbs, "takeawayOrderHeader").visible)
            AppStoreControl.fillTakeawayCart()
            verify(find(crumbs, "takeawayOrderHeader").visible)
            ChromeTestControl.setLoading(true, false)
            verify(!find(crumbs, "takeawayGroup").visible)
            ChromeTestControl.setLoading(false, true)
            verify(!find(crumbs, "takeawayGroup").visible)
            verify(find(crumbs, "orderTopHeader").visible)
            ChromeTestControl.setLoading(false, false)
            verify(find(crumbs, "takeawayGroup").visible)
        }

        function test_newTakeawayOrderAsksFirst() {
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", 1)
            const crumbs = makeCrumbs()
            const tile = find(crumbs, "newOrderTile")

            // An empty cart: nothing to lose, nothing happens.
            mouseClick(tile)
            noDialog("newOrderOk")

            AppStoreControl.fillTakeawayCart()
            mouseClick(tile)
            compare(overlayItem("newOrderText").text, "Current order will be lost.\nDo you want to continue?")
            mouseClick(overlayItem("newOrderCancel"))
            tryVerify(() => find(root.Overlay.overlay, "newOrderCancel") === null, 2000)
            compare(ChromeTestControl.takeawayCartSize(), 1)

            mouseClick(tile)
            mouseClick(overlayItem("newOrderOk"))
            tryVerify(() => ChromeTestControl.takeawayCartSize() === 0, 3000)
        }

        function test_onHoldTileOpensTheOnHoldList() {
            AppStoreControl.set("mode", "Takeaway")
            const crumbs = makeCrumbs()
            mouseClick(find(crumbs, "onHoldTile"))
            verify(overlayItem("onholdList"))
        }
    }
}
