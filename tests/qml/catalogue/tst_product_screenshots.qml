import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryCatalogueTest
import PelloryTestSupport

// The product screen with every section, the edit sheet, the tag, comments and information
// sheets, the weight dialog and "Product not found", at the three screen sizes, light and dark,
// in English and in Greek, saved under the build folder's screenshots/ for review. On a phone the
// product screen is the "/product" route's page over the whole window; elsewhere a bottom sheet
// over the catalogue.
Item {
    id: root
    width: 1280
    height: 800
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    readonly property var window: root.Window.window

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    Component {
        id: routePage
        ProductView { anchors.fill: parent }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "ProductScreenshots"
        when: windowShown

        // The salad as a waiter has configured it: a qualified and a counted extra, a course, tag
        // and comments.
        readonly property string configured: JSON.stringify({
            CartId: "c-shot", OrderProductStatus: 0, Quantity: 3, ProductSizeId: "s-salad", OrderTypeId: "ot-dinein",
            TagText: "ΠΑΡΑΘΥΡΟ", Comments: "Χωρίς κρεμμύδι, σάλτσα στο πλάι",
            DineInOrderProductData: { PlateOrder: 2 },
            OrderProductModifiers: [
                { ModifierId: "m-feta", Quantity: 1, FinalPrice: 2.0, QualifierId: "q-extra", QualifierPriceFactor: 1.5,
                  ModifierText: [{ Language: 1, Text: "Extra feta" }, { Language: 2, Text: "Έξτρα φέτα" }],
                  QualifierText: [{ Language: 1, Text: "Extra" }, { Language: 2, Text: "Διπλό" }] },
                { ModifierId: "m-capers", Quantity: 2, FinalPrice: 0.7, QualifierPriceFactor: 1.0,
                  ModifierText: [{ Language: 1, Text: "Capers from Santorini" }, { Language: 2, Text: "Κάπαρη Σαντορίνης" }] },
                { ModifierId: "m-olives", Quantity: 1, FinalPrice: 0.5, QualifierId: "q-no", QualifierPriceFactor: 0.0,
                  ModifierText: [{ Language: 1, Text: "Olives" }, { Language: 2, Text: "Ελιές" }],
                  QualifierText: [{ Language: 1, Text: "Without" }, { Language: 2, Text: "Χωρίς" }] },
            ]
        })

        property var frame: null
        property var page: null
        property string suffix: ""
        property bool phone: true

        function init() {
            CatalogueTestControl.reset()
            CatalogueTestControl.loadCatalogue()
            CatalogueTestControl.chooseTable("t1")
            CatalogueTestControl.setTableTags(["ΠΑΡΑΘΥΡΟ", "Terrace", "Birthday"])
        }

        function cleanup() {
            closeAll()
            page = null
            frame = null
            CatalogueTestControl.reset()
            AppStoreControl.set("isDark", false)
        }

        function closeAll() {
            while (DialogHost.openCount > 0) {
                const open = DialogHost.openCount
                DialogHost.closeTop()
                tryVerify(() => DialogHost.openCount < open)
            }
        }

        function setUp(data) {
            root.width = data.w
            root.height = data.h
            root.window.width = data.w
            root.window.height = data.h
            phone = data.w < 850
            AppStoreControl.set("isMobile", phone)
            AppStoreControl.set("isDark", data.dark)
            AppStoreControl.set("selectedIndex", phone ? 1 : 4)
            if (data.lang === "el")
                CatalogueTestControl.setLanguage("el", "2")
            suffix = data.w + "x" + data.h + (data.dark ? "_dark" : "") + "_" + data.lang + ".png"
            frame = createTemporaryObject(frameComponent, root)
        }

        // The route's page leaves, as a pop does.
        function dropPage() {
            if (page !== null)
                page.destroy()
            page = null
            wait(0)
        }

        function shoot(name) {
            // Sheets and dialogs rise and fade in; let them settle.
            wait(400)
            verify(CatalogueTestControl.shoot(root, name + "_" + suffix))
        }

        // The product screen in `mode`: the route's page on a phone, a sheet elsewhere.
        function openProduct(mode) {
            if (phone) {
                page = createTemporaryObject(routePage, root, { mode: mode, z: 5 })
                return page
            }
            DialogHost.bottomSheetAsync(mode === "edit" ? "ProductView" : "ProductDesktopView", { mode: mode })
            tryVerify(() => DialogHost.openCount === 1)
            return root.Overlay.overlay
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
            setUp(data)

            // Every section: sizes, extras with qualifiers, the chosen extras, course and order
            // type, TAG and COMMENTS filled.
            CatalogueTestControl.showProduct("p-salad", "edit", configured)
            let screen = openProduct("view")
            tryVerify(() => findChild(screen, "modifierChip") !== null)
            shoot("product_view")

            // Below the fold on a phone in Greek: opened as the buttons do.
            findChild(screen, "productOptionsPage").openTags()
            tryVerify(() => findChild(root.Overlay.overlay, "tagSave") !== null)
            shoot("product_tag_sheet")
            closeAll()
            if (!phone)
                screen = openProduct("view")
            findChild(screen, "productOptionsPage").openComments()
            tryVerify(() => findChild(root.Overlay.overlay, "commentsSave") !== null)
            shoot("product_comments_sheet")
            closeAll()
            if (!phone)
                screen = openProduct("view")
            mouseClick(findChild(screen, "productInfoButton"))
            tryVerify(() => findChild(root.Overlay.overlay, "infoAllergens") !== null)
            shoot("product_info_sheet")
            closeAll()
            dropPage()

            // The edit sheet (the phone body, in a sheet off phones).
            CatalogueTestControl.showProduct("p-salad", "edit", configured)
            screen = openProduct("edit")
            tryVerify(() => findChild(screen, "productSave") !== null)
            shoot("product_edit")
            closeAll()
            dropPage()

            // The weight dialog from the catalogue: the weighed size, 250 g.
            ProductTapFlow.tap("p-bream")
            tryVerify(() => findChild(root.Overlay.overlay, "weightSizes") !== null)
            const overlay = root.Overlay.overlay
            const sizes = []
            const walk = node => {
                if (node.objectName === "sizeButton" && node.visible)
                    sizes.push(node)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(findChild(overlay, "weightSizes"))
            mouseClick(sizes[0])
            for (const key of ["2", "5", "0"])
                mouseClick(findChild(overlay, "weightKey_" + key))
            shoot("weight_dialog")
            closeAll()

            // Nothing to show.
            CatalogueTestControl.reset()
            AppStoreControl.set("isMobile", phone)
            AppStoreControl.set("isDark", data.dark)
            if (data.lang === "el")
                CatalogueTestControl.setLanguage("el", "2")
            screen = openProduct("edit")
            tryVerify(() => findChild(screen, "productNotFound") !== null)
            shoot("product_not_found")
        }
    }
}
