import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The customer dialogs at 400x800 over a table's order, saved under the build folder's
// screenshots/ for review.
Item {
    id: root
    width: 400
    height: 800

    Component { id: frameFactory; AppView { width: 400; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "CustomerScreenshots_phone"
        root: root
        frameComponent: frameFactory
        size: "400x800"

        function cleanup() { closeAll() }

        function test_screenshots() {
            shootEveryDialog()
        }
    }
}
