import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The takeaway cart (page 18, and the first tab of the order column beside the takeaway
// catalogue): its lines, the totals, HOLD and PAYMENT; the hold form in place of the lines while
// it is asked for. It keeps nothing of its own: every state comes from the stores.
Item {
    id: cart

    objectName: "takeawayOrder"

    readonly property bool busy: OrderViewModel.isLoading || OrderViewModel.loadingOrder
    readonly property var order: OrderViewModel.currentTakeawayOrders.length > 0 ? OrderViewModel.currentTakeawayOrders[0] : undefined
    readonly property var lines: order !== undefined && order.orderProducts !== undefined ? order.orderProducts : []
    readonly property var totals: order !== undefined
                                  ? TakeawayRules.footerTotals(order, PaymentViewModel.cardPaymentStatus !== undefined, OrderViewModel.isCalculating)
                                  : ({ total: 0, due: 0, discount: 0, paid: 0 })

    // Which face shows, in the order the cart page decides it.
    readonly property string face: {
        if (!busy && order === undefined)
            return "empty"
        if (busy || OrderSettingsViewModel.isLoading || OrderSettingsViewModel.isServiceRequestLoading)
            return "busy"
        if (lines.length === 0)
            return "noLines"
        if (OrderViewModel.showOnHold)
            return "holdForm"
        return "lines"
    }

    function editLine(line) {
        ProductViewModel.getProductByIdAsync("edit", line.productId, line.cartId, true, true)
    }

    Component.onCompleted: OrderViewModel.reloadTakeawayOrdersAsync()

    Label {
        objectName: "cartEmpty"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: cart.face === "empty" || cart.face === "noLines"
        text: Lang.order_no_products_added
        font.pixelSize: cart.face === "empty" ? 22 : 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.onSurface
    }

    LoaderWidget {
        objectName: "cartBusy"
        anchors.centerIn: parent
        visible: cart.face === "busy"
    }

    Loader {
        anchors.fill: parent
        active: cart.face === "holdForm"
        sourceComponent: Component {
            OnHold {
                action: () => OrderViewModel.setShowOnHoldAsync(false)
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: cart.face === "lines"
        spacing: 0

        ListView {
            id: lineList

            objectName: "cartLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            model: cart.face === "lines" ? cart.lines : []

            delegate: ListProduct {
                required property var modelData

                width: ListView.view.width
                list: "cart"
                item: modelData
                product: OrderLineDisplay.product(modelData.productId, ProductCategoryViewModel.hasProductList)
                density: OrderLineDisplay.density(modelData)
                onAction: cart.editLine(modelData)
            }
        }

        TakeawayTotalsFooter {
            objectName: "cartFooter"
            Layout.fillWidth: true
            orderTotal: cart.totals.total
            orderDue: cart.totals.due
            paid: cart.totals.paid
            discountPriceText: StringHelper.formatCurrency(cart.totals.discount)
            showInfo: true
        }

        RowLayout {
            id: cartActions

            Layout.fillWidth: true
            Layout.margins: 6
            spacing: 6
            // A notice shows above HOLD and PAYMENT, never over them.
            Component.onCompleted: MainActions.register(cartActions)
            Component.onDestruction: MainActions.unregister(cartActions)

            FilledActionButton {
                objectName: "holdButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 50
                text: OrderViewModel.takeawayHoldsAgain ? " " + Lang.action_hold : " " + Lang.takeaway_hold + " "
                fillColor: Theme.secondary
                textColor: Theme.onSecondary
                fontSize: 16
                onClicked: OrderViewModel.holdTakeawayOrderAsync()
            }

            FilledActionButton {
                objectName: "paymentButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 50
                text: Lang.payment_payment
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                fontSize: 16
                onClicked: PaymentScreen.open(PaymentScreen.TakeawayCart)
            }
        }
    }
}
