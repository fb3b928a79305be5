import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryCatalogueTest
import PelloryTestSupport

// The catalogue page as a waiter meets it: categories, products, search, tile colours, the way
// back to the top of a category, and the three columns of wider screens.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: phonePage
        ProductCategoriesView { width: 400; height: 800 }
    }

    Component {
        id: widePage
        ProductCategoriesView { width: 1280; height: 800 }
    }

    TestCase {
        name: "CatalogueBrowsing"
        when: windowShown

        function init() {
            CatalogueTestControl.reset()
        }

        function tiles(page, name) {
            // Grids make their delegates when they are next laid out.
            for (const name of ["categoryGrid", "productGrid"]) {
                const grid = findChild(page, name)
                if (grid)
                    tryVerify(() => !isPolishScheduled(grid))
            }
            const found = []
            const walk = item => {
                if (item.objectName === name && item.visible)
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(page)
            return found
        }

        function tileNames(page, name) {
            return tiles(page, name).map(tile => tile.name)
        }

        function tile(page, name, text) {
            const all = tiles(page, name).filter(t => t.name === text)
            verify(all.length === 1, "one tile " + text + " among " + tileNames(page, name))
            return all[0]
        }

        function test_busyUntilCategoriesArrive() {
            const page = createTemporaryObject(phonePage, root)
            verify(findChild(page, "catalogueLoading").visible)
            CatalogueTestControl.loadCatalogue()
            verify(!findChild(page, "catalogueLoading").visible)
            compare(tileNames(page, "categoryTile"), ["Starters", "Mains", "Drinks", "Desserts of the house and sweet treats"])
            CatalogueTestControl.setLoadingCatalogue(true)
            verify(findChild(page, "catalogueLoading").visible)
        }

        function test_phoneCategoryThenProducts() {
            CatalogueTestControl.loadCatalogue()
            const page = createTemporaryObject(phonePage, root)
            // Phones carry the search field above the grids, and no header.
            verify(findChild(page, "catalogueSearch").visible)
            compare(tiles(page, "categoriesHeader").length, 0)
            mouseClick(tile(page, "categoryTile", "Drinks"))
            tryCompare(ProductCategoryViewModel, "selectedProductCategory", "c-drinks")
            compare(tileNames(page, "productTile"), ["Cola", "Water"])
            // Cola has its own category colour; Water takes the tapped category's.
            compare(tile(page, "productTile", "Cola").color, Qt.color("#f1c232"))
            compare(tile(page, "productTile", "Water").color, Qt.color("#3c78d8"))
            compare(TableCategoryViewModel.selectedCategoryColor, "#3c78d8")
        }

        function test_searchAsYouType() {
            CatalogueTestControl.loadCatalogue()
            const page = createTemporaryObject(phonePage, root)
            const field = findChild(page, "searchField")
            mouseClick(field)
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_O)
            // Two characters: still the categories.
            verify(tiles(page, "productTile").length === 0)
            keyClick(Qt.Key_U)
            tryCompare(ProductCategoryViewModel, "isSearching", true)
            compare(tileNames(page, "productTile"), ["Souvlaki"])
            keyClick(Qt.Key_X)
            compare(tiles(page, "productTile").length, 0)
            verify(findChild(page, "noResults").visible)
            mouseClick(findChild(page, "clearButton"))
            tryCompare(ProductCategoryViewModel, "isSearching", false)
            compare(tiles(page, "categoryTile").length, 4)
        }

        function test_greekNamesAndUpperCase() {
            CatalogueTestControl.loadCatalogue()
            CatalogueTestControl.setLanguage("el", "2")
            CatalogueTestControl.setPreference("categoryIsUppercase", true)
            const page = createTemporaryObject(phonePage, root)
            compare(tileNames(page, "categoryTile")[1], "ΚΥΡΙΩΣ ΠΙΑΤΑ")
            mouseClick(tile(page, "categoryTile", "ΚΥΡΙΩΣ ΠΙΑΤΑ"))
            compare(tileNames(page, "productTile"), ["Τσιπούρα", "Παϊδάκια με το κιλό", "Σουβλάκι"])
            CatalogueTestControl.setPreference("productIsUppercase", true)
            compare(tileNames(page, "productTile"), ["ΤΣΙΠΟΥΡΑ", "ΠΑΪΔΑΚΙΑ ΜΕ ΤΟ ΚΙΛΟ", "ΣΟΥΒΛΑΚΙ"])
        }

        function test_choosingACategoryShowsItsTop() {
            CatalogueTestControl.loadCatalogue()
            CatalogueTestControl.setPreference("itemSize", 200)
            const page = createTemporaryObject(widePage, root)
            mouseClick(tile(page, "categoryTile", "Desserts of the house and sweet treats"))
            const grid = findChild(page, "productGrid")
            tryVerify(() => grid.count === 60)
            tryVerify(() => !ProductCategoryViewModel.updateProductList)
            grid.contentY = grid.contentHeight - grid.height
            verify(grid.contentY > 300)
            // The same category again: its grid goes back to the top.
            mouseClick(tile(page, "categoryTile", "Desserts of the house and sweet treats"))
            tryCompare(grid, "contentY", grid.originY, 2000)
        }

        function test_wideColumns() {
            CatalogueTestControl.loadCatalogue()
            const page = createTemporaryObject(widePage, root)
            verify(!findChild(page, "catalogueSearch").visible || findChild(page, "productsHeader") !== null)
            compare(findChild(page, "productsHeader").text, "PRODUCTS")
            verify(findChild(page, "selectCategory").visible)
            compare(tiles(page, "categoriesHeader").length, 1)
            mouseClick(tile(page, "categoryTile", "Mains"))
            tryCompare(findChild(page, "productsHeader"), "text", "Mains")
            compare(tileNames(page, "productTile"), ["Sea bream", "Lamb chops by weight", "Souvlaki"])
            // While a search runs the header names the products again.
            ProductCategoryViewModel.productSearch("col")
            compare(findChild(page, "productsHeader").text, "PRODUCTS")
            compare(tileNames(page, "productTile"), ["Cola"])

            // The order column: three tabs; the title is the takeaway cart's name in every mode.
            const tabs = findChild(page, "orderTabs")
            compare(tabs.count, 3)
            compare(tabs.itemAt(0).text, " PRODUCTS")
            compare(tabs.itemAt(2).text, " CUSTOMER")
            compare(findChild(page, "orderTitle").text, "")
            CatalogueTestControl.fillCart({ lastName: "Παπαδόπουλος", firstName: "Νίκος", hasInvoice: true })
            compare(findChild(page, "orderTitle").text, "ΠΑΠΑΔΟΠΟΥΛΟΣ ΝΙΚΟΣ")
            verify(findChild(page, "invoiceBadge").visible)
            CatalogueTestControl.fillCart({ callName: "Maria" })
            compare(findChild(page, "orderTitle").text, "MARIA")
            verify(!findChild(page, "invoiceBadge").visible)
        }

        function test_otherModesLeaveTheTabsEmpty() {
            CatalogueTestControl.loadCatalogue()
            AppStoreControl.set("mode", "Delivery")
            const page = createTemporaryObject(widePage, root)
            verify(!findChild(page, "dineInLinesSlot").visible)
            verify(!findChild(page, "takeawayCartSlot").visible)
            verify(!findChild(page, "customerSlot").visible)
            AppStoreControl.set("mode", "Takeaway")
            verify(findChild(page, "takeawayCartSlot").visible)
        }

        function test_addingAProductShowsTheBar() {
            CatalogueTestControl.loadCatalogue()
            const page = createTemporaryObject(phonePage, root)
            verify(!findChild(page, "addingProgress").visible)
            CatalogueTestControl.setAddingProduct(true)
            verify(findChild(page, "addingProgress").visible)
            CatalogueTestControl.setAddingProduct(false)
        }
    }
}
