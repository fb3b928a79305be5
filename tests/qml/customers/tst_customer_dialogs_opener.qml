import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The one opener of the customer dialogs, as the order screens and the receipts screen call it.
Item {
    id: root
    width: 1280
    height: 800

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "CustomerDialogsOpener"
        root: root
        size: "1280x800"

        function cleanup() { closeAll() }

        function test_eachDialogOpensInTheSheet_data() {
            return [
                { tag: "create", open: () => CustomerDialogs.create(), dialog: "createCustomer" },
                { tag: "create for a receipt", open: () => CustomerDialogs.create("r-1"), dialog: "createCustomer" },
                { tag: "link", open: () => CustomerDialogs.link(), dialog: "linkCustomer" },
                { tag: "link for a receipt", open: () => CustomerDialogs.link("r-1"), dialog: "linkCustomer" },
            ]
        }

        function test_eachDialogOpensInTheSheet(data) {
            let closed = false
            data.open().then(() => closed = true)
            const dialog = overlayItem(data.dialog)
            compare(dialog.receiptId, data.tag.indexOf("receipt") >= 0 ? "r-1" : undefined)
            mouseClick(overlayItem(data.dialog + "Close"))
            gone(data.dialog)
            tryVerify(() => closed, 3000, "the opener's task completes on close")
        }

        function test_anEmptyReceiptIdIsNone() {
            CustomerDialogs.link("")
            compare(overlayItem("linkCustomer").receiptId, undefined)
        }

        function test_editTakesTheCustomersType() {
            atWork("1111", "")
            const company = CustomerTestControl.customerRecord("c-2")
            verify(company !== undefined)
            CustomerDialogs.edit(company)
            compare(overlayItem("editCustomer").customerType, "company")
            closeAll()
            CustomerDialogs.edit(CustomerTestControl.customerRecord("c-1"))
            compare(overlayItem("editCustomer").customerType, "individual")
        }

        function test_editWithoutACustomerOpensNothing() {
            let done = false
            CustomerDialogs.edit({ firstName: "x" }).then(() => done = true)
            tryVerify(() => done)
            verify(!anyOpen())
        }
    }
}
