import QtQuick
import Pellory

// The receipts page, page 6 of the main screen: the three columns from 850 px on, a fixed
// placeholder below. Made afresh on every visit (the main screen loads it when shown).
Item {
    id: page

    objectName: "receiptsPage"

    readonly property bool mobile: StringHelper.isMobile(width)

    Loader {
        anchors.fill: parent
        sourceComponent: page.mobile ? mobileView : desktopView
    }

    Component {
        id: mobileView
        ReceiptsMobileView {}
    }

    Component {
        id: desktopView
        ReceiptsDesktopView {}
    }
}
