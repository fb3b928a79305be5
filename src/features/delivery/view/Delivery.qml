import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Page 5 of the main screen: the catalogue with its search, offered in delivery mode. It loads
// nothing when it opens (it shows the catalogue loaded before); pulling it down reloads it. A
// quick add here goes to the takeaway cart, as everywhere outside the dine-in flow.
Item {
    id: page

    objectName: "deliveryPage"

    readonly property bool mobile: StringHelper.isMobile(width)
    readonly property bool ready: categories.count > 0
    property bool refreshing: false

    function refresh() {
        if (refreshing)
            return
        refreshing = true
        ProductCategoryViewModel.refreshCatalogueAsync().then(() => page.refreshing = false)
    }

    CategoryGridModel { id: categories }

    // Before any category arrived: the busy indicator, pullable.
    Flickable {
        objectName: "deliveryLoading"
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
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        visible: page.ready
        spacing: 0

        SearchWidget {
            objectName: "deliverySearch"
            visible: page.mobile
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 5
            isSearching: ProductCategoryViewModel.isSearching
            onAction: text => ProductCategoryViewModel.productSearch(text)
            onSetIsSearching: searching => ProductCategoryViewModel.setIsSearching(searching)
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.ready
            sourceComponent: page.mobile ? mobileLayout : desktopLayout
        }
    }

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
