import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The customer sheets on a phone, where a form is scrolled with the finger: what was typed is
// never lost to a drag or a tap beside the sheet.
Item {
    id: root
    width: 400
    height: 800

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "CustomerSheetsPhone"
        root: root
        size: "400x800"

        function init() {
            atWork("1111", "")
            AppStoreControl.set("mode", "Receipts")
        }

        function cleanup() {
            closeAll()
            storeIdle()
        }

        // A finger that scrolls the form: pressed on a field, pulled down and let go.
        function scrollDownOver(item) {
            mouseDrag(item, item.width / 2, 10, 0, 320, Qt.LeftButton, Qt.NoModifier, 10)
            wait(300)
        }

        function test_typedValuesSurviveADragAndATapBeside_data() {
            return [
                { tag: "create", open: () => CustomerDialogs.create(), sheet: "createCustomer" },
                { tag: "link, then +", open: () => { CustomerDialogs.link(); mouseClick(overlayItem("linkCustomerCreate")) }, sheet: "createCustomer" },
            ]
        }

        function test_typedValuesSurviveADragAndATapBeside(data) {
            data.open()
            mouseClick(overlayItem("chooseIndividual"))
            const lastName = overlayItem("input_lastName")
            typeInto(lastName, "Papas")
            scrollDownOver(overlayItem("input_firstName"))
            verify(shown(data.sheet), "a scroll does not close the sheet")
            mouseClick(root, 200, 4)
            wait(300)
            verify(shown(data.sheet), "a tap beside it does not either")
            compare(overlayItem("input_lastName").text, "Papas")
            mouseClick(overlayItem("createCustomerClose"))
            gone(data.sheet)
        }

        // Nothing typed yet: a tap beside the sheet closes it, as before.
        function test_anUntouchedSheetClosesOnATapBeside() {
            CustomerDialogs.create()
            overlayItem("customerTypeChooser")
            mouseClick(root, 200, 4)
            gone("createCustomer")
        }
    }
}
