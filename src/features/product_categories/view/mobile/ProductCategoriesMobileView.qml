import QtQuick
import Pellory

// The phone catalogue, one grid at a time: the categories while none is chosen and no search is
// active, else the products (the search results while searching). The way back to the categories
// is choosing the catalogue page again, which reloads it.
Item {
    id: view

    objectName: "productCategoriesMobileView"

    readonly property bool showProducts: ProductCategoryViewModel.selectedProductCategory !== undefined
                                         || ProductCategoryViewModel.isSearching

    signal pulledDown()

    LoaderWidget {
        anchors.centerIn: parent
        visible: ProductCategoryViewModel.isLoadingCatalogue
    }

    Loader {
        anchors.fill: parent
        anchors.topMargin: 5
        visible: !ProductCategoryViewModel.isLoadingCatalogue
        sourceComponent: view.showProducts ? productsGrid : categoriesGrid
    }

    Component {
        id: categoriesGrid

        ProductCategoryIndex {
            mobile: true
            onPulledDown: view.pulledDown()
        }
    }

    Component {
        id: productsGrid

        ProductCategoryDetails {
            mobile: true
            onPulledDown: view.pulledDown()
        }
    }
}
