import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTablePlanTest

// The table plan at the three checked sizes, light and dark, and in Greek for the longest texts,
// against the sample back end; saved under the build folder's screenshots/ for review.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    TestCase {
        name: "TablePlanScreenshots"
        when: windowShown

        property var frame: null

        function init() {
            verify(TablePlanTestControl.reset())
            // V2 is in use under a temporary name, V3 too with a long one.
            verify(TablePlanTestControl.nameTable("v-2", "Smith party"))
        }

        function cleanup() {
            tryVerify(() => !AppViewModel.isLoading && !TableCategoryViewModel.isServiceRequestLoading, 5000)
            root.width = 1280
            root.height = 800
            AppViewModel.setIsMobile(false)
        }

        function shoot(file) {
            waitForRendering(frame)
            wait(50)
            grabImage(frame).save("screenshots/" + file)
        }

        function tile(name) {
            const grid = findChild(frame, frame.mobile ? "mobileCategoryIndex" : "desktopCategoryIndex")
            const items = grid.grid.contentItem.children
            for (let i = 0; i < items.length; ++i)
                if (items[i].name === name)
                    return items[i]
            return null
        }

        function searchField() {
            const page = findChild(frame, "tableCategoriesView")
            const fields = []
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "searchField" && child.visible)
                        fields.push(child)
                    visit(child)
                }
            }
            visit(page)
            return fields[0]
        }

        function scenes_data() {
            const sizes = [{ w: 400, h: 800 }, { w: 800, h: 1280 }, { w: 1280, h: 800 }]
            const rows = []
            for (const size of sizes) {
                for (const dark of [false, true])
                    rows.push({ tag: size.w + "x" + size.h + (dark ? " dark" : " light"), w: size.w, h: size.h, dark: dark, lang: "en" })
                rows.push({ tag: size.w + "x" + size.h + " Greek", w: size.w, h: size.h, dark: false, lang: "el" })
            }
            return rows
        }

        function test_scenes_data() { return scenes_data() }

        function test_scenes(data) {
            root.width = data.w
            root.height = data.h
            AppViewModel.setIsMobile(data.w < 850)
            TablePlanTestControl.loadLanguage(data.lang)
            AppViewModel.isDark !== data.dark && AppViewModel.toggleTheme()
            frame = createTemporaryObject(frameComponent, root)
            tryVerify(() => TableCategoryViewModel.categoryList.count === 2, 5000)
            tryVerify(() => !TableCategoryViewModel.isServiceRequestLoading && !TableCategoryViewModel.loadingTables, 5000)
            const name = "tableplan_" + data.w + "x" + data.h + "_" + (data.lang === "el" ? "el" : data.dark ? "dark" : "light")

            shoot(name + "_categories.png")

            mouseClick(tile(data.lang === "el" ? "Βεράντα" : "Terrace"))
            tryVerify(() => !TableCategoryViewModel.isServiceRequestLoading && TableCategoryViewModel.hasCategoryTables, 5000)
            shoot(name + "_tables.png")

            mouseClick(searchField())
            keyClick("1")
            shoot(name + "_search.png")
            keyClick("z")
            shoot(name + "_no_results.png")

            TablePlanTestControl.showBusy()
            shoot(name + "_busy.png")
            TablePlanTestControl.clearBusy()
            if (AppViewModel.isDark)
                AppViewModel.toggleTheme()
        }
    }
}
