import QtQuick
import QtQuick.Controls
import Pellory

// The grid of table categories: square tiles at most `categorySize` wide (150 on a phone), in the
// order the back end sent them, each with its name and "Available <free>/<all>". The chosen
// category's tile is inset. A tap chooses the category.
Item {
    id: index

    // A TableCategoryListModel.
    property var tableCategories: TableCategoryViewModel.categoryList
    property bool mobile: false
    readonly property alias grid: grid

    readonly property real maxExtent: mobile ? 150 : (AppViewModel.preferences.categorySize ?? 250)
    readonly property real fontSize: mobile ? 12 : (AppViewModel.preferences.categoryFontSize ?? 13)

    Label {
        id: header

        objectName: "tableCategoriesHeader"
        visible: !index.mobile
        height: visible ? 40 : 0
        anchors.left: parent.left
        anchors.leftMargin: 8
        verticalAlignment: Text.AlignVCenter
        text: Lang.table_categories
        color: Theme.onSurface
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }

    GridView {
        id: grid

        objectName: "categoryGrid"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        // The spacing after the last column falls outside.
        width: parent.width + StringHelper.gridSpacing
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        visible: count > 0
        model: index.tableCategories
        cellWidth: (index.width + StringHelper.gridSpacing) / StringHelper.gridColumns(index.width, index.maxExtent)
        cellHeight: cellWidth

        delegate: TableCategoryTile {
            width: grid.cellWidth - StringHelper.gridSpacing
            height: grid.cellHeight - StringHelper.gridSpacing
            fontSize: index.fontSize
            selected: categoryId === TableCategoryViewModel.selectedTableCategory
            onTapped: TableCategoryViewModel.setSelectedTableCategoryAsync(categoryId)
        }
    }

    PullToRefresh {
        flickable: grid
        refresh: () => TableCategoryViewModel.getTableCategoriesAsync()
    }
}
