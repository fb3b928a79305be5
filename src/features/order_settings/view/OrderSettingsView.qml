import QtQuick
import Pellory

// Page 3 of the main screen: the order actions as a page rather than a sheet.
Item {
    id: page

    // What the main screen passes ("main"); nothing reads it.
    property string type: "main"

    objectName: "orderSettingsView"

    OrderSettingsMobileView {
        anchors.fill: parent
        shownAsSheet: false
    }
}
