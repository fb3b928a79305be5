import QtQuick
import QtQuick.Controls
import Pellory

// The grid of tables: square cards at most `itemSize` wide (150 on a phone), one per table in
// list order; the busy indicator while the store loads, "No results found" for no tables. A tap
// opens the table: the catalogue page, with the table's category and the table chosen.
Item {
    id: details

    property TableListModel tables: TableCategoryViewModel.shownTables
    property bool mobile: false
    readonly property bool busy: TableCategoryViewModel.isServiceRequestLoading || TableCategoryViewModel.loadingTables
    readonly property alias grid: grid

    readonly property real maxExtent: mobile ? 150 : (AppViewModel.preferences.itemSize ?? 150)
    readonly property real fontSize: mobile ? 12 : (AppViewModel.preferences.itemFontSize ?? 13)

    // The session opens the table: the table, its category, then its page.
    function open(tableId, categoryId) {
        DineInSession.openTable(tableId, categoryId)
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: details.busy
    }

    Label {
        objectName: "noResults"
        anchors.centerIn: parent
        visible: !details.busy && details.tables.count === 0
        text: Lang.no_results
        color: Theme.onSurface
        font.pixelSize: 14
    }

    GridView {
        id: grid

        objectName: "tableGrid"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        // The spacing after the last column falls outside.
        width: parent.width + StringHelper.gridSpacing
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        visible: !details.busy && count > 0
        model: details.tables
        // Cards go back to a pool when the shown tables change and are refilled from the next
        // list, rather than made anew for every category tap or search.
        reuseItems: true
        cellWidth: (details.width + StringHelper.gridSpacing) / StringHelper.gridColumns(details.width, details.maxExtent)
        cellHeight: cellWidth

        readonly property real cardSize: cellWidth - StringHelper.gridSpacing

        delegate: TableCard {
            rows: details.tables
            width: grid.cardSize
            height: grid.cardSize
            fontSize: details.fontSize
            onTapped: details.open(tableId, categoryId)
        }
    }

    PullToRefresh {
        flickable: grid
        refresh: () => TableCategoryViewModel.getTableCategoriesAsync()
    }
}
