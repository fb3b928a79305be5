import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The bulk course dialog: the course picker, CANCEL (forgets the course) and UPDATE (gives the
// selected lines the course). Only its buttons close it.
AlertFrame {
    id: dialog

    objectName: "modalPlateOrder"
    title: Lang.action_plate_order

    UpdatePlateOrder {
        Layout.fillWidth: true
    }

    DialogActions {
        onCancel: {
            OrderViewModel.setNewPlateOrder(null)
            dialog.closeRequested()
        }
        onUpdate: {
            OrderViewModel.updatePartialPlateOrderAsync()
            dialog.closeRequested()
        }
    }
}
