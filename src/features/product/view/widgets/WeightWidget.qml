import QtQuick
import QtQuick.Controls
import Pellory

// The weight of the line in a small card ("0.250 kg"); nothing while the line is being updated or
// has no weight.
CardWidget {
    id: card

    readonly property var line: ProductViewModel.cartProduct
    readonly property bool shown: !ProductViewModel.updatingProduct && line !== undefined
                                  && line.weight !== undefined && line.weight !== 0

    objectName: "weightLabel"
    visible: shown
    color: Theme.secondary
    implicitWidth: shown ? label.implicitWidth + 12 : 0
    implicitHeight: 28

    Label {
        id: label

        objectName: "weightLabelText"
        text: card.shown ? StringHelper.getProductSize(ProductViewModel.product, card.line.productSizeId, card.line.weight) : ""
        font.pixelSize: 13
        font.bold: true
        color: Theme.onSecondary
    }
}
