import QtQuick
import QtQuick.Controls
import Pellory

// The course picker: the branch's courses; the line gets the course it starts from.
ComboBox {
    id: picker

    // The line's course number; undefined for none.
    property var plateOrder: undefined
    readonly property var plateOrders: ProductOptions.plateOrders()

    objectName: "plateOrderPicker"
    model: plateOrders
    textRole: "name"
    implicitHeight: 40
    font.pixelSize: 13

    function store(i) {
        if (i >= 0 && i < plateOrders.length)
            ProductViewModel.updatePlateOrder(plateOrders[i].value)
    }

    Component.onCompleted: {
        currentIndex = ProductOptions.startingPlateOrder(plateOrder)
        store(currentIndex)
    }
    onActivated: i => store(i)
}
