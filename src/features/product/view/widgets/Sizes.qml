import QtQuick
import QtQuick.Controls
import Pellory

// The size buttons of the product screen. The line gets the first size when it has none (or its
// own size again). A weighed size opens the weight entry for the line; a plain size clears the
// line's weight, and a second tap on it only takes the highlight away.
Item {
    id: sizesRow

    property var sizes: []
    property var item: undefined
    property var productSizeId: undefined
    property var selectedIndex: undefined

    function indexOf(sizeId) {
        for (let i = 0; i < sizes.length; ++i) {
            if (sizes[i].productSizeId === sizeId)
                return i
        }
        return -1
    }

    function tapped(i) {
        const size = sizes[i]
        if (size.isWeight === true) {
            DialogHost.showDialog("WeightDialog", { item: sizesRow.item, isStandalone: false })
            ProductViewModel.updateSizeAsync(size.productSizeId)
            selectedIndex = i
        } else {
            ProductViewModel.updateWeightAsync(0)
            ProductViewModel.updateSizeAsync(size.productSizeId)
            selectedIndex = selectedIndex === i ? undefined : i
        }
    }

    implicitHeight: flick.implicitHeight
    implicitWidth: row.implicitWidth

    Component.onCompleted: {
        if (sizes.length === 0)
            return
        if (productSizeId === undefined || productSizeId === null) {
            selectedIndex = 0
            ProductViewModel.updateSizeAsync(sizes[0].productSizeId)
            return
        }
        const start = indexOf(productSizeId)
        if (start >= 0) {
            selectedIndex = start
            ProductViewModel.updateSizeAsync(productSizeId)
        }
    }

    Flickable {
        id: flick

        anchors.fill: parent
        implicitHeight: row.implicitHeight
        contentWidth: row.implicitWidth
        interactive: contentWidth > width
        clip: true

        Row {
            id: row

            spacing: 8

            Repeater {
                model: sizesRow.sizes

                SizeButton {
                    required property var modelData
                    required property int index

                    size: modelData
                    highlighted: sizesRow.selectedIndex === index || sizesRow.sizes.length === 1
                    onTapped: sizesRow.tapped(index)
                }
            }
        }
    }
}
