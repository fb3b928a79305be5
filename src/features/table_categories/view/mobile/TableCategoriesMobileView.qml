import QtQuick
import Pellory

// The table plan below 850 px: the category grid until a category's tables are held or a search
// is on, then the table grid (the search results while searching). The app bar's back action
// clears the category and so returns to the category grid.
Item {
    id: view

    readonly property bool busy: TableCategoryViewModel.isServiceRequestLoading || AppViewModel.isLoading
    readonly property bool showsCategories: !TableCategoryViewModel.hasCategoryTables && !TableCategoryViewModel.isSearching

    LoaderWidget {
        anchors.centerIn: parent
        visible: view.busy
    }

    TableCategoryIndex {
        objectName: "mobileCategoryIndex"
        anchors.fill: parent
        anchors.margins: 5
        mobile: true
        visible: !view.busy && view.showsCategories
    }

    TableCategoryDetails {
        objectName: "mobileTableDetails"
        anchors.fill: parent
        anchors.margins: 5
        mobile: true
        visible: !view.busy && !view.showsCategories
    }
}
