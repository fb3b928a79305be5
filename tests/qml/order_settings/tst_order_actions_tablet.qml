import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The order actions on a portrait tablet against the sample back end: the receipt-language
// dialog and its list of languages, for review.
Item {
    id: root
    width: 800
    height: 1280

    Component { id: frameFactory; AppView { width: 800; height: 1280 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    ActionsTestCase {
        name: "OrderActionsTablet"
        root: root
        frameComponent: frameFactory
        size: "800x1280"

        function cleanup() {
            closeAll()
            tryVerify(() => !OrderSettingsViewModel.isServiceRequestLoading && !OrderSettingsViewModel.isLoading, 5000)
            AppStoreControl.set("isDark", false)
            OrderSettingsTestControl.loadLanguage("en")
        }

        function test_receiptLanguageScreenshots() {
            shootReceiptLanguageList()
        }
    }
}
