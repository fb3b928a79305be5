import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// The order-type picker of the bulk order-type edit. Opening it gives the store the branch's first
// order type; a branch without order types shows nothing and leaves the store's choice as it was.
Item {
    id: picker

    readonly property var orderTypesOrdered: OrderLineDisplay.orderTypeChoices()
    property int dropdownValue: 0

    objectName: "updateOrderType"
    implicitWidth: 300
    implicitHeight: 50

    Component.onCompleted: {
        if (orderTypesOrdered.length > 0)
            OrderViewModel.setNewOrderType(orderTypesOrdered[0].id)
    }

    ComboBox {
        objectName: "orderTypeCombo"
        Material.foreground: Theme.onSurface
        Material.background: Theme.surfaceContainerHighest
        visible: picker.orderTypesOrdered.length > 0
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        model: picker.orderTypesOrdered
        textRole: "name"
        currentIndex: picker.dropdownValue
        font.pixelSize: 14
        onActivated: index => {
            const id = picker.orderTypesOrdered[index].id
            OrderViewModel.setNewOrderType(id)
            picker.dropdownValue = picker.orderTypesOrdered.findIndex(type => type.id === id)
        }
    }
}
