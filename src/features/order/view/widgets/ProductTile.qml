import QtQuick
import QtQuick.Controls
import Pellory

// One line as a flat pressable tile, 5 in from its left, top and right edges. A press runs
// `action` unless the line is paid. In select mode only a selected line that is not paid is
// drawn fully opaque; the others fade to 0.3.
//
// Inputs: `item` (orderProductModel), `product` (catalogueProductModel or undefined), `density`,
// `isSelectMode`, `isSelected`; `pressable` false leaves presses to the row around it.
Item {
    id: tile

    property var item
    property var product
    property real density: 0
    property bool isSelectMode: false
    property bool isSelected: false
    property bool pressable: true

    signal action()

    readonly property bool paid: item !== undefined && item.orderProductStatus === OrderLineStatus.Paid

    objectName: "productTile"
    implicitHeight: inner.implicitHeight + 5
    opacity: OrderLineDisplay.opacity(isSelectMode, isSelected, item)

    // Under the tile, so that its tag chip and comments button take their own taps.
    MouseArea {
        anchors.fill: parent
        enabled: tile.pressable
        onClicked: if (!tile.paid) tile.action()
    }

    ProductTileInner {
        id: inner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: 5
        item: tile.item
        product: tile.product
        isSelected: tile.isSelected
        density: tile.density
    }
}
