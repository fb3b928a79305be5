import QtQuick
import Pellory

// The shared search field wired to the table search. A reload of the plan ends any search; the
// field then empties itself too, so that what it shows and what the plan shows agree.
SearchWidget {
    id: search

    objectName: "tableSearch"
    isSearching: TableCategoryViewModel.isSearching
    onAction: text => TableCategoryViewModel.tableSearch(text)
    onSetIsSearching: searching => TableCategoryViewModel.setIsSearching(searching)

    Connections {
        target: TableCategoryViewModel

        function onIsSearchingChanged() {
            if (!TableCategoryViewModel.isSearching && search.text !== "")
                search.clear()
        }
    }
}
