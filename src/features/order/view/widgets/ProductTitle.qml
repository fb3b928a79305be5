import QtQuick
import QtQuick.Controls
import Pellory

// An order line's product name in the screen's language, bold, and its size in brackets when the
// line has one; the two wrap as one paragraph.
Label {
    id: title

    objectName: "productTitle"

    // A catalogueProductModel (undefined when the catalogue lacks it) and an orderProductModel.
    property var product
    property var item
    readonly property real scale: AppViewModel.preferences && AppViewModel.preferences.orderItemScale
                                  ? AppViewModel.preferences.orderItemScale : 1.0
    readonly property var name: product ? StringHelper.getText(product.text) : undefined
    readonly property string sizeText: product && item && item.productSizeId !== undefined
                                       ? StringHelper.getProductSize(product, item.productSizeId, item.weight) : ""

    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    color: Theme.onSurface
    font.pixelSize: 14 * scale
    text: "<b>" + escaped(name && name.text ? name.text : "") + "</b>"
          + (item && item.productSizeId !== undefined
             ? "<small> (" + escaped(sizeText) + ")</small>" : "")
}
