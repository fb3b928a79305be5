import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// A cashier's customer flow end to end against the sample back end, on the dine-in order of a
// table: a company created from its VAT number is linked to the order, the order carries it, and
// an edit of its phone from the order's customer reaches the back end.
Item {
    id: root
    width: 1280
    height: 800

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "CustomerFlow"
        root: root
        size: "1280x800"

        function cleanup() {
            closeAll()
            storeIdle()
        }

        function input(id) { return overlayItem("input_" + id) }

        function test_createFromTheRegistryLinkAndEdit() {
            atWork("1111", "t-4")
            compare(CustomerTestControl.tableCustomer(), undefined)

            CustomerDialogs.create()
            mouseClick(overlayItem("chooseCompany"))
            typeInto(overlayItem("vatSearchField"), "801234560")
            mouseClick(overlayItem("vatSearchGo"))
            storeIdle()
            compare(input("companyName").text, "Olympic Foods")
            compare(input("city").text, "Αθήνα")
            typeInto(input("firstName"), "Stavros")
            typeInto(input("phone"), "2108231111")
            tap(overlayItem("createCustomerSave"))
            gone("createCustomer")
            storeIdle()

            // The order of the table carries the new company.
            const linked = CustomerTestControl.tableCustomer()
            verify(linked !== undefined)
            compare(linked.isCompany, true)
            compare(linked.customerInvoiceInfo.afm, "801234560")
            compare(linked.customerInvoiceInfo.companyName, "Olympic Foods")
            compare(linked.phone, "2108231111")
            compare(linked.customerAddresses[0].addressName, "Πατησίων ")
            compare(linked.customerAddresses[0].streetNo, "110")

            // Its EDIT, from the order's customer.
            CustomerDialogs.edit(linked)
            compare(input("phone").text, "2108231111")
            typeInto(input("phone"), "2108232222")
            tap(overlayItem("editCustomerSave"))
            gone("editCustomer")
            tryVerify(() => CustomerTestControl.count("POST", "Customer/Save") === 2, 5000)
            storeIdle()
            const edited = CustomerTestControl.tableCustomer()
            compare(edited.id, linked.id)
            compare(edited.phone, "2108232222")
            compare(edited.customerInvoiceInfo.doy, "ΙΓ' Αθηνών")
            compare(CustomerTestControl.storedCustomer(linked.id).Phone, "2108232222")
        }
    }
}
