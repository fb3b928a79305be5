import QtQuick
import QtQuick.Controls
import Pellory

// A line's modifiers in one wrapping row: "Extra cheese," "Double Bacon(2)"; nothing without any.
Flow {
    id: modifiers

    // An orderProductModel.
    property var item
    readonly property real scale: AppViewModel.preferences && AppViewModel.preferences.orderItemScale
                                  ? AppViewModel.preferences.orderItemScale : 1.0
    readonly property var groups: OrderLineDisplay.modifierGroups(item)

    objectName: "modifiers"
    spacing: 3
    visible: groups.length > 0

    Repeater {
        model: modifiers.groups

        Label {
            required property string modelData
            objectName: "modifierGroup"
            text: modelData
            textFormat: Text.PlainText
            color: Theme.onSurface
            font.pixelSize: 11 * modifiers.scale
        }
    }
}
