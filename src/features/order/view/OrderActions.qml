import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The bar under a dine-in order: PLACE ITEMS while it holds new lines, PAYMENT once every line
// is sent, nothing otherwise. PLACE ITEMS stays pressable while an order is being placed: the
// order store sends nothing for a second press then.
Item {
    id: bar

    // OrderLinesModel.barAction: "placeItems", "payment" or "".
    property string barAction: ""

    implicitHeight: barAction === "" ? 0 : 56
    visible: barAction !== ""
    // A notice shows above this bar, never over it.
    Component.onCompleted: MainActions.register(bar)
    Component.onDestruction: MainActions.unregister(bar)

    FilledActionButton {
        objectName: "placeItemsButton"
        anchors.fill: parent
        anchors.margins: 6
        visible: bar.barAction === "placeItems"
        text: Lang.order_place_items
        fillColor: Theme.primary
        textColor: Theme.onPrimary
        fontSize: 16
        onClicked: OrderViewModel.placeOrderAsync()
    }

    FilledActionButton {
        objectName: "paymentButton"
        anchors.fill: parent
        anchors.margins: 6
        visible: bar.barAction === "payment"
        text: Lang.payment_payment
        fillColor: Theme.tertiary
        textColor: Theme.onTertiary
        fontSize: 16
        onClicked: {
            // The whole order is paid, not units chosen before.
            OrderViewModel.resetPartialPaymentProducts()
            PaymentScreen.open(PaymentScreen.TableOrder)
        }
    }
}
