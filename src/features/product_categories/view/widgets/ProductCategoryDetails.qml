import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The product tiles: the search results while a search is active, else the chosen category's
// products. A tap goes through the catalogue's tap flow (added at once, weighed, or configured on
// the product screen). Choosing a category brings the grid back to its top. Pulling the grid down
// past its top asks the page to reload the catalogue.
Item {
    id: details

    property bool mobile: false

    signal pulledDown()

    readonly property var preferences: AppViewModel.preferences
    readonly property real maxTileWidth: mobile ? 150 : (preferences.itemSize > 0 ? preferences.itemSize : 150)
    readonly property real fontSize: preferences.itemFontSize > 0 ? preferences.itemFontSize : 13
    readonly property bool bold: preferences.productIsBold === true
    // The grid is one gap wider than its column, so that every cell is a tile and the gap after
    // it and the last gap falls outside.
    readonly property int columns: StringHelper.gridColumns(grid.width - StringHelper.gridSpacing, maxTileWidth)
    readonly property real tileWidth: grid.width / columns - StringHelper.gridSpacing
    readonly property alias grid: grid
    readonly property int count: products.count

    // A category choice raises the store's pulse for 50 ms; a grid built or refilled during it
    // goes back to its top 50 ms later.
    function scrollToTopIfChosen() {
        if (ProductCategoryViewModel.updateProductList)
            scrollDelay.restart()
    }

    ProductGridModel {
        id: products

        onModelReset: details.scrollToTopIfChosen()
    }

    Component.onCompleted: scrollToTopIfChosen()

    Connections {
        target: ProductCategoryViewModel

        function onUpdateProductListChanged() {
            details.scrollToTopIfChosen()
        }
    }

    Timer {
        id: scrollDelay

        interval: 50
        onTriggered: {
            if (products.count > 0 && grid.contentY !== grid.originY) {
                toTop.from = grid.contentY
                toTop.to = grid.originY
                toTop.restart()
            }
        }
    }

    NumberAnimation {
        id: toTop

        target: grid
        property: "contentY"
        duration: 40
        easing.type: Easing.OutCubic
    }

    Label {
        objectName: "noResults"
        visible: products.count === 0
        anchors.centerIn: parent
        width: parent.width - 20
        text: Lang.no_results
        font.pixelSize: 15
        font.bold: true
        color: Theme.onSurface
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    GridView {
        id: grid

        objectName: "productGrid"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5 - StringHelper.gridSpacing
        visible: products.count > 0
        clip: true
        model: products
        cellWidth: grid.width / details.columns
        cellHeight: details.tileWidth + StringHelper.gridSpacing
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -70) details.pulledDown()
        cacheBuffer: 0

        delegate: Item {
            id: cell

            required property int index
            required property string productId
            required property string name
            required property color tileColor
            required property color nameColor

            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                objectName: "productTile"
                readonly property string name: cell.name
                readonly property string productId: cell.productId

                width: details.tileWidth
                height: details.tileWidth
                radius: 5
                color: cell.tileColor.valid ? cell.tileColor : Theme.surfaceContainerHigh
                border.width: cell.tileColor.valid ? 0 : 1
                border.color: Theme.outlineVariant

                Label {
                    anchors.fill: parent
                    anchors.margins: 4
                    text: cell.name
                    color: cell.tileColor.valid ? cell.nameColor : Theme.onSurface
                    font.pixelSize: details.fontSize
                    font.bold: details.bold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // Long names shrink to fit the tile rather than lose their end.
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    elide: Text.ElideRight
                }

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: "white"
                    opacity: tap.pressed ? 0.25 : 0
                }

                MouseArea {
                    id: tap

                    objectName: "productTap"
                    anchors.fill: parent
                    onClicked: ProductTapFlow.tap(cell.productId)
                }
            }
        }
    }
}
