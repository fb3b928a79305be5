import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The order actions on a phone against the sample back end: three columns, page 3 surviving the
// move and the split that close the sheet they were opened from, and the merge that closes its own.
Item {
    id: root
    width: 400
    height: 800

    Component { id: frameFactory; AppView { width: 400; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    ActionsTestCase {
        name: "OrderActionsPhone"
        root: root
        frameComponent: frameFactory
        size: "400x800"

        function cleanup() {
            closeAll()
            tryVerify(() => !OrderSettingsViewModel.isServiceRequestLoading && !OrderSettingsViewModel.isLoading, 5000)
            AppStoreControl.set("isDark", false)
        }

        function test_threeColumnsBelow850() {
            atWork("1111", "t-1")
            const view = openActions()
            const first = tile(view, "orderAnalysis")
            verify(Math.abs(first.width - view.width / 3) < 4, "tile " + first.width + " of " + view.width)
            verify(view.height <= root.height)
        }

        // On page 3 the move closes only its own sheet: the main screen stays, and the table
        // plan shows once the move is done.
        function test_moveOnPage3KeepsTheMainScreen() {
            const frame = atWork("1111", "t-1")
            const routes = AppRouter.stackPaths
            const page = openPage3(frame)
            compare(find(page, "actionsClose").visible, false)
            tapTile(page, "move")
            chooseTarget("tc-terrace", "v-5")
            tap("moveButton")
            gone("actionMove")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/MoveTable") === 1, 5000)
            tryCompare(AppViewModel, "selectedIndex", 0, 5000)
            compare(AppRouter.stackPaths, routes)
            compare(DialogHost.openCount, 0)
            verify(frame.visible)
            verify(!planCard(frame, "tc-terrace", "v-5").isFree)
        }

        function test_splitOnPage3KeepsTheMainScreen() {
            const frame = atWork("1111", "t-5")
            const routes = AppRouter.stackPaths
            const page = openPage3(frame)
            tapTile(page, "split")
            tap("unitLine_0")
            tap("splitSelectTable")
            chooseTarget("tc-terrace", "v-6")
            tap("splitButton")
            gone("actionSplit")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/SplitTable") === 1, 5000)
            // Not every unit moved: T5 reloads in place, on page 3.
            tryCompare(OrderSettingsTestControl.tableState("t-5"), "Units", 5, 5000)
            wait(300)
            compare(AppViewModel.selectedIndex, 3)
            compare(AppRouter.stackPaths, routes)
            compare(DialogHost.openCount, 0)
            verify(find(frame, "orderSettingsView").visible)
        }

        // Found at 400x800: after MERGE the sheet stayed open with MERGE still offered and the
        // picker's counts of before. It closes as on wider screens; the actions sheet beneath
        // stays, now for the joined table.
        function test_mergeOnAPhoneClosesTheSheet() {
            atWork("1111", "v-2")
            tapTile(openActions(), "merge")
            const sheet = overlayItem("actionMerge")
            chooseTarget("tc-terrace", "v-1")
            press(find(sheet, "mergeButton"))
            gone("actionMerge")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/MergeTable") === 1, 5000)
            tryCompare(TableCategoryViewModel, "selectedTable", "v-1", 5000)
            verify(shown("orderSettingsMobileView"))
        }

        // The longest texts: the sheet and the split's refusal in Greek.
        function test_greekScreenshots() {
            atWork("1111", "t-4")
            OrderSettingsTestControl.loadLanguage("el")
            const view = openActions()
            shoot("actions_sheet_el")
            tapTile(view, "split")
            tap("unitCheckBox_0")
            tap("unitLine_1")
            tap("splitSelectTable")
            overlayItem("splitError")
            shoot("actions_split_refused_el", 150)
            OrderSettingsTestControl.loadLanguage("en")
        }

        function test_mergedScreenshots() {
            shootMerged(["en", "el"])
        }

        function test_phoneScreenshots() {
            shootEveryAction()
        }

        function test_receiptLanguageScreenshots() {
            shootReceiptLanguageList()
        }

        function test_joiningTwoTablesOfAFullRoom_data() {
            return [{ tag: "merge", action: "merge" }, { tag: "split", action: "split" }]
        }

        function test_joiningTwoTablesOfAFullRoom(data) {
            joinInTheFullHall(data.action)
        }
    }
}
