import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTablePlanTest

// How often the table plan is loaded, counted on the sample back end's recorded requests, as a
// waiter goes through it on the main screen: each reason to load (the plan opened, a category
// or a table tapped, the order page opened, a table moved, a pull) loads each thing it needs
// once, whatever pages open on the way.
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
        name: "TablePlanLoads"
        when: windowShown

        property var frame: null

        function init() {
            verify(TablePlanTestControl.reset())
        }

        function cleanup() {
            settle()
            frame = null
            root.width = 1280
            AppViewModel.setIsMobile(false)
        }

        function settle() {
            tryVerify(() => TablePlanTestControl.idle() && !AppViewModel.isLoading && !TableCategoryViewModel.isServiceRequestLoading
                      && !TableCategoryViewModel.loadingTables && !OrderViewModel.loadingOrder, 5000)
        }

        function visibleNamed(name) {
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
            visit(frame)
            return found
        }

        function tap(name, text) {
            let item
            tryVerify(() => (item = visibleNamed(name).find(i => i.name === text)) !== undefined, 5000, text)
            mouseClick(item)
        }

        // Runs `act`, lets everything it started end, and compares the loads of the plan it made
        // (categories, category, table) with `expected`: each one once.
        function step(what, act, expected) {
            verify(TablePlanTestControl.clearRequests())
            act()
            settle()
            const loads = TablePlanTestControl.requestPaths().filter(p => p.startsWith("TableCategory/") || p.startsWith("Table/"))
            compare(loads.slice().sort(), expected.slice().sort(), what + ": " + JSON.stringify(loads))
        }

        function test_eachReasonLoadsOnce_data() {
            return [{ tag: "wide", width: 1280 }, { tag: "phone", width: 400 }]
        }

        function test_eachReasonLoadsOnce(data) {
            const wide = data.width >= 850
            const all = "TableCategory/GetAll"
            const terrace = "TableCategory/GetById/tc-terrace"
            const table = "Table/GetById/v-2"
            root.width = data.width
            AppViewModel.setIsMobile(!wide)
            step("the plan opens", () => { frame = createTemporaryObject(frameComponent, root) }, [all])
            step("a category tap", () => tap("categoryTile", "Terrace"), [terrace])
            if (wide) {
                // The catalogue opens beside the table's order and reloads the plan for the
                // table's actions: its choice of the category is the tap's own.
                step("a table tap", () => tap("tableCard", "V2"), [terrace, table, all])
                tryCompare(AppViewModel, "selectedIndex", MainPage.TableCatalogue)
                step("the table moved", () => OrderSettingsViewModel.moveTableAsync(false, "v-2", "v-3"), [table, all, terrace])
                tryCompare(AppViewModel, "selectedIndex", MainPage.TablePlan)
                step("a pull to refresh", () => TableCategoryViewModel.getTableCategoriesAsync(), [all, terrace])
            } else {
                step("a table tap", () => tap("tableCard", "V2"), [terrace])
                step("the order page opens", () => AppViewModel.navigateAsync(MainPage.DineInOrder), [table])
                step("back to the plan", () => AppViewModel.navigateAsync(MainPage.TablePlan), [all])
            }
            compare(TableCategoryViewModel.selectedTableCategory, wide ? "tc-terrace" : undefined)
        }
    }
}
