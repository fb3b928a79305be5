import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The create-customer dialog and its form as a cashier meets them on a wide screen, against the
// sample back end: the chooser, the registry lookup, the required fields, the save and its refusal.
Item {
    id: root
    width: 1280
    height: 800

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "CreateCustomer"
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

        function chooseCompany() {
            CustomerDialogs.create()
            mouseClick(overlayItem("chooseCompany"))
            return overlayItem("customerForm")
        }

        function lookUp(vat) {
            typeInto(overlayItem("vatSearchField"), vat)
            mouseClick(overlayItem("vatSearchGo"))
            storeIdle()
            return overlayItem("customerForm")
        }

        function test_anUndecidedDialogOffersTheTwoTypes() {
            CustomerDialogs.create()
            overlayItem("customerTypeChooser")
            compare(overlayItem("createCustomerTitle").text, "CREATE CUSTOMER ")
            verify(overlayItem("chooseIndividual").visible && overlayItem("chooseCompany").visible)
            verify(!shown("createCustomerBack"))
            verify(!shown("vatSearchField"))
            // SAVE on the chooser checks an empty individual: nothing is sent.
            mouseClick(overlayItem("createCustomerSave"))
            wait(200)
            compare(CustomerTestControl.count("POST", "Customer/Save"), 0)
            verify(shown("customerTypeChooser"))
        }

        function test_aReceiptFixesTheCompanyType() {
            CustomerDialogs.create("r-1")
            tryCompare(overlayItem("createCustomerTitle"), "text", "CREATE CUSTOMER (COMPANY)")
            verify(overlayItem("vatSearchField").visible)
            verify(!shown("customerTypeChooser"))
        }

        function test_theArrowTurnsPrimaryAtNineDigits() {
            chooseCompany()
            const go = overlayItem("vatSearchGo")
            typeInto(overlayItem("vatSearchField"), "09401420")
            compare(go.arrowColor, Qt.color("grey"))
            keyClick("1")
            compare(go.arrowColor, Theme.primary)
        }

        function test_aLookupFillsTheCompanyFields() {
            chooseCompany()
            // Typed before the lookup: the answer replaces it.
            typeInto(input("companyName"), "Κάτι άλλο")
            lookUp("094014201")
            compare(CustomerTestControl.count("GET", "Aade/GetAadeInfo/094014201"), 1)
            const expected = { companyName: "Ακτή Εστίαση Α.Ε.", afm: "094014201", doy: "ΦΑΕ Αθηνών", profession: "Υπηρεσίες εστίασης",
                               addressName: "Λεωφ. Ποσειδώνος ", streetNo: "12", zipCode: "16674", city: "Γλυφάδα" }
            for (const id in expected)
                compare(input(id).text, expected[id], id)
            compare(overlayItem("select_country").displayText, "Greece")
            // A second lookup replaces the registry values again.
            lookUp("047993402")
            compare(input("companyName").text, "ΘΑΛΑΣΣΙΝΗ ΑΥΡΑ Ο.Ε.")
            compare(input("addressName").text, "Κανάρη ")
            compare(input("streetNo").text, "8")
        }

        function test_theVatNumberCannotBeTyped() {
            chooseCompany()
            const afm = input("afm")
            verify(afm.readOnly)
            mouseClick(afm)
            keyClick("1")
            compare(afm.text, "")
        }

        function test_lookupTextStaysDataInThePath() {
            chooseCompany()
            lookUp("0940/../1?x")
            compare(CustomerTestControl.requestLines().filter(l => l.indexOf("Aade/") >= 0), ["GET Aade/GetAadeInfo/0940%2F..%2F1%3Fx"])
            // Unknown: the form comes back as it was, with no notice.
            compare(input("companyName").text, "")
            compare(AppViewModel.snackMessage, undefined)
        }

        function test_aChangeAfterTheLookupSurvivesTheInvoiceBox() {
            chooseCompany()
            lookUp("801234560")
            typeInto(input("companyName"), "Olympic Foods Αθήνας")
            tap(overlayItem("invoiceCheck"))
            compare(overlayItem("createCustomer").hasInvoice, false)
            compare(input("companyName").text, "Olympic Foods Αθήνας")
            compare(overlayItem("createCustomer").formValues.companyName, "Olympic Foods Αθήνας")
            compare(overlayItem("createCustomer").formValues.hasInvoice, "false")
        }

        function test_choosingATileForgetsAnEarlierAnswer() {
            chooseCompany()
            lookUp("094014201")
            closeAll()
            verify(OrderSettingsViewModel.aadeInfo !== undefined)
            chooseCompany()
            compare(OrderSettingsViewModel.aadeInfo, undefined)
            compare(input("companyName").text, "")
        }

        function test_missingFieldsAreOutlinedInRed() {
            CustomerDialogs.create()
            mouseClick(overlayItem("chooseIndividual"))
            overlayItem("customerForm")
            verify(!shown("invoiceCard"))
            typeInto(input("floor"), "2")
            mouseClick(overlayItem("createCustomerSave"))
            wait(100)
            const dialog = overlayItem("createCustomer")
            compare(dialog.errors, ["lastName", "mobile", "addressName", "zipCode", "city"])
            for (const id of dialog.errors)
                verify(overlayItem("field_" + id).error, id)
            verify(!overlayItem("field_firstName").error)
            compare(CustomerTestControl.count("POST", "Customer/Save"), 0)
        }

        function test_anIndividualIsSavedWithoutInvoice() {
            CustomerDialogs.create()
            mouseClick(overlayItem("chooseIndividual"))
            overlayItem("customerForm")
            typeInto(input("lastName"), "Λάμπρου")
            typeInto(input("firstName"), "Ελένη")
            typeInto(input("mobile"), "6944111222")
            mouseClick(overlayItem("createCustomerSave"))
            gone("createCustomer")
            const saved = CustomerTestControl.bodies("POST", "Customer/Save")
            compare(saved.length, 1)
            compare(saved[0].HasInvoice, false)
            compare(saved[0].LastName, "Λάμπρου")
            compare(saved[0].Mobile, "6944111222")
            compare(saved[0].IsCompany, false)
        }

        function test_aRefusedSaveKeepsEverythingWithTheBanner() {
            chooseCompany()
            lookUp("094014201")
            typeInto(input("firstName"), "Άννα")
            // The seed already holds this company's VAT number.
            typeInto(input("phone"), "2109600111")
            mouseClick(overlayItem("createCustomerSave"))
            const banner = overlayItem("userExistsBanner")
            compare(banner.text, "User already exists")
            compare(CustomerTestControl.count("POST", "Customer/Save"), 1)
            compare(input("firstName").text, "Άννα")
            compare(input("companyName").text, "Ακτή Εστίαση Α.Ε.")
            mouseClick(banner)
            verify(!shown("userExistsBanner"))
            compare(input("phone").text, "2109600111")
            compare(overlayItem("createCustomer").formValues.firstName, "Άννα")
        }

        function test_aSaveForAReceiptConvertsIt() {
            CustomerDialogs.create("rcpt-7")
            overlayItem("customerForm")
            lookUp("801234560")
            typeInto(input("firstName"), "Πέτρος")
            typeInto(input("phone"), "2105551234")
            mouseClick(overlayItem("createCustomerSave"))
            gone("createCustomer")
            tryVerify(() => CustomerTestControl.count("POST", "Payment/ChangeReceiptType") === 1, 5000)
            const saved = CustomerTestControl.bodies("POST", "Customer/Save")[0]
            compare(saved.CustomerInvoiceInfo.AFM, "801234560")
            compare(saved.HasInvoice, true)
            compare(CustomerTestControl.bodies("POST", "Payment/ChangeReceiptType")[0].ReceiptId, "rcpt-7")
        }
    }
}
