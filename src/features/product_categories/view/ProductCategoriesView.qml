import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The catalogue page (page 1 of the main screen): the phone layout below 850 logical pixels,
// the three columns elsewhere. While no category is loaded it shows only the busy indicator.
// Pulling it down reloads the catalogue.
Item {
    id: page

    objectName: "productCategoriesView"

    readonly property bool mobile: StringHelper.isMobile(width)
    readonly property bool ready: categories.count > 0 && !ProductCategoryViewModel.isLoadingCatalogue
    property bool refreshing: false

    function refresh() {
        if (refreshing)
            return
        refreshing = true
        ProductCategoryViewModel.refreshCatalogueAsync().then(() => page.refreshing = false)
    }

    CategoryGridModel { id: categories }

    // The page before any category arrived: the busy indicator, pullable.
    Flickable {
        id: waiting

        objectName: "catalogueLoading"
        anchors.fill: parent
        visible: !page.ready
        contentHeight: height
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -70) page.refresh()

        LoaderWidget {
            anchors.centerIn: parent
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: page.ready
        spacing: 0

        // A product being added: a thin bar; the same height stays empty otherwise.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 4

            ProgressBar {
                objectName: "addingProgress"
                anchors.fill: parent
                visible: OrderViewModel.isLoading && OrderViewModel.isAddingProduct
                indeterminate: true
            }
        }

        SearchWidget {
            objectName: "catalogueSearch"
            visible: page.mobile
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 5
            isSearching: ProductCategoryViewModel.isSearching
            onAction: text => ProductCategoryViewModel.productSearch(text)
            onSetIsSearching: searching => ProductCategoryViewModel.setIsSearching(searching)
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: page.mobile ? mobileLayout : desktopLayout
        }
    }

    // The pull-down refresh running.
    BusyIndicator {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8
        running: page.refreshing && page.ready
        visible: running
    }

    Component {
        id: mobileLayout

        ProductCategoriesMobileView {
            onPulledDown: page.refresh()
        }
    }

    Component {
        id: desktopLayout

        ProductCategoriesDesktopView {
            onPulledDown: page.refresh()
        }
    }
}
