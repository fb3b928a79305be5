import QtQuick
import Pellory

// Page 4 of the main screen: the catalogue beside the order. Phones show the catalogue alone,
// without a search field; wider screens the three columns.
Item {
    id: page

    objectName: "takeawayPage"

    readonly property bool mobile: StringHelper.isMobile(width)

    Loader {
        anchors.fill: parent
        sourceComponent: page.mobile ? mobileLayout : desktopLayout
    }

    Component {
        id: mobileLayout

        ProductCategoriesMobileView {}
    }

    Component {
        id: desktopLayout

        ProductCategoriesDesktopView {}
    }
}
