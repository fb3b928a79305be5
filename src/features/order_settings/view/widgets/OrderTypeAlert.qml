import QtQuick
import Pellory

// The order-type dialog: UPDATE gives every line of the table's order the chosen order type.
ChoiceAlert {
    objectName: "orderTypeAlert"
    title: Lang.action_order_type
    label: Lang.action_order_type
    emptyText: Lang.order_type_none
    valueKey: "id"
    // The order store re-prices the lines with their new type.
    onConfirmed: choice => OrderViewModel.updateDineInOrderTypeAsync(choice.id)
}
