import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The customer dialogs at 1280x800 over a table's order, saved under the build folder's
// screenshots/ for review.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: frameFactory; AppView { width: 1280; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "CustomerScreenshots_wide"
        root: root
        frameComponent: frameFactory
        size: "1280x800"

        function cleanup() { closeAll() }

        function test_screenshots() {
            shootEveryDialog()
        }
    }
}
