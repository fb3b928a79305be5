import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The quantity stepper: −, the number (at most three characters typed), +. The line never goes
// below 1; typing anything but a whole number of 2 or more sets 1.
RowLayout {
    id: stepper

    // The number shown at the start.
    property int quantity: 1

    readonly property var line: ProductViewModel.cartProduct
    readonly property int lineQuantity: line !== undefined && line.quantity !== undefined ? line.quantity : 1

    spacing: 0

    ToolButton {
        objectName: "quantityMinus"
        Accessible.name: "-"
        contentItem: MaterialIcon {
            name: "remove_circle"
            size: 28
            color: stepper.lineQuantity <= 1 ? Theme.outline : Theme.primary
        }
        onClicked: {
            if (stepper.lineQuantity <= 1) {
                field.text = "1"
                return
            }
            const next = stepper.lineQuantity - 1
            ProductViewModel.updateQuantity(next)
            field.text = String(next)
        }
    }

    TextField {
        id: field

        objectName: "quantityField"
        Layout.preferredWidth: 48
        text: String(stepper.quantity)
        maximumLength: 3
        inputMethodHints: Qt.ImhDigitsOnly
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 18
        font.bold: true
        color: Theme.onSurface
        background: null
        onTextEdited: ProductViewModel.updateQuantity(ProductOptions.quantityFromText(text))
        onActiveFocusChanged: if (activeFocus) selectAll()
    }

    ToolButton {
        objectName: "quantityPlus"
        Accessible.name: "+"
        contentItem: MaterialIcon {
            name: "add_circle"
            size: 28
            color: stepper.lineQuantity > 1000 ? Theme.outline : Theme.primary
        }
        onClicked: {
            const next = stepper.lineQuantity + 1
            // A number set by + may be longer than what can be typed.
            field.maximumLength = Math.max(3, String(next).length)
            field.text = String(next)
            ProductViewModel.updateQuantity(next)
        }
    }
}
