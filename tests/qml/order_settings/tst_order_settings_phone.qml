import QtQuick
import QtQuick.Controls
import Pellory

// The order dialogs on a phone, saved under the build folder's screenshots/ for review.
Item {
    id: root
    width: 400
    height: 800

    Component { id: frameFactory; AppView { width: 400; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    DialogTestCase {
        name: "OrderSettingsPhone"
        root: root
        frameComponent: frameFactory
        size: "400x800"

        function cleanup() { closeAll() }

        function test_phoneDialogsFitTheScreen() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.persons(2)
            const alert = overlayItem("personsAlert")
            // As wide as the phone allows, with room to its edges.
            verify(alert.width > 300 && alert.width < 400, "width " + alert.width)
            closeAll()
        }

        function test_screenshots() {
            shootEveryDialog()
        }

        // The persons dialog's refusal in Greek, the longest texts.
        function test_personsRefusedGreekScreenshots() {
            shootPersonsRefused(["el"])
        }
    }
}
