import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryCatalogueTest
import PelloryTestSupport

// The catalogue in the main frame at the three screen sizes, light and dark, in English and in
// Greek (the longest texts), saved under the build folder's screenshots/ for review.
Item {
    id: root
    width: 1280
    height: 1280
    // As the application window does.
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    Component {
        id: frameComponent
        AppView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "CatalogueScreenshots"
        when: windowShown

        function init() {
            CatalogueTestControl.reset()
            CatalogueTestControl.loadCatalogue()
        }

        function cleanup() {
            CatalogueTestControl.reset()
            AppStoreControl.set("isDark", false)
        }

        function settle(frame) {
            for (const name of ["categoryGrid", "productGrid"]) {
                const grid = findChild(frame, name)
                if (grid)
                    tryVerify(() => !isPolishScheduled(grid))
            }
            wait(30)
        }

        function shoot(frame, file) {
            settle(frame)
            grabImage(frame).save("screenshots/" + file)
        }

        function tileNamed(frame, name) {
            const walk = item => {
                if (item.objectName === "categoryTile" && item.name === name)
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = walk(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            settle(frame)
            return walk(frame)
        }

        function test_shots_data() {
            return [
                { tag: "phone", w: 400, h: 800, dark: false, lang: "en" },
                { tag: "phone dark greek", w: 400, h: 800, dark: true, lang: "el" },
                { tag: "tablet", w: 800, h: 1280, dark: false, lang: "el" },
                { tag: "tablet dark", w: 800, h: 1280, dark: true, lang: "en" },
                { tag: "desktop", w: 1280, h: 800, dark: false, lang: "en" },
                { tag: "desktop dark greek", w: 1280, h: 800, dark: true, lang: "el" },
            ]
        }

        function test_shots(data) {
            const mobile = data.w < 850
            AppStoreControl.set("isMobile", mobile)
            AppStoreControl.set("isDark", data.dark)
            AppStoreControl.set("selectedIndex", mobile ? 1 : 4)
            if (data.lang === "el")
                CatalogueTestControl.setLanguage("el", "2")
            const name = data.w + "x" + data.h + (data.dark ? "_dark" : "") + "_" + data.lang
            const frame = createTemporaryObject(frameComponent, root, { width: data.w, height: data.h })
            CatalogueTestControl.fillCart({ lastName: "Papadopoulou", firstName: "Maria", hasInvoice: true })
            shoot(frame, "catalogue_categories_" + name + ".png")

            mouseClick(tileNamed(frame, data.lang === "el" ? "Κυρίως πιάτα" : "Mains"))
            tryVerify(() => !ProductCategoryViewModel.updateProductList)
            shoot(frame, "catalogue_products_" + name + ".png")

            // Names are searched in the product's first text.
            const field = findChild(frame, "searchField")
            mouseClick(field)
            keyClick(Qt.Key_D)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_S)
            shoot(frame, "catalogue_search_" + name + ".png")
        }
    }
}
