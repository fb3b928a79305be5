import QtQuick
import QtQuick.Controls
import Pellory

// The status block that leads a line's tile: 38 wide, the tile's full height, in the colour of
// the line's state, with the quantity in a size that keeps long numbers inside it.
Rectangle {
    id: block

    // An orderProductModel.
    property var item

    objectName: "productColor"
    implicitWidth: 38
    color: StringHelper.productStatusColor(item && item.orderProductStatus !== undefined ? item.orderProductStatus : -1)

    Label {
        objectName: "productQuantity"
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: OrderLineDisplay.quantityText(block.item)
        color: Theme.contentColorOn(block.color)
        font.bold: true
        font.letterSpacing: -1
        font.pixelSize: OrderLineDisplay.quantityFontSize(block.item)
        // A quantity of five digits or more would spill out of the block at its size.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }
}
