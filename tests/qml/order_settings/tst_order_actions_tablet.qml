import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The order actions on an upright tablet (800x1280, still three columns): every tile of an open
// order, DELETE ORDER last, shows whole inside the sheet and on page 3, and no label runs to the
// screen's edge; and the receipt-language dialog with its list of languages, for review.
Item {
    id: root
    width: 800
    height: 1280

    Component { id: frameFactory; AppView { width: 800; height: 1280 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    ActionsTestCase {
        name: "OrderActionsTablet"
        root: root
        frameComponent: frameFactory
        size: "800x1280"

        function cleanup() {
            closeAll()
            tryVerify(() => !OrderSettingsViewModel.isServiceRequestLoading && !OrderSettingsViewModel.isLoading, 5000)
            AppStoreControl.set("isDark", false)
            OrderSettingsTestControl.setPartialPayment(false)
            OrderSettingsTestControl.loadLanguage("en")
        }

        // The tile and every label in it lie inside the window, clear of its edges.
        function verifyWhole(view, name) {
            const t = tile(view, name)
            const box = t.mapToItem(root, 0, 0, t.width, t.height)
            verify(box.y >= 0 && box.y + box.height <= root.height + 0.5, name + " at " + box.y + "+" + box.height)
            const grid = find(view, "actionsGrid")
            const inGrid = t.mapToItem(grid, 0, 0, t.width, t.height)
            verify(inGrid.y + inGrid.height <= grid.height + 0.5, name + " clipped by the grid")
            const labels = []
            collect(t, "tileLabel", labels)
            for (const label of labels) {
                const l = label.mapToItem(root, 0, 0, label.width, label.height)
                verify(l.x >= 8 && l.x + l.width <= root.width - 8, name + " label at " + l.x + ".." + (l.x + l.width))
            }
        }

        function test_everyTileShowsWhole_data() {
            return [{ tag: "sheet", page3: false }, { tag: "page 3", page3: true }]
        }

        function test_everyTileShowsWhole(data) {
            const frame = atWork("1111", "t-1")
            OrderSettingsTestControl.setPartialPayment(true)
            OrderSettingsTestControl.loadLanguage("el")
            const view = data.page3 ? openPage3(frame) : openActions()
            wait(100)
            const names = tileNames(view)
            compare(names[names.length - 1], "deleteOrder")
            for (const name of names)
                verifyWhole(view, name)
            // Still three columns below 850, and no tile taller than a finger needs.
            const first = tile(view, "orderAnalysis")
            verify(first.height <= 170, "tile " + first.width + "x" + first.height)
            OrderSettingsTestControl.loadLanguage("en")
        }

        function test_mergedAndPersonsScreenshots() {
            shootMerged(["en", "el"])
            shootPersonsRefused(["en", "el"])
        }

        function test_greekScreenshots() {
            atWork("1111", "t-4")
            OrderSettingsTestControl.loadLanguage("el")
            for (const dark of [false, true]) {
                AppStoreControl.set("isDark", dark)
                openActions()
                shoot("actions_sheet_el")
                closeAll()
            }
            OrderSettingsTestControl.loadLanguage("en")
        }

        function test_tabletScreenshots() {
            shootEveryAction()
        }

        function test_receiptLanguageScreenshots() {
            shootReceiptLanguageList()
        }
    }
}
