import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The bulk order-type dialog: the order-type picker, CANCEL (forgets the choice) and UPDATE (gives
// the selected lines the order type; with no order type chosen the store tells that it cannot).
// Only its buttons close it.
AlertFrame {
    id: dialog

    objectName: "modalOrderType"
    title: Lang.product_order_type

    UpdateOrderType {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
    }

    DialogActions {
        onCancel: {
            OrderViewModel.setNewOrderType(null)
            dialog.closeRequested()
        }
        onUpdate: {
            OrderViewModel.updateOrderTypeAsync()
            dialog.closeRequested()
        }
    }
}
