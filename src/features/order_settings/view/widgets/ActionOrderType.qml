import QtQuick
import Pellory

// The actions sheet's order-type tile. It reads the branch's order types once and keeps the type
// last shown in its dialog for the next opening; `updated` tells the sheet that UPDATE closed it.
InkWellWidget {
    id: tile

    property var orderTypes: []
    property int selectedIndex: 0

    signal updated()

    objectName: "orderTypeTile"
    hexColor: "#008eff"
    label: Lang.order_type_update
    icon: "group"
    iconSize: 30
    Component.onCompleted: orderTypes = OrderSettingsDialogs.orderTypeChoices()
    onTapped: OrderSettingsDialogs.orderType(orderTypes, selectedIndex).then(result => {
        if (!result)
            return
        tile.selectedIndex = result.index
        if (result.update)
            tile.updated()
    })
}
