import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryCatalogueTest

// A waiter's round against the sample back end, through the screens: from the table plan a free
// table of the terrace, a category of the catalogue, a plain product added by a tap and a salad
// with an extra configured on the product screen (the route on a phone, the sheet elsewhere);
// both lines reach the table's order, and placing it puts both on the back end.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    // The product route's page over the main frame, as the application window's route stack
    // shows it.
    StackView {
        id: routes

        anchors.fill: parent
        z: 5
        initialItem: Item {}

        Connections {
            target: AppRouter

            function onPushed(path, screen, args) {
                if (screen === "ProductView")
                    routes.push("qrc:/Pellory/" + screen + ".qml", args)
            }

            function onPopped() {
                if (routes.depth > 1)
                    routes.pop()
            }
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "CatalogueOrderFlow"
        when: windowShown

        function init() {
            verify(CatalogueBackendControl.reset())
        }

        function cleanup() {
            DialogHost.closeTop()
            while (routes.depth > 1)
                routes.pop(null, StackView.Immediate)
            verify(CatalogueBackendControl.quiesce())
            root.width = 1280
            root.height = 800
            AppViewModel.setIsMobile(false)
        }

        // Visible items called `name` under `parentItem`, in reading order.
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

        function named(parentItem, objectName, name) {
            return shown(parentItem, objectName).find(item => item.name === name)
        }

        function test_aPlainAndAConfiguredProductReachTheTable_data() {
            return [{ tag: "phone", width: 400, height: 800 }, { tag: "wide", width: 1280, height: 800 }]
        }

        function test_aPlainAndAConfiguredProductReachTheTable(data) {
            root.width = data.width
            root.height = data.height
            AppViewModel.setIsMobile(data.width < 850)
            const frame = createTemporaryObject(frameComponent, root)

            // The table plan: the terrace, then its free table V1.
            tryVerify(() => named(frame, "categoryTile", "Terrace") !== undefined, 5000)
            mouseClick(named(frame, "categoryTile", "Terrace"))
            tryVerify(() => named(frame, "tableCard", "V1") !== undefined, 5000)
            mouseClick(named(frame, "tableCard", "V1"))
            compare(TableCategoryViewModel.selectedTable, "v-1")

            // The catalogue: Starters.
            tryVerify(() => named(frame, "categoryTile", "Starters") !== undefined, 5000)
            mouseClick(named(frame, "categoryTile", "Starters"))
            tryVerify(() => named(frame, "productTile", "Tzatziki") !== undefined, 5000)

            // Tzatziki has one size and no extras: a tap adds it.
            mouseClick(named(frame, "productTile", "Tzatziki"))
            tryVerify(() => CatalogueBackendControl.localLines("v-1").length === 1, 5000)
            compare(CatalogueBackendControl.localLines("v-1")[0].productId, "p-tzatziki")

            // The salad opens the product screen; one extra feta, then SAVE.
            mouseClick(named(frame, "productTile", "Greek salad"))
            let screen = null
            if (data.width < 850) {
                tryVerify(() => routes.depth === 2 && routes.currentItem.objectName === "productView", 5000)
                // The route's page slides in; taps count once it stands.
                tryCompare(routes, "busy", false)
                screen = routes.currentItem
            } else {
                tryVerify(() => (screen = findChild(root.Overlay.overlay, "productDesktopView")) !== null, 5000)
            }
            tryVerify(() => findChild(screen, "productSave") !== null && findChild(screen, "productSave").visible, 5000)
            // The order-type picker sets the dine-in type and has the product fetched again with it.
            tryVerify(() => CatalogueBackendControl.requestPaths().filter(path => path === "Product/GetById").length === 2, 5000)
            tryVerify(() => !ProductViewModel.isUpdatingProduct, 5000)
            const feta = shown(screen, "modifierButton")
                .find(button => findChild(button, "modifierName").text === "Extra feta")
            verify(feta !== undefined)
            mouseClick(feta)
            tryVerify(() => shown(screen, "modifierChip").length === 1, 5000)
            mouseClick(findChild(screen, "productSave"))
            if (data.width < 850)
                tryCompare(routes, "depth", 1, 5000)
            else
                tryVerify(() => DialogHost.openCount === 0, 5000)

            // Both lines are the table's, unsent.
            tryVerify(() => CatalogueBackendControl.localLines("v-1").length === 2, 5000)
            const local = CatalogueBackendControl.localLines("v-1")
            compare(local[1].productId, "p-greek-salad")
            compare(local[1].modifiers, ["m-feta"])
            tryVerify(() => !OrderViewModel.isLoading, 5000)
            compare(CatalogueBackendControl.backEndLines("v-1").length, 0)

            // Placed, the back end holds both.
            OrderViewModel.placeOrderAsync()
            tryVerify(() => CatalogueBackendControl.backEndLines("v-1").length === 2, 10000)
            const placed = CatalogueBackendControl.backEndLines("v-1")
            compare(placed.map(line => line.productId).sort(), ["p-greek-salad", "p-tzatziki"])
            compare(placed.find(line => line.productId === "p-greek-salad").modifiers, ["m-feta"])
        }

        // On a wide screen an occupied table opens with its placed lines beside the catalogue,
        // and PAYMENT under them.
        function test_anOccupiedTableShowsItsLinesBesideTheCatalogue() {
            const frame = createTemporaryObject(frameComponent, root)
            tryVerify(() => named(frame, "categoryTile", "Terrace") !== undefined, 5000)
            mouseClick(named(frame, "categoryTile", "Terrace"))
            tryVerify(() => named(frame, "tableCard", "V2") !== undefined, 5000)
            mouseClick(named(frame, "tableCard", "V2"))
            tryVerify(() => shown(frame, "orderLines").length === 1, 5000)
            compare(shown(frame, "orderLines")[0].count, 2)
            tryVerify(() => shown(frame, "paymentButton").length === 1, 5000)
        }
    }
}
