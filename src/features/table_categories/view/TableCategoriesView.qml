import QtQuick
import QtQuick.Layouts
import Pellory

// The table plan, page 0 of the main screen: the phone layout below 850 px, else the three panels.
// While the store fetches the categories or a category it shows only the busy indicator; the
// layouts stay made underneath, so that the answer redraws only what changed.
Item {
    id: page

    objectName: "tableCategoriesView"

    readonly property bool mobile: StringHelper.isMobile(width)
    readonly property bool busy: TableCategoryViewModel.isServiceRequestLoading && TableCategoryViewModel.loadingTables

    Component.onCompleted: {
        if (TableCategoryViewModel.categoryList.count === 0)
            TableCategoryViewModel.getTableCategoriesAsync()
    }

    LoaderWidget {
        objectName: "tablePlanBusy"
        anchors.centerIn: parent
        visible: page.busy
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !page.busy

        TableSearchField {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            visible: page.mobile
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: page.mobile ? mobileLayout : desktopLayout
        }
    }

    Component {
        id: mobileLayout
        TableCategoriesMobileView {}
    }

    Component {
        id: desktopLayout
        TableCategoriesDesktopView {}
    }
}
