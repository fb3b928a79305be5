import QtQuick
import QtQuick.Controls
import Pellory

// A line's price: the quoted price of an unsent line, the line total of a sent one (struck through
// once paid), and on a dine-in table the price before discount struck through beside it. In the
// takeaway cart the tile asks the back end itself and hides the price while the cart store prices
// that line; elsewhere (receipts) no price shows.
Row {
    id: price

    // An orderProductModel.
    property var item
    readonly property real scale: AppViewModel.preferences && AppViewModel.preferences.orderItemScale
                                  ? AppViewModel.preferences.orderItemScale : 1.0
    readonly property bool pricingThisLine: item !== undefined && OrderViewModel.loadItemPrice !== undefined
                                            && OrderViewModel.loadItemPrice === item.cartId
    readonly property bool takeaway: AppViewModel.mode === AppMode.takeaway

    objectName: "productPrice"
    spacing: 0
    visible: OrderLineDisplay.showsPrice(item, AppViewModel.mode, OrderViewModel.loadItemPrice)

    // Only the takeaway cart shows the tile's own quote: elsewhere asking would be a request
    // per tile shown for a price nobody sees.
    LinePriceQuote {
        id: quote
        line: price.item
    }
    Component.onCompleted: if (takeaway) quote.request()
    onPricingThisLineChanged: if (pricingThisLine) quote.request()

    Label {
        objectName: "priceText"
        text: OrderLineDisplay.priceText(price.item, AppViewModel.mode, quote.price)
        color: Theme.onSurface
        font.pixelSize: 12 * price.scale
        font.weight: Font.Medium
        font.strikeout: price.item !== undefined && price.item.orderProductStatus === OrderLineStatus.Paid
    }

    Label {
        objectName: "priceBeforeDiscount"
        readonly property string before: OrderLineDisplay.priceBeforeDiscountText(price.item, AppViewModel.mode)
        visible: before !== ""
        text: " " + before
        color: Theme.onSurface
        font.pixelSize: 12 * price.scale
        font.strikeout: true
    }
}
