import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// The course picker of the bulk course edit. Opening it gives the store course 0 (the course of a
// quick-added line) while the list shows its first course: a course is stored only when picked.
// A course without a number cannot be picked.
Item {
    id: picker

    readonly property var plateOrders: OrderLineDisplay.plateOrderChoices()
    property int dropdownValue: 0

    objectName: "updatePlateOrder"
    implicitWidth: 300
    implicitHeight: plateOrders.length > 0 ? combo.implicitHeight : none.implicitHeight

    Component.onCompleted: OrderViewModel.setNewPlateOrder(0)

    Label {
        id: none
        objectName: "noPlateOrders"
        visible: picker.plateOrders.length === 0
        width: parent.width
        wrapMode: Text.Wrap
        text: Lang.plate_order_unavailable
        color: Theme.onSurface
    }

    ComboBox {
        id: combo

        objectName: "plateOrderCombo"
        Material.foreground: Theme.onSurface
        Material.background: Theme.surfaceContainerHighest
        visible: picker.plateOrders.length > 0
        width: parent.width
        model: picker.plateOrders
        textRole: "name"
        currentIndex: picker.dropdownValue
        font.pixelSize: 14
        onActivated: index => {
            const course = picker.plateOrders[index]
            if (course.value === undefined || course.value === null) {
                currentIndex = picker.dropdownValue
                return
            }
            OrderViewModel.setNewPlateOrder(course.value)
            picker.dropdownValue = index
        }
    }
}
