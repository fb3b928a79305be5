import QtQuick
import QtQuick.Controls
import Pellory

// The order-type picker: the branch's order types. The line gets the type it starts from (its
// own, or the mode's default for a new line), and every choice loads the product again with that
// type's prices.
ComboBox {
    id: picker

    // The line's order type id; undefined (or "-1") for a new line.
    property var orderType: undefined
    readonly property var orderTypes: ProductOptions.orderTypes()

    objectName: "orderTypePicker"
    model: orderTypes
    textRole: "name"
    implicitHeight: 40
    font.pixelSize: 13

    function store(i) {
        if (i >= 0 && i < orderTypes.length)
            ProductViewModel.updateOrderTypeAsync(orderTypes[i].id)
    }

    Component.onCompleted: {
        currentIndex = ProductOptions.startingOrderType(orderType)
        store(currentIndex)
    }
    onActivated: i => store(i)
}
