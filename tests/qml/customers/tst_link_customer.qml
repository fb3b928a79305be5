import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The link-customer dialog on a wide screen against the sample back end: the search's typing
// pause on the test clock, the count line, the rows, linking to the open order, a receipt or the
// takeaway cart, and "+" to create in place.
Item {
    id: root
    width: 1280
    height: 800

    DialogLayer { anchors.fill: parent; z: 10 }

    CustomerTestCase {
        name: "LinkCustomer"
        root: root
        size: "1280x800"

        function init() {
            CustomerTestControl.useTestClock()
            atWork("1111", "t-4")
        }

        function cleanup() {
            closeAll()
            CustomerTestControl.useSystemClock()
            storeIdle()
        }

        function searches() { return CustomerTestControl.requestLines().filter(line => line.indexOf("Customer/GetByText") >= 0) }

        // Types `text` key by key, `pause` ms of the test clock after each key.
        function typeSlowly(text, pause) {
            const field = overlayItem("customerSearchField")
            mouseClick(field)
            for (const ch of text) {
                typeKey(field, ch)
                CustomerTestControl.advance(pause)
            }
        }

        function openLink(receiptId) {
            CustomerDialogs.link(receiptId)
            return overlayItem("linkCustomer")
        }

        function test_twoCharactersSendNothing() {
            openLink()
            typeSlowly("Sc", 100)
            CustomerTestControl.advance(2000)
            wait(100)
            compare(searches(), [])
            verify(!shown("customerCount"))
            compare(findAll(root.Overlay.overlay, "customerRow").length, 0)
        }

        function test_fastTypingSendsOneSearchAfterThePause() {
            openLink()
            typeSlowly("Schmi", 300)
            compare(searches(), [])
            // 800 ms after the last key, not before.
            CustomerTestControl.advance(499)
            wait(50)
            compare(searches(), [])
            CustomerTestControl.advance(1)
            tryVerify(() => searches().length === 1, 5000)
            compare(searches(), ["GET Customer/GetByText/Schmi"])
            storeIdle()
            // One found: the singular form.
            compare(overlayItem("customerCount").text, "Found 1 result for Schmi")
            const rows = findAll(root.Overlay.overlay, "customerRow")
            compare(rows.length, 1)
            compare(find(rows[0], "customerName").text, "Maria Schmidt")
            verify(!find(rows[0], "invoiceMark").visible)
        }

        function test_closingWithinThePauseSendsNothing() {
            openLink()
            typeSlowly("Παπ", 100)
            mouseClick(overlayItem("linkCustomerClose"))
            gone("linkCustomer")
            CustomerTestControl.advance(2000)
            wait(100)
            compare(searches(), [])
        }

        function test_backToTwoCharactersHidesTheCountAndEmptiesTheList() {
            openLink()
            typeSlowly("exa", 10)
            CustomerTestControl.advance(800)
            tryVerify(() => findAll(root.Overlay.overlay, "customerRow").length === 4, 5000)
            storeIdle()
            compare(overlayItem("customerCount").text, "Found 4 results for exa")
            // Companies with invoice data: the mark and the company name after the names.
            const marked = findAll(root.Overlay.overlay, "invoiceMark")
            compare(marked.length, 2)
            compare(marked[0].text, " INV ")
            keyClick(Qt.Key_Backspace)
            verify(!shown("customerCount"), "hidden at once")
            compare(findAll(root.Overlay.overlay, "customerRow").length, 4)
            CustomerTestControl.advance(800)
            tryVerify(() => findAll(root.Overlay.overlay, "customerRow").length === 0, 3000)
            compare(searches().length, 1)
        }

        function test_noResults() {
            openLink()
            typeSlowly("zzzq", 0)
            CustomerTestControl.advance(800)
            tryVerify(() => searches().length === 1, 5000)
            storeIdle()
            compare(overlayItem("customerCount").text, "No results found")
        }

        function test_linkingGivesTheTableOrderTheCustomer() {
            openLink()
            typeSlowly("Schmidt", 0)
            CustomerTestControl.advance(800)
            const button = overlayItem("linkCustomerButton")
            mouseClick(button)
            gone("linkCustomer")
            tryVerify(() => CustomerTestControl.count("POST", "Customer/AssignCustomerToOrder") === 1, 5000)
            compare(CustomerTestControl.bodies("POST", "Customer/AssignCustomerToOrder")[0].CustomerId, "c-3")
            storeIdle()
            compare(CustomerTestControl.tableCustomer().lastName, "Schmidt")
            compare(CustomerTestControl.count("POST", "Payment/ChangeReceiptType"), 0)
        }

        function test_linkingForAReceiptConvertsIt() {
            AppStoreControl.set("mode", "Receipts")
            openLink("rcpt-3")
            typeSlowly("Blue", 0)
            CustomerTestControl.advance(800)
            mouseClick(overlayItem("linkCustomerButton"))
            gone("linkCustomer")
            tryVerify(() => CustomerTestControl.count("POST", "Payment/ChangeReceiptType") === 1, 5000)
            compare(CustomerTestControl.bodies("POST", "Payment/ChangeReceiptType")[0],
                    { ReceiptId: "rcpt-3", CustomerId: "c-4" })
            compare(CustomerTestControl.count("POST", "Customer/AssignCustomerToOrder"), 0)
        }

        function test_linkingPutsTheCustomerOnTheTakeawayCart() {
            CustomerTestControl.fillCart()
            openLink()
            typeSlowly("Maria", 0)
            CustomerTestControl.advance(800)
            mouseClick(overlayItem("linkCustomerButton"))
            gone("linkCustomer")
            // The cart is priced again and its busy flag lowered after a pause of the store's clock.
            tryVerify(() => { CustomerTestControl.advance(100); return CustomerTestControl.cartCustomer().customerId === "c-3" }, 5000)
            compare(CustomerTestControl.cartCustomer().callName, "Schmidt Maria")
        }

        function test_plusThenBackKeepsTheSearch() {
            openLink()
            typeSlowly("exa", 0)
            CustomerTestControl.advance(800)
            tryVerify(() => findAll(root.Overlay.overlay, "customerRow").length === 4, 5000)
            mouseClick(overlayItem("linkCustomerCreate"))
            overlayItem("customerTypeChooser")
            verify(!shown("customerSearchField"))
            mouseClick(overlayItem("createCustomerBack"))
            compare(overlayItem("customerSearchField").text, "exa")
            compare(findAll(root.Overlay.overlay, "customerRow").length, 4)
        }

        function test_plusForAReceiptCreatesACompany() {
            openLink("rcpt-3")
            mouseClick(overlayItem("linkCustomerCreate"))
            tryCompare(overlayItem("createCustomerTitle"), "text", "CREATE CUSTOMER (COMPANY)")
            verify(overlayItem("vatSearchField").visible)
            // Its close button closes the whole sheet.
            mouseClick(overlayItem("createCustomerClose"))
            gone("linkCustomer")
        }
    }
}
