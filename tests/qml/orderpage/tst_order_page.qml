import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryOrderPageTest
import PelloryTestSupport

// The dine-in order page as a waiter meets it, against the sample back end: T3 is held for five
// with comments, a temporary name and the customer Παπαδόπουλος Γιώργος; T1 has sent lines with
// courses and tags; T6 is free.
Item {
    id: root
    width: 1280
    height: 800
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    Component {
        id: frameComponent
        AppView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    OrderPageCase {
        id: page

        name: "OrderPage"
        host: root
        frameComponent: frameComponent

        function init() {
            verify(OrderPageTestControl.reset())
        }

        function cleanup() {
            cleanupFrame()
        }

        function comboChoose(combo, text) {
            mouseClick(combo)
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                if (item && item.text === text) {
                    mouseClick(item)
                    tryVerify(() => !combo.popup.visible)
                    return
                }
            }
            fail("no choice " + text)
        }

        // Leaves the page for the catalogue and comes back: the page is made anew.
        function reopenPage() {
            AppViewModel.setSelectedIndexAsync(1)
            tryCompare(AppViewModel, "selectedIndex", 1)
            settle()
            AppViewModel.setSelectedIndexAsync(2)
            tryCompare(AppViewModel, "selectedIndex", 2)
            settle()
        }

        function test_headerTilesShowPersonsCommentsAndCustomer() {
            verify(OrderPageTestControl.openTable("t-3"))
            open(400, 800)
            const persons = one("personsTile")
            compare(persons.caption, "5 ")
            compare(Qt.colorEqual(persons.color, Theme.tertiary), true)
            verify(Qt.colorEqual(one("commentsTile").color, Theme.tertiary))
            const customer = one("customerTile")
            verify(Qt.colorEqual(customer.color, Theme.tertiary))
            compare(customer.glyph, "person")
            compare(customer.caption, "Π. Γ.")

            mouseClick(persons)
            tryVerify(() => one("personsAlert") !== null)
        }

        function test_aTableWithoutAnOrderShowsGreyTilesThatOpenNothing() {
            verify(OrderPageTestControl.openTable("t-6"))
            open(1280, 800)
            for (const name of ["personsTile", "commentsTile", "customerTile"]) {
                const tile = one(name)
                verify(!Qt.colorEqual(tile.color, Theme.tertiary), name)
                mouseClick(tile)
            }
            wait(50)
            compare(DialogHost.openCount, 0)
            compare(one("orderFooter"), null)
        }

        // "by plate order" sorts by course with its headings and is kept for the page made next;
        // "SORTING" shows the newest first without headings, and comes back as "by time".
        function test_theSortChoiceGroupsAndIsKept() {
            verify(OrderPageTestControl.openTable("t-1"))
            open(400, 800)
            const combo = one("sortChoice")
            compare(combo.displayText, "SORTING")
            compare(texts("groupTitle"), [])
            // The table's tags are longer than one character: "by tag" is offered.
            verify(combo.model.map(c => c.text).indexOf("by tag") >= 0, JSON.stringify(combo.model))

            comboChoose(combo, "by plate order")
            compare(OrderViewModel.groupType, "plate")
            tryVerify(() => texts("groupTitle").length > 0)
            for (const heading of texts("groupTitle"))
                compare(heading, heading.toUpperCase())
            verify(texts("groupTitle").indexOf("FIRST") >= 0)

            reopenPage()
            compare(one("sortChoice").displayText, "by plate order")
            tryVerify(() => texts("groupTitle").indexOf("FIRST") >= 0, 3000, JSON.stringify(texts("groupTitle")))

            comboChoose(one("sortChoice"), "SORTING")
            compare(OrderViewModel.groupType, "time")
            tryVerify(() => texts("groupTitle").length === 0)
            reopenPage()
            compare(one("sortChoice").displayText, "by time")
            compare(texts("groupTitle"), [])
        }

        function test_courseHeadingsInGreekHaveNoAccents() {
            OrderPageTestControl.loadLanguage("el")
            verify(OrderPageTestControl.openTable("t-1"))
            open(1280, 800)
            comboChoose(one("sortChoice"), Lang.sorting_plate)
            tryVerify(() => texts("groupTitle").indexOf("ΠΡΩΤΑ") >= 0)
        }

        function test_theFooterHidesWhileACardPaymentIsPending() {
            verify(OrderPageTestControl.openTable("t-1"))
            open(1280, 800)
            verify(one("orderFooter") !== null)
            OrderPageTestControl.setCardPayment("pending")
            tryVerify(() => one("orderFooter") === null)
            OrderPageTestControl.setCardPayment("success")
            tryVerify(() => one("orderFooter") !== null)
        }

        function test_paymentClearsChosenUnitsAndOpensThePaymentScreen_data() {
            return [{ tag: "phone", w: 400, h: 800 }, { tag: "wide", w: 1280, h: 800 }]
        }

        function test_paymentClearsChosenUnitsAndOpensThePaymentScreen(data) {
            verify(OrderPageTestControl.openTable("t-1"))
            OrderPageTestControl.chooseUnits(["line-1"])
            open(data.w, data.h)
            compare(one("placeItemsButton"), null)
            mouseClick(one("paymentButton"))
            compare(OrderViewModel.partialPaymentProducts.length, 0)
            tryVerify(() => PaymentScreen.isOpen)
            if (data.w < 850)
                verify(OrderPageTestControl.routes().indexOf("/payment") >= 0)
            else
                compare(DialogHost.openCount, 1)
            PaymentScreen.close()
            tryVerify(() => !PaymentScreen.isOpen)
        }

        // Found at 400x800: a notice lay over PLACE ITEMS, then PAYMENT, for its four seconds and
        // took their taps. The notice stands above the page's main action, which takes the tap.
        function test_aNoticeLeavesTheMainActionTappable_data() {
            return [{ tag: "phone", w: 400, h: 800 }, { tag: "wide", w: 1280, h: 800 }]
        }

        function test_aNoticeLeavesTheMainActionTappable(data) {
            verify(OrderPageTestControl.openTable("t-1"))
            open(data.w, data.h)
            OrderViewModel.quickAddToCartAsync("p-water")
            settle()
            const bar = frame.snackBars.bar
            AppViewModel.setSnackMessage({ message: Lang.delete_sent_needs_supervisor, type: "error", duration: 60000 })
            tryVerify(() => bar.visible && bar.height > 0)
            verify(OrderPageTestControl.clearRequests())
            mouseClick(one("placeItemsButton"))
            tryVerify(() => OrderPageTestControl.requestCount("DineIn/Order") === 1, 5000)
            settle()
            tryVerify(() => one("paymentButton") !== null)
            verify(bar.visible)
            mouseClick(one("paymentButton"))
            tryVerify(() => PaymentScreen.isOpen)
            PaymentScreen.close()
            tryVerify(() => !PaymentScreen.isOpen)
        }

        // A second press while the order is on its way sends nothing.
        function test_placeItemsTwiceSendsOnce() {
            verify(OrderPageTestControl.openTable("t-1"))
            open(1280, 800)
            OrderViewModel.quickAddToCartAsync("p-water")
            settle()
            const place = one("placeItemsButton")
            verify(place !== null)
            compare(one("paymentButton"), null)
            verify(OrderPageTestControl.force("DineIn/Order", { DelayMs: 600, Times: 1 }))
            verify(OrderPageTestControl.clearRequests())
            // The second tap lands where the button was, on whatever shows there meanwhile.
            const spot = place.mapToItem(frame, place.width / 2, place.height / 2)
            mouseClick(frame, spot.x, spot.y)
            mouseClick(frame, spot.x, spot.y)
            settle()
            compare(OrderPageTestControl.requestCount("DineIn/Order"), 1)
            // Placed: the new line shows as sent.
            tryVerify(() => one("placeItemsButton") === null && one("paymentButton") !== null)
        }

        // The back end does not grant the copy of a sent line at once: the permission's title and
        // the PIN panel stand in place of the sort header, the lines and the actions bar.
        function test_aRefusedCopyAsksForAPin() {
            verify(OrderPageTestControl.reset("2222"))
            verify(OrderPageTestControl.openTable("t-1"))
            open(400, 800)
            mouseClick(shown("listProduct")[0])
            tryCompare(OrderViewModel, "needAccess", true)
            compare(one("accessTitle").text, "Product update request")
            verify(one("pinPanel") !== null)
            compare(one("orderHeader"), null)
            compare(one("orderLines"), null)
            compare(one("orderActions"), null)
            // The header row and the column around it place the close button on their next polish.
            const row = one("accessClose").parent
            tryVerify(() => !isPolishScheduled(row) && !isPolishScheduled(row.parent))
            mouseClick(one("accessClose"))
            tryCompare(OrderViewModel, "needAccess", false)
            verify(one("orderLines") !== null && one("orderHeader") !== null)
        }

        function pressPin(pin) {
            for (const digit of pin) {
                const key = one("key" + digit)
                verify(key, "key " + digit)
                mouseClick(key)
            }
        }

        function test_aGoodSupervisorPinOpensTheEditorOnce_data() {
            return [{ tag: "phone", w: 400, h: 800 }, { tag: "wide", w: 1280, h: 800 }]
        }

        function test_aGoodSupervisorPinOpensTheEditorOnce(data) {
            verify(OrderPageTestControl.reset("2222"))
            verify(OrderPageTestControl.openTable("t-1"))
            open(data.w, data.h)
            mouseClick(shown("listProduct")[0])
            tryCompare(OrderViewModel, "needAccess", true)
            pressPin("9999")
            tryCompare(OrderViewModel, "needAccess", false, 5000)
            settle()
            wait(100)
            // The editor holds the sent line to copy, its product loaded.
            compare(ProductViewModel.cartProduct.cartId, OrderViewModel.cartIdToCopy)
            if (data.w < 850) {
                compare(OrderPageTestControl.routes().filter(r => r === "/product").length, 1)
            } else {
                compare(DialogHost.openCount, 1)
                tryVerify(() => one("productSave") !== null, 5000)
                compare(one("productNotFound"), null)
            }
        }

        // ---- the information tab ----

        function card(name) {
            return one(name)
        }

        function cardText(name) {
            return findChild(card(name), "cardBelow").text
        }

        function test_theInfoTabShowsTheOrdersFactsAndClearsThem() {
            verify(OrderPageTestControl.openTable("t-3"))
            open(400, 800)
            mouseClick(shown("orderPageTab")[1])
            tryVerify(() => one("dineInOrderInfo") !== null)
            compare(cardText("tableCard"), "(Οικογένεια Παπαδόπουλου)")
            compare(one("tableNameButton").glyph, "refresh")
            verify(one("personsButton").removes)
            verify(one("commentsButton").removes)
            verify(one("customerButton").removes)
            compare(cardText("customerCard"), "Παπαδόπουλος Γιώργος")

            // Removing the persons sets them to 0: "-" and an add button after the reload.
            mouseClick(one("personsButton"))
            settle()
            tryVerify(() => !one("personsButton").removes, 5000)
            const persons = OrderPageTestControl.backendState("t-3").Tables[0].NumberOfPersons
            verify(persons === 0 || persons === null || persons === undefined, "" + persons)
            mouseClick(one("personsButton"))
            tryVerify(() => one("personsAlert") !== null)
        }

        // The back end gives every order a discount amount, 0 when there is none: the panel offers
        // to add one, and the one added (10 % or 5 €) is read back from the back end and shows with
        // a delete button, which takes it off again.
        function test_anOrderDiscountIsAddedFromTheInfoPanel_data() {
            return [{ tag: "10%", entry: 0, percent: "10%" }, { tag: "5 €", entry: 1, percent: "" }]
        }

        function test_anOrderDiscountIsAddedFromTheInfoPanel(data) {
            verify(OrderPageTestControl.openTable("t-1"))
            open(1280, 800)
            mouseClick(shown("orderPageTab")[1])
            tryVerify(() => one("dineInOrderInfo") !== null)
            const heldOrder = () => OrderPageTestControl.backendState("t-1").Orders.filter(o => o.OrderStatus === 1)[0]
            compare(heldOrder().TotalDiscountAmount, 0)
            const button = () => one("discountButton")
            verify(!button().removes, "no discount yet: it can be added")
            compare(one("discountCard").value, StringHelper.formatCurrency(0))

            mouseClick(button())
            const choice = (() => { let c = null; tryVerify(() => (c = one("discountChoice")) !== null, 5000); return c })()
            mouseClick(choice)
            tryVerify(() => choice.popup.opened)
            let entry = null
            tryVerify(() => (entry = choice.popup.contentItem.itemAtIndex(data.entry)) !== null)
            mouseClick(entry)
            tryVerify(() => !choice.popup.visible)
            mouseClick(one("discountApply"))
            settle()
            tryVerify(() => button() !== null && button().removes, 5000)
            const held = heldOrder()
            verify(held.TotalDiscountAmount > 0, JSON.stringify(held.TotalDiscountAmount))
            if (data.percent !== "")
                compare(held.TotalDiscountPercentage, data.percent)
            else
                compare(held.TotalDiscountAmount, 5)
            compare(one("discountCard").below, StringHelper.formatCurrency(held.TotalDiscountAmount)
                    + (data.percent !== "" ? " (" + data.percent + ")" : ""))

            // Once the sheet has gone: the delete button takes the discount off.
            tryCompare(DialogHost, "openCount", 0, 5000)
            mouseClick(button())
            settle()
            tryVerify(() => !button().removes, 5000)
            compare(heldOrder().TotalDiscountAmount, 0)
        }

        function test_theInfoTabOfAFreeTableOffersNothing() {
            verify(OrderPageTestControl.openTable("t-6"))
            open(1280, 800)
            mouseClick(shown("orderPageTab")[1])
            tryVerify(() => one("dineInOrderInfo") !== null)
            for (const button of ["tableNameButton", "personsButton", "commentsButton", "discountButton", "customerButton"])
                compare(one(button), null, button)
            compare(one("orderNumberCard").value, "-")
        }

        function test_withoutATableTheInfoTabSaysSo() {
            open(1280, 800)
            mouseClick(shown("orderPageTab")[1])
            tryVerify(() => one("noInfo") !== null)
        }

        // ---- the breadcrumbs' top header ----

        function test_theTopHeaderShowsForADineInOrderWithLines() {
            verify(OrderPageTestControl.linkCustomer("t-3", "c-2"))
            open(1280, 800)
            const customer = one("topCustomerCard")
            compare(customer.glyph, "business")
            compare(customer.caption, "Α.")
            verify(Qt.colorEqual(customer.color, Theme.tertiary))
            compare(one("topPersonsCard").caption, "5 ")
            // With a customer linked it opens the link sheet all the same.
            mouseClick(customer)
            tryVerify(() => one("linkCustomer") !== null)
            DialogHost.closeTop()
            tryCompare(DialogHost, "openCount", 0)
            compare(OrderPageTestControl.backendState("t-3").Orders[0].CustomerId, "c-2")

            AppStoreControl.set("mode", "Takeaway")
            tryVerify(() => one("topCustomerCard") === null)
        }

        function test_noTopHeaderWithoutLines() {
            verify(OrderPageTestControl.openTable("t-6"))
            open(1280, 800)
            compare(one("topPersonsCard"), null)
        }

        // ---- the customer panel ----

        Component {
            id: customerPanel

            CustomerData { width: 340; height: 500 }
        }

        function test_theCustomerPanelListsTheCustomerAndReloadsAfterASave() {
            const panel = createTemporaryObject(customerPanel, root, { customerId: "c-1" })
            tryVerify(() => findChild(panel, "customerLastName") !== null && findChild(panel, "customerLastName").text === "Παπαδόπουλος", 5000)
            const rows = () => shown("receiptRowTitle", panel).map(t => t.text)
            // No phone; no visit recorded yet, so no date or branch, the amounts 0.
            compare(rows(), ["EMAIL", "MOBILE", "LAST VISIT AMOUNT", "NUMBER OF VISITS", "AVERAGE SPENT AMOUNT"])
            compare(shown("receiptRowText", panel)[2].text, "€0.00")

            OrderPageTestControl.clearRequests()
            OrderPageTestControl.setShouldRefresh(true)
            verify(findChild(panel, "customerBusy").visible)
            tryVerify(() => !OrderSettingsViewModel.shouldRefresh, 5000)
            tryVerify(() => !findChild(panel, "customerBusy").visible)
            compare(OrderPageTestControl.requestCount("customer/GetCustomerInfo/c-1"), 1)

            mouseClick(findChild(panel, "editCustomerButton"))
            tryVerify(() => one("editCustomer") !== null)
            compare(one("editCustomer").customerType, "individual")
        }

        function test_aCompanyOpensTheEditorInItsCompanyForm() {
            const panel = createTemporaryObject(customerPanel, root, { customerId: "c-2" })
            tryVerify(() => findChild(panel, "editCustomerButton").visible, 5000)
            mouseClick(findChild(panel, "editCustomerButton"))
            tryVerify(() => one("editCustomer") !== null)
            compare(one("editCustomer").customerType, "company")
        }
    }
}
