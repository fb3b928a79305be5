import QtQuick
import Pellory

// The actions sheet's delete-order tile: after the confirmation the sheet closes (`confirmed`)
// and the order is cancelled; the table plan shows once the back end has accepted it.
InkWellWidget {
    id: tile

    signal confirmed()

    objectName: "cancelOrderTile"
    hexColor: "#EA5455"
    label: Lang.action_delete_order
    icon: "group"
    iconSize: 30
    onTapped: OrderSettingsDialogs.cancelOrder().then(result => {
        if (result !== "delete")
            return
        tile.confirmed()
        OrderSettingsViewModel.cancelOrderAsync()
    })
}
