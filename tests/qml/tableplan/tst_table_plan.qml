import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTablePlanTest

// The table plan on the main screen as a waiter meets it, against the sample back end: the seed's
// "Main hall" holds T1 to T8, T1 to T5 in use (T3 under the temporary name "Οικογένεια
// Παπαδόπουλου"); "Terrace" holds V1 to V6, only V2 in use.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "TablePlan"
        when: windowShown

        property var frame: null

        function init() {
            verify(TablePlanTestControl.reset())
        }

        function cleanup() {
            tryVerify(() => !AppViewModel.isLoading && !TableCategoryViewModel.isServiceRequestLoading, 5000)
            frame = null
            root.width = 1280
            root.height = 800
            AppViewModel.setIsMobile(false)
        }

        function open(width, height) {
            root.width = width
            root.height = height
            // As the application window does on every resize.
            AppViewModel.setIsMobile(width < 850)
            frame = createTemporaryObject(frameComponent, root)
            tryVerify(() => TableCategoryViewModel.categoryList.count === 2, 5000)
            tryVerify(() => !TableCategoryViewModel.isServiceRequestLoading && !TableCategoryViewModel.loadingTables, 5000)
            return frame
        }

        // The visible delegates called `name` in `parentItem`, in grid order.
        function shown(parentItem, name) {
            const found = []
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === name && child.visible)
                        found.push(child)
                    else
                        visit(child)
                }
            }
            visit(parentItem)
            return found.sort((a, b) => a.y !== b.y ? a.y - b.y : a.x - b.x)
        }

        function onScreen(item) {
            return item.visible && item.width > 0
        }

        function tile(name) {
            return shown(frame, "categoryTile").find(t => t.name === name)
        }

        function card(name) {
            return shown(frame, "tableCard").find(c => c.name === name)
        }

        function test_phoneShowsTheCategoriesThenATablesGridAndBack() {
            open(400, 800)
            const tiles = shown(frame, "categoryTile")
            compare(tiles.map(t => t.name), ["Main hall", "Terrace"])
            compare(findChild(tile("Main hall"), "categoryAvailable").text, "Available 3/8")
            compare(findChild(tile("Terrace"), "categoryAvailable").text, "Available 5/6")
            verify(findChild(frame, "tablesTitle") === null)   // no middle panel on a phone

            mouseClick(tile("Terrace"))
            tryVerify(() => shown(frame, "tableCard").length === 6, 5000)
            compare(shown(frame, "tableCard").map(c => c.name), ["V1", "V2", "V3", "V4", "V5", "V6"])
            compare(shown(frame, "categoryTile").length, 0)

            // The app bar's back leads to the categories again.
            mouseClick(findChild(frame, "leadingButton"))
            tryVerify(() => shown(frame, "categoryTile").length === 2)
            compare(shown(frame, "tableCard").length, 0)
        }

        function test_cardsShowStateTimeCourseAndAmount() {
            open(1280, 800)
            mouseClick(tile("Main hall"))
            tryVerify(() => shown(frame, "tableCard").length === 8, 5000)

            // T1: in use, its order at the main course with 63.10 due. The card draws its texts
            // itself; it tells what it drew.
            const occupied = card("T1")
            verify(!occupied.isFree)
            verify(/^\d\d:\d\d$/.test(occupied.drawnElapsed), occupied.drawnElapsed)
            // The course, cut with "…" where the amount leaves no room for all of it.
            const course = StringHelper.sanitizeUppercase(StringHelper.plateOrder(2))
            compare(occupied.course, course)
            verify(occupied.drawnCourse === course
                   || (occupied.drawnCourse.endsWith("…") && course.startsWith(occupied.drawnCourse.slice(0, -1))), occupied.drawnCourse)
            compare(occupied.drawnAmount, StringHelper.formatCurrency(63.1))
            compare(occupied.drawnName, "T1")
            compare(occupied.nameBold, true)
            // T2: partly paid, so what is still due.
            compare(card("T2").drawnAmount, StringHelper.formatCurrency(20))

            // The temporary name in the regular weight; too long for the card, it runs on and its
            // own Text cuts it.
            const named = card("Οικογένεια Παπαδόπουλου")
            verify(named !== undefined)
            verify(named.hasTempName)
            compare(named.nameBold, false)
            verify(named.nameRunsOn)
            // The card makes the Text as it lays itself out for the next frame.
            tryVerify(() => findChild(named, "tableName") !== null, 5000)
            const runOn = findChild(named, "tableName")
            verify(runOn.visible && runOn.truncated)
            compare(runOn.font.bold, false)

            const free = card("T6")
            verify(free.isFree)
            compare(free.drawnElapsed, "")
            compare(free.drawnAmount, "")
            compare(free.drawnCourse, "")
        }

        function test_wideTitleSearchAndSelectPrompt() {
            open(1280, 800)
            const title = findChild(frame, "tablesTitle")
            compare(title.text, "TABLES")
            verify(onScreen(findChild(frame, "selectTableCategory")))
            compare(findChild(frame, "selectTableCategory").text, "Select table category")
            compare(shown(frame, "categoryTile").length, 2)

            mouseClick(tile("Terrace"))
            tryCompare(title, "text", "Terrace", 5000)
            tryVerify(() => shown(frame, "tableCard").length === 6)
            // The chosen tile is inset; the other is not.
            tryCompare(tile("Terrace").children[0].anchors, "margins", 4)
            compare(tile("Main hall").children[0].anchors.margins, 0)

            // Searching covers every category and titles the grid TABLES.
            const field = findChild(findChild(frame, "desktopCategoryIndex").parent, "searchField")
            mouseClick(field)
            keyClick("1")
            compare(title.text, "TABLES")
            compare(shown(frame, "tableCard").map(c => c.name), ["T1", "V1"])
            keyClick("z")
            tryVerify(() => onScreen(findChild(frame, "noResults")))
            compare(findChild(frame, "noResults").text, "No results found")

            // Clearing the field shows the chosen category's tables again.
            mouseClick(findChild(findChild(frame, "desktopCategoryIndex").parent, "clearButton"))
            compare(title.text, "Terrace")
            compare(shown(frame, "tableCard").length, 6)
        }

        function test_phoneSearchAcrossCategories() {
            open(400, 800)
            const field = findChild(frame, "searchField")
            mouseClick(field)
            keyClick("2")
            tryVerify(() => shown(frame, "tableCard").length === 2)
            compare(shown(frame, "tableCard").map(c => c.name), ["T2", "V2"])
            mouseClick(findChild(frame, "clearButton"))
            tryVerify(() => shown(frame, "categoryTile").length === 2)
        }

        function test_aTableTapOpensItsOrder_data() {
            return [{ tag: "phone", width: 400, height: 800, page: 1 },
                    { tag: "wide", width: 1280, height: 800, page: 4 }]
        }

        function test_aTableTapOpensItsOrder(data) {
            open(data.width, data.height)
            if (data.width < 850) {
                mouseClick(tile("Terrace"))
                tryVerify(() => shown(frame, "tableCard").length === 6, 5000)
            } else {
                // From a search, so the table's category is not the one on show.
                mouseClick(findChild(findChild(frame, "desktopCategoryIndex").parent, "searchField"))
                keyClick("v"); keyClick("2")
                tryVerify(() => shown(frame, "tableCard").length === 1)
            }
            mouseClick(card("V2"))
            compare(TableCategoryViewModel.selectedTable, "v-2")
            compare(TableCategoryViewModel.selectedTableData.id, "v-2")
            tryCompare(AppViewModel, "selectedIndex", data.page, 5000)
            tryCompare(TableCategoryViewModel, "selectedTableCategory", "tc-terrace", 5000)
            compare(TableCategoryViewModel.selectedTableCategoryName, "Terrace")
            // Wide, the table's lines are loaded with the catalogue beside them (V2 holds a
            // freddo and an orange juice); a phone loads them with the order page.
            if (data.width >= 850)
                tryVerify(() => !OrderViewModel.loadingOrder && OrderViewModel.hasOrderProducts, 5000)
        }

        function test_pullToRefreshReloadsThePlan() {
            open(1280, 800)
            mouseClick(tile("Terrace"))
            tryVerify(() => shown(frame, "tableCard").length === 6, 5000)
            verify(TablePlanTestControl.nameTable("v-3", "Garden"))
            const grid = findChild(frame, "tableGrid")
            mouseDrag(grid, 100, 20, 0, 200, Qt.LeftButton, Qt.NoModifier, 20)
            tryVerify(() => card("Garden") !== undefined, 5000)
            verify(TablePlanTestControl.requestPaths().indexOf("TableCategory/GetAll") >= 0)
        }

        // Found at 1280x800 with a table plan that took 8 s: "Dine in" left the catalogue on
        // screen, without a busy indicator and already in dine-in mode, so that a product tapped
        // meanwhile said "Choose a table first".
        function test_aSlowPlanShowsAtOnceWithItsBusyState() {
            open(1280, 800)
            AppViewModel.navigateAsync(MainPage.Catalogue, "Takeaway")
            tryVerify(() => AppViewModel.selectedIndex === MainPage.Catalogue && !AppViewModel.isLoading, 5000)
            verify(TablePlanTestControl.force("TableCategory/GetAll", { DelayMs: 3000, Times: 2 }))

            mouseClick(findChild(frame, "nav_0"))
            // At once, before the plan's answer: its page, showing that it is loading.
            compare(AppViewModel.selectedIndex, MainPage.TablePlan)
            compare(findChild(frame, "pages").currentIndex, MainPage.TablePlan)
            verify(onScreen(findChild(findChild(frame, "tableCategoriesView"), "tablePlanBusy")))
            tryVerify(() => shown(frame, "categoryTile").length === 2, 10000)
            compare(AppViewModel.selectedIndex, MainPage.TablePlan)

            // A page chosen while the plan loads (the menu drawer offers its items meanwhile)
            // stays: the plan's late answer does not bring the plan back over it.
            AppViewModel.navigateAsync(MainPage.TablePlan, "dineIn")
            compare(AppViewModel.selectedIndex, MainPage.TablePlan)
            AppViewModel.navigateAsync(MainPage.Catalogue, "Takeaway")
            tryVerify(() => AppViewModel.selectedIndex === MainPage.Catalogue && !AppViewModel.isLoading, 5000)
            tryVerify(() => !TableCategoryViewModel.isServiceRequestLoading && !TableCategoryViewModel.loadingTables, 10000)
            wait(50)
            compare(AppViewModel.selectedIndex, MainPage.Catalogue)
            compare(AppViewModel.mode, "Takeaway")
        }

        function test_busyShowsOnlyTheIndicator() {
            open(1280, 800)
            TablePlanTestControl.showBusy()
            const page = findChild(frame, "tableCategoriesView")
            verify(onScreen(findChild(page, "tablePlanBusy")))
            compare(shown(frame, "categoryTile").length, 0)
            TablePlanTestControl.clearBusy()
            compare(shown(frame, "categoryTile").length, 2)
        }
    }
}
