import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The size row of the standalone weight dialog. A weighed size shows the weight entry, a plain
// one hides it; a second tap on the highlighted size only takes the highlight away.
Item {
    id: row

    property var sizes: []
    property var productSizeId: undefined
    property var selectedIndex: undefined

    signal setSize(string productSizeId)

    function indexOf(sizeId) {
        for (let i = 0; i < sizes.length; ++i) {
            if (sizes[i].productSizeId === sizeId)
                return i
        }
        return -1
    }

    function tapped(i) {
        const size = sizes[i]
        ProductViewModel.setShowWeight(size.isWeight === true)
        // The line exists once the fetch started at opening has answered; the size still
        // reaches the dialog's ADD before that.
        if (ProductViewModel.cartProduct !== undefined)
            ProductViewModel.updateSizeAsync(size.productSizeId)
        setSize(size.productSizeId)
        selectedIndex = selectedIndex === i ? undefined : i
    }

    implicitWidth: sizesRow.implicitWidth
    implicitHeight: sizesRow.implicitHeight

    Component.onCompleted: {
        const start = productSizeId !== undefined ? indexOf(productSizeId) : -1
        if (start >= 0) {
            selectedIndex = start
            if (ProductViewModel.cartProduct !== undefined)
                ProductViewModel.updateSizeAsync(productSizeId)
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: sizesRow.implicitWidth
        interactive: contentWidth > width
        clip: true

        Row {
            id: sizesRow

            x: Math.max(0, (row.width - implicitWidth) / 2)
            spacing: 8

            Repeater {
                model: row.sizes

                SizeButton {
                    required property var modelData
                    required property int index

                    size: modelData
                    highlighted: row.selectedIndex === index || row.sizes.length === 1
                    onTapped: row.tapped(index)
                }
            }
        }
    }
}
