import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The category tiles of the catalogue, in catalogue order. A tap shows the category's products
// and makes its colour the fall-back colour of the product tiles. Off phones a header names the
// grid. Pulling the grid down past its top asks the page to reload the catalogue.
Item {
    id: categoryIndex

    property bool mobile: false

    signal pulledDown()

    readonly property var preferences: AppViewModel.preferences
    readonly property real maxTileWidth: mobile ? 150 : (preferences.categorySize > 0 ? preferences.categorySize : 150)
    readonly property real fontSize: mobile ? 12 : (preferences.categoryFontSize > 0 ? preferences.categoryFontSize : 13)
    readonly property bool bold: preferences.categoryIsBold === true
    // The grid is one gap wider than its column, so that every cell is a tile and the gap after
    // it and the last gap falls outside.
    readonly property int columns: Math.max(1, Math.ceil(grid.width / (maxTileWidth + 5) - 1e-9))
    readonly property real tileWidth: grid.width / columns - 5

    CategoryGridModel { id: categories }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "categoriesHeader"
            visible: !categoryIndex.mobile
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            text: Lang.product_categories
            font.pixelSize: 14
            font.bold: true
            color: Theme.onSurface
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        GridView {
            id: grid

            objectName: "categoryGrid"
            visible: categories.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 5
            Layout.rightMargin: 0
            clip: true
            model: categories
            // 5 apart in both directions; the cells carry the gap, the tiles stay 10 to 7.
            cellWidth: grid.width / categoryIndex.columns
            cellHeight: categoryIndex.tileWidth / 1.4285714285714286 + 5
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (verticalOvershoot < -70) categoryIndex.pulledDown()

            delegate: Item {
                id: cell

                required property int index
                required property string categoryId
                required property string name
                required property color tileColor
                required property color nameColor
                required property bool selected

                width: grid.cellWidth
                height: grid.cellHeight

                Item {
                    id: tile

                    objectName: "categoryTile"
                    readonly property string name: cell.name
                    readonly property string categoryId: cell.categoryId
                    readonly property bool raised: cell.selected

                    width: categoryIndex.tileWidth
                    height: width / 1.4285714285714286

                    // The raised tile sits a little further in, over a deeper shadow.
                    property real inset: raised ? 4 : 2
                    Behavior on inset { NumberAnimation { duration: 400 } }

                    Rectangle {
                        anchors.fill: card
                        anchors.topMargin: tile.raised ? 3 : 1
                        anchors.bottomMargin: tile.raised ? -4 : -1
                        anchors.leftMargin: tile.raised ? 1 : 0
                        anchors.rightMargin: tile.raised ? -2 : 0
                        radius: card.radius
                        color: Qt.rgba(0, 0, 0, tile.raised ? 0.35 : 0.18)
                        Behavior on anchors.bottomMargin { NumberAnimation { duration: 400 } }
                    }

                    Rectangle {
                        id: card

                        anchors.fill: parent
                        anchors.margins: tile.inset
                        radius: 4
                        color: cell.tileColor.valid ? cell.tileColor : Theme.surfaceContainerHigh
                        border.width: tile.raised ? 2 : cell.tileColor.valid ? 0 : 1
                        border.color: cell.tileColor.valid ? Qt.rgba(1, 1, 1, 0.7) : Theme.outlineVariant

                        Label {
                            anchors.fill: parent
                            anchors.margins: 4
                            text: cell.name
                            color: cell.tileColor.valid ? cell.nameColor : Theme.onSurface
                            font.pixelSize: categoryIndex.fontSize
                            font.bold: categoryIndex.bold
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

                            objectName: "categoryTap"
                            anchors.fill: parent
                            onClicked: categories.choose(cell.index)
                        }
                    }
                }
            }
        }

        Item {
            visible: categories.count === 0
            Layout.fillHeight: true
        }
    }
}
