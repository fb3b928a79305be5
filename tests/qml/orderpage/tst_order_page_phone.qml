import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryOrderPageTest

// The dine-in order page on a phone (400x800) against the sample back end, where the finger meets
// the screen's edges and the drawers: T1 has sent lines, T3 the customer Παπαδόπουλος Γιώργος.
Item {
    id: root
    width: 400
    height: 800
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    Component {
        id: frameComponent
        AppView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    OrderPageCase {
        name: "OrderPagePhone"
        host: root
        frameComponent: frameComponent

        function init() {
            verify(OrderPageTestControl.reset())
        }

        function cleanup() {
            const drawer = frame ? findChild(frame, "menuDrawer") : null
            if (drawer && drawer.visible) {
                drawer.close()
                tryVerify(() => !drawer.visible)
            }
            cleanupFrame()
            AppViewModel.setIsMobile(false)
        }

        function unsentRowOf(productId) {
            return shown("listProduct").filter(r => r.item.productId === productId && r.item.orderProductStatus === 0)[0]
        }

        // A finger drawn from window x `fromX` to `toX` across `row`.
        function swipeAcross(row, fromX, toX) {
            const y = row.height / 2
            const start = row.mapFromItem(null, fromX, 0).x
            mouseDrag(row, start, y, toX - fromX, 0, Qt.LeftButton, Qt.NoModifier, 10)
            wait(400)
            settle()
        }

        // A drag from the left edge is the menu drawer's: the sent line under it is not copied.
        function test_aSwipeFromTheScreenEdgeCopiesNothing_data() {
            return [{ tag: "left edge", fromX: 1, toX: 300 }, { tag: "right edge", fromX: 399, toX: 100 }]
        }

        function test_aSwipeFromTheScreenEdgeCopiesNothing(data) {
            verify(OrderPageTestControl.openTable("t-1"))
            open(400, 800)
            const row = shown("listProduct")[0]
            const linesBefore = OrderViewModel.orderProducts.length
            OrderPageTestControl.clearRequests()
            swipeAcross(row, data.fromX, data.toX)
            compare(OrderViewModel.orderProducts.length, linesBefore, "no copy")
            compare(OrderViewModel.orderProducts.filter(l => l.orderProductStatus === 0).length, 0)
        }

        // The same swipe started on the line itself still repeats it.
        function test_aSwipeOnTheLineStillCopiesIt() {
            verify(OrderPageTestControl.openTable("t-1"))
            open(400, 800)
            const linesBefore = OrderViewModel.orderProducts.length
            swipeAcross(shown("listProduct")[0], 60, 360)
            tryVerify(() => OrderViewModel.orderProducts.length === linesBefore + 1, 5000)
        }

        // Deleting an unsent line takes its row away without a word in the log.
        function test_aSwipeDeleteLeavesNoErrorInTheLog() {
            failOnWarning(/is not defined/)
            verify(OrderPageTestControl.openTable("t-1"))
            open(400, 800)
            OrderViewModel.quickAddToCartAsync("p-fries")
            settle()
            const row = unsentRowOf("p-fries")
            verify(row)
            const linesBefore = OrderViewModel.orderProducts.length
            swipeAcross(row, 360, 40)
            tryVerify(() => OrderViewModel.orderProducts.length === linesBefore - 1, 5000)
            verify(!unsentRowOf("p-fries"))
        }

        // On a phone there is no customer column: the customer tile of an order with a customer
        // shows the customer, whose EDIT CUSTOMER opens the editor.
        function test_theCustomerTileOfALinkedOrderOffersTheEditor() {
            verify(OrderPageTestControl.openTable("t-3"))
            open(400, 800)
            mouseClick(one("customerTile"))
            let edit = null
            tryVerify(() => (edit = shown("editCustomerButton", root.Overlay.overlay)[0] || null) !== null, 5000)
            compare(shown("linkCustomer", root.Overlay.overlay).length, 0)
            compare(shown("customerLastName", root.Overlay.overlay)[0].text, "Παπαδόπουλος")
            wait(400)
            mouseClick(edit)
            tryVerify(() => shown("editCustomer", root.Overlay.overlay).length === 1, 5000)
        }

        // Without a customer the tile links one, as before.
        function test_theCustomerTileOfAnOrderWithoutOneLinksOne() {
            verify(OrderPageTestControl.openTable("t-1"))
            open(400, 800)
            mouseClick(one("customerTile"))
            tryVerify(() => shown("linkCustomer", root.Overlay.overlay).length === 1, 5000)
        }
    }
}
