import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The edit-customer dialog on a wide screen against the sample back end: filled from the stored
// customer, the required fields checked, and a save that keeps what the form does not show.
Item {
    id: root
    width: 1280
    height: 800

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "EditCustomer"
        root: root
        size: "1280x800"

        function init() {
            atWork("1111", "")
            AppStoreControl.set("mode", "Receipts")
        }

        function cleanup() {
            closeAll()
            storeIdle()
        }

        function input(id) { return overlayItem("input_" + id) }

        function edit(id) {
            CustomerDialogs.edit(CustomerTestControl.customerRecord(id))
            return overlayItem("customerForm")
        }

        function test_aCompanyOpensInTheCompanyForm() {
            edit("c-2")
            compare(overlayItem("editCustomerTitle").text, "EDIT CUSTOMER (COMPANY)")
            verify(overlayItem("invoiceCheck").checked)
            compare(input("afm").text, "094014201")
            verify(input("afm").readOnly)
            compare(input("companyName").text, "Ακτή Εστίαση Α.Ε.")
            compare(input("phone").text, "2109600111")
            // No stored address: its fields are empty and not yet required.
            compare(input("addressName").text, "")
        }

        function test_anIndividualOpensWithoutTheInvoiceBox() {
            edit("c-3")
            compare(overlayItem("editCustomerTitle").text, "EDIT CUSTOMER (INDIVIDUAL)")
            verify(!shown("invoiceCard"))
            verify(!shown("vatSearchField"))
            compare(input("lastName").text, "Schmidt")
            compare(input("floor").text, "3")
            // The stored country, not the default one.
            compare(overlayItem("select_country").displayText, "Germany")
        }

        function test_missingFieldsKeepItOpen() {
            // Blue Sea Travel has no phone, which a company needs.
            edit("c-4")
            tap(overlayItem("editCustomerSave"))
            wait(100)
            verify(overlayItem("field_phone").error)
            compare(overlayItem("editCustomer").errors, ["phone"])
            compare(CustomerTestControl.count("POST", "Customer/Save"), 0)
        }

        function test_backAndCloseSaveNothing_data() {
            return [{ tag: "back", button: "editCustomerBack" }, { tag: "close", button: "editCustomerClose" }]
        }

        function test_backAndCloseSaveNothing(data) {
            edit("c-3")
            typeInto(input("phone"), "2100000000")
            tap(overlayItem(data.button))
            gone("editCustomer")
            wait(100)
            compare(CustomerTestControl.count("POST", "Customer/Save"), 0)
        }

        function test_aSaveKeepsTheStoredCountryAndCoordinates() {
            const before = CustomerTestControl.storedCustomer("c-3")
            edit("c-3")
            typeInto(input("phone"), "2101234567")
            tap(overlayItem("editCustomerSave"))
            gone("editCustomer")
            tryVerify(() => CustomerTestControl.count("POST", "Customer/Save") === 1, 5000)
            storeIdle()
            verify(OrderSettingsViewModel.shouldRefresh, "the customer panel is told to reload")
            const after = CustomerTestControl.storedCustomer("c-3")
            compare(after.Phone, "2101234567")
            compare(after.CustomerAddresses[0].Country, "Germany")
            compare(after.CustomerAddresses[0].Latitude, before.CustomerAddresses[0].Latitude)
            compare(after.CustomerAddresses[0].Longtitude, before.CustomerAddresses[0].Longtitude)
            compare(after.CustomerAddresses[0].Id, "addr-3")
        }

        function test_anEarlierRegistryAnswerHasNoEffect() {
            OrderSettingsViewModel.getDataFromAadeAsync("801234560")
            tryVerify(() => OrderSettingsViewModel.aadeInfo !== undefined, 5000)
            edit("c-2")
            compare(input("companyName").text, "Ακτή Εστίαση Α.Ε.")
            compare(input("afm").text, "094014201")
        }
    }
}
