import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryReceiptsTest
import PelloryTestSupport

// The receipts page on the main screen as a cashier meets it, against the sample back end. Its
// seed holds five receipts today: a retail receipt of the partly paid T2, the invoice of T8
// (Ακτή Εστίαση Α.Ε.), a takeaway retail receipt, V1's cancelled receipt and the document that
// cancelled it.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    ReceiptsTestCase {
        name: "ReceiptsPage"
        when: windowShown

        function init() {
            verify(ReceiptsTestControl.reset())
        }

        function cleanup() {
            DialogHost.closeTop()
            DialogHost.closeTop()
            tryCompare(DialogHost, "openCount", 0)
            tryVerify(() => ReceiptsTestControl.idle() && !ReceiptsViewModel.isLoading && !ReceiptsViewModel.isLoadingReceipt, 15000)
            frame = null
            root.width = 1280
            root.height = 800
            AppViewModel.setIsMobile(false)
        }

        // The main screen on the receipts page, `width` wide.
        function open(width) {
            root.width = width
            AppViewModel.setIsMobile(width < 850)
            frame = createTemporaryObject(frameComponent, root)
            AppViewModel.setSelectedIndexAsync(MainPage.Receipts)
            tryCompare(AppViewModel, "selectedIndex", MainPage.Receipts)
            if (width >= 850)
                tryVerify(() => cards().length === 5, 10000)
            return frame
        }

        function fill(c) {
            return findChild(c, "receiptCardFill").color
        }

        function shown(name) {
            const found = findChild(frame, name)
            return found !== null && found.visible && found.width > 0
        }

        function searchCount() {
            return ReceiptsTestControl.count("POST", "Payment/GetPastReceipts")
        }

        function test_theWidthDecidesTheLayout_data() {
            return [{ tag: "849", width: 849, wide: false }, { tag: "850", width: 850, wide: true }]
        }

        function test_theWidthDecidesTheLayout(data) {
            open(data.width)
            compare(shown("receiptsMobileText"), !data.wide)
            compare(findChild(frame, "receiptsDesktopView") !== null, data.wide)
            if (!data.wide) {
                compare(findChild(frame, "receiptsMobileText").text, "Receipts Mobile")
                return
            }
            compare(findChild(frame, "receiptsFilters").width, 250)
            compare(findChild(frame, "receiptDetails").width, 330)
            verify(findChild(frame, "receiptCards").width > 200)
        }

        function test_theDaysCardsInTheirColours() {
            open(1280)
            compare(findChild(frame, "receiptsTitle").text, "RECEIPTS (5)")
            const invoice = card(c => c.customerName === "Ακτή Εστίαση Α.Ε.")
            compare(fill(invoice), Qt.color("#7B1FA2"))
            const cancelled = card(c => c.tone === ReceiptCardsModel.Cancelled)
            compare(fill(cancelled), Theme.error)
            verify(cancelled.tableText !== "")
            compare(findChild(cancelled, "receiptTable").text, "Table: " + cancelled.tableText)
            const retail = cards().filter(c => c.tone === ReceiptCardsModel.Retail)
            compare(retail.length, 2)
            retail.forEach(c => compare(fill(c), Theme.secondary))
            const other = card(c => c.tone === ReceiptCardsModel.Other)
            compare(fill(other), Qt.color("#9E9E9E"))
            // The takeaway receipt has no table line; every card has its day and time.
            const takeaway = retail.find(c => c.tableText === "")
            verify(!findChild(takeaway, "receiptTable").visible)
            verify(findChild(takeaway, "receiptDay").visible)
            verify(/^\d\d:\d\d$/.test(findChild(takeaway, "receiptTime").text))
            verify(/^#\d+$/.test(findChild(takeaway, "receiptNumber").text))
            verify(findChild(takeaway, "receiptPayment").text !== "")
        }

        // At the narrowest width the cards have, the order type beside the total shows whole,
        // in the languages with the longest names, and the text on every card reads.
        function test_theOrderTypeShowsWholeAt850_data() {
            return [{ tag: "el", lang: "el" }, { tag: "es", lang: "es" }, { tag: "en", lang: "en" }]
        }

        function test_theOrderTypeShowsWholeAt850(data) {
            ReceiptsTestControl.loadLanguage(data.lang)
            open(850)
            for (const c of cards()) {
                const origin = findChild(c, "receiptOrigin")
                const text = origin.children[0]
                verify(!text.truncated, c.orderOriginText + " truncated in " + origin.width)
                verify(text.fontInfo.pixelSize >= 10, c.orderOriginText + " at " + text.fontInfo.pixelSize + " px")
                const total = findChild(c, "receiptTotal")
                verify(total.x + total.contentWidth <= origin.x, "the total under " + c.orderOriginText)
            }
            ReceiptsTestControl.loadLanguage("en")
        }

        function test_aFailedSearchIsNotAnEmptyDay() {
            open(1280)
            verify(ReceiptsTestControl.force('{"Path": "Payment/GetPastReceipts", "Status": 500}'))
            tap("receiptsSearch")
            tryVerify(() => shown("receiptsEmpty"), 10000)
            compare(findChild(frame, "receiptsEmpty").text, "This action cannot be completed")
            compare(findChild(frame, "receiptsTitle").text, "RECEIPTS")

            // A day without receipts.
            findChild(frame, "receiptsFilters").filterState.pickDay(new Date(2025, 0, 7))
            tap("receiptsSearch")
            tryVerify(() => shown("receiptsEmpty") && findChild(frame, "receiptsEmpty").text === "No results found", 10000)
        }

        function test_ticksReachTheStoreAndOnlySearchSearches() {
            open(1280)
            const before = searchCount()
            tap("type_3")   // Invoice
            tap("type_1")   // Retail Receipt
            compare(ReceiptsViewModel.selectedTypes, [3, 1])
            tap("origin_2")   // DineIn, in the order-origin box
            tap("origin_2")
            compare(ReceiptsViewModel.selectedOrigins, [])
            tap("payment_pt-cash")
            compare(ReceiptsViewModel.selectedPayments, ["pt-cash"])
            compare(searchCount(), before)

            tap("receiptsSearch")
            // Cash receipts of type 3 or 1: T2's, the takeaway one and V1's cancelled one.
            tryVerify(() => cards().length === 3, 10000)
            compare(findChild(frame, "receiptsTitle").text, "RECEIPTS (3)")
            compare(searchCount(), before + 1)
        }

        function test_theDayPicker() {
            open(1280)
            const filters = findChild(frame, "receiptsFilters")
            const today = new Date()
            compare(findChild(frame, "dayBox").text,
                    today.getDate() + "/" + String(today.getMonth() + 1).padStart(2, "0") + "/" + today.getFullYear())
            const picker = filters.picker
            tap("dayButton")
            tryVerify(() => picker.opened)
            compare(picker.shownMonth, today.getMonth())
            // After today nothing can be chosen, and no month after this one shows.
            verify(!findChild(picker.contentItem, "nextMonth").enabled)
            const tomorrow = new Date(today.getFullYear(), today.getMonth(), today.getDate() + 1)
            if (tomorrow.getMonth() === today.getMonth()) {
                mouseClick(findChild(picker.contentItem, "day_" + tomorrow.getDate()))
                verify(picker.opened)
            }
            // Back to January 2025, and no further.
            const back = findChild(picker.contentItem, "previousMonth")
            while (back.enabled)
                mouseClick(back)
            compare(picker.shownYear, 2025)
            compare(picker.shownMonth, 0)
            mouseClick(findChild(picker.contentItem, "day_7"))
            tryVerify(() => !picker.visible)
            compare(ReceiptsViewModel.selectedDay, "2025-01-07")
            compare(findChild(frame, "dayBox").text, "7/01/2025")

            // It opens at today again; dismissed, it keeps the day.
            tap("dayButton")
            tryVerify(() => picker.opened)
            compare(picker.shownMonth, today.getMonth())
            compare(picker.shownYear, today.getFullYear())
            mouseClick(findChild(picker.contentItem, "pickerCancel"))
            tryVerify(() => !picker.visible)
            compare(ReceiptsViewModel.selectedDay, "2025-01-07")
            compare(findChild(frame, "dayBox").text, "7/01/2025")
        }

        function test_whatEachReceiptOffers() {
            open(1280)
            // A retail receipt: REPRINT and ALTER, then CANCEL.
            let info = openDetails(card(c => c.tone === ReceiptCardsModel.Retail && c.tableText === ""))
            verify(shown("receiptReprint") && shown("receiptAlter") && shown("receiptCancel"))
            const reprint = findChild(frame, "receiptReprint")
            compare(findChild(frame, "receiptAlter").y, reprint.y)
            verify(findChild(frame, "receiptCancel").y > reprint.y)
            compare(info.infoState.infoRows[1].text, "nope")

            // An invoice: no ALTER; its customer is shown.
            info = openDetails(card(c => c.tone === ReceiptCardsModel.Invoice))
            verify(shown("receiptReprint") && !shown("receiptAlter") && shown("receiptCancel"))
            verify(info.infoState.customerRows.length >= 3)
            compare(info.infoState.customerRows[0].text, "Ακτή Εστίαση Α.Ε.")

            // A cancelled receipt: REPRINT only, and it says so after its number.
            info = openDetails(card(c => c.tone === ReceiptCardsModel.Cancelled))
            verify(shown("receiptReprint") && !shown("receiptAlter") && !shown("receiptCancel"))
            verify(info.infoState.infoRows[0].text.endsWith(" (ΑΚΥΡΩΜΕΝΗ)"))

            // The cancelling document: REPRINT only.
            openDetails(card(c => c.tone === ReceiptCardsModel.Other))
            verify(shown("receiptReprint") && !shown("receiptAlter") && !shown("receiptCancel"))
        }

        function test_theConfirmationsCancelButton() {
            open(1280)
            const info = openDetails(card(c => c.tone === ReceiptCardsModel.Retail && c.tableText === ""))
            ReceiptsTestControl.clearRequests()
            // Found at 1280x800: the cancel dialog's CANCEL kept the receipt and its OK cancelled
            // it. The left button goes back, the right one says what it does.
            const words = { receiptReprint: "REPRINT", receiptAlter: "ALTER", receiptCancel: "CANCEL" }
            for (const action of ["receiptReprint", "receiptAlter", "receiptCancel"]) {
                tap(action)
                compare(findChild(alert(), "receiptAlertCancel").text.trim(), "BACK")
                compare(findChild(alert(), "receiptAlertOk").text.trim(), words[action])
                answer("receiptAlertCancel")
            }
            compare(ReceiptsTestControl.count("GET", "Payment/RePrintReceiptById"), 0)
            compare(ReceiptsTestControl.count("GET", "Payment/CancelReceipt"), 0)
            // The panel stays open.
            compare(findChild(frame, "receiptInfo"), info)
            verify(shown("receiptCancel"))
        }

        // However long the receipt, every action it offers sits whole in the panel above the
        // status footer, with nothing to scroll: the receipt scrolls, the actions stay.
        function test_theActionsAreWholeOnScreen_data() {
            return [
                { tag: "1280x800", width: 1280, height: 800 },
                { tag: "1280x720", width: 1280, height: 720 },
                { tag: "850x800", width: 850, height: 800 }
            ]
        }

        function test_theActionsAreWholeOnScreen(data) {
            root.height = data.height
            open(data.width)
            // The invoice holds three lines and its customer; the retail receipt offers all three.
            const cases = [
                { pick: c => c.tone === ReceiptCardsModel.Invoice, actions: ["receiptReprint", "receiptCancel"] },
                { pick: c => c.tone === ReceiptCardsModel.Retail && c.tableText !== "",
                  actions: ["receiptReprint", "receiptAlter", "receiptCancel"] }
            ]
            for (const each of cases) {
                openDetails(card(each.pick))
                const panel = findChild(frame, "receiptDetails")
                const area = panel.mapToItem(root, 0, 0, panel.width, panel.height)
                const strip = findChild(frame, "strip")
                const bottom = Math.min(area.y + area.height, strip.mapToItem(root, 0, 0).y)
                for (const name of each.actions) {
                    const button = findChild(frame, name)
                    verify(button.visible && button.width > 0, name)
                    const box = button.mapToItem(root, 0, 0, button.width, button.height)
                    verify(box.y >= area.y && box.y + box.height <= bottom,
                           name + " from " + box.y + " to " + (box.y + box.height) + ", room to " + bottom)
                    verify(box.x >= area.x && box.x + box.width <= area.x + area.width, name)
                }
            }
        }

        // Found at 1280x800: a reprint that went out said nothing, so the cashier could not tell
        // it from a missed tap. Both outcomes are told, and the panel stays open.
        function test_aReprintIsTold_data() {
            return [
                { tag: "sent", rule: "", told: Lang.receipts_reprint_done },
                { tag: "refused", rule: '{"Path":"Payment/RePrintReceiptById","Status":500,"Times":1}', told: Lang.receipts_reprint_failed },
            ]
        }

        function test_aReprintIsTold(data) {
            open(1280)
            if (data.rule !== "")
                verify(ReceiptsTestControl.force(data.rule))
            openDetails(card(c => c.tone === ReceiptCardsModel.Retail && c.tableText === ""))
            tap("receiptReprint")
            answer("receiptAlertOk")
            let told = null
            tryVerify(() => (told = findChild(frame, "snackText")) !== null && told.visible && told.text === data.told, 10000,
                      told ? told.text : "")
            verify(findChild(frame, "receiptInfo") !== null)
            if (data.tag === "sent")
                ReceiptsTestControl.saveWindow(frame, "receipts_reprint_told_1280x800.png")
        }

        // The back end keeps the receipt of an order still open (T2 is partly paid): the cashier
        // is told so, and the card keeps its colour.
        function test_aRefusedCancelIsTold() {
            open(1280)
            const partial = card(c => c.tone === ReceiptCardsModel.Retail && c.tableText !== "")
            const partialId = partial.receiptId
            openDetails(partial)
            tap("receiptCancel")
            answer("receiptAlertOk")
            let told = null
            tryVerify(() => (told = findChild(frame, "snackText")) !== null && told.visible, 10000)
            compare(told.text, Lang.receipts_cancel_order_open)
            tryVerify(() => ReceiptsTestControl.idle() && !ReceiptsViewModel.isLoading, 10000)
            compare(card(c => c.receiptId === partialId).tone, ReceiptCardsModel.Retail)
        }

        // From ALTER, "+" and a company found by its VAT number: SAVE closes the sheet and the
        // receipt becomes the new company's invoice, once.
        function test_aCompanyCreatedFromAReceiptGetsItsInvoice() {
            open(1280)
            const takeaway = card(c => c.tone === ReceiptCardsModel.Retail && c.tableText === "")
            const takeawayId = takeaway.receiptId
            openDetails(takeaway)
            tap("receiptAlter")
            answer("receiptAlertOk")
            const overlay = root.Window.window.Overlay.overlay
            let link = null
            tryVerify(() => (link = findChild(overlay, "linkCustomer")) !== null && link.visible)
            waitForItemPolished(link)
            mouseClick(findChild(link, "linkCustomerCreate"))
            let vat = null
            tryVerify(() => (vat = findChild(overlay, "vatSearchField")) !== null && vat.visible)
            waitForItemPolished(link)
            mouseClick(vat)
            for (const key of "801234560")
                keyClick(key)
            mouseClick(findChild(overlay, "vatSearchGo"))
            let company = null
            tryVerify(() => (company = findChild(overlay, "input_companyName")) !== null && company.text === "Olympic Foods", 10000)
            // The registry fills the company; the contact person and a phone are the cashier's.
            for (const [name, text] of [["input_firstName", "Stavros"], ["input_phone", "2108231111"]]) {
                const field = findChild(overlay, name)
                waitForItemPolished(findChild(overlay, "customerForm"))
                tapItem(field)
                tryVerify(() => field.activeFocus, 2000, name)
                for (const key of text)
                    keyClick(key)
                compare(field.text, text)
            }
            ReceiptsTestControl.clearRequests()
            mouseClick(findChild(overlay, "createCustomerSave"))
            tryCompare(DialogHost, "openCount", 0, 10000)
            tryVerify(() => card(c => c.receiptId === takeawayId) && card(c => c.receiptId === takeawayId).tone === ReceiptCardsModel.Invoice, 10000)
            compare(card(c => c.receiptId === takeawayId).customerName, "Olympic Foods")
            compare(ReceiptsTestControl.count("POST", "Customer/Save"), 1)
            compare(ReceiptsTestControl.count("POST", "Payment/ChangeReceiptType"), 1)
        }

        // Pays a table, then finds its receipt, reprints it and cancels it; then turns the takeaway
        // receipt into an invoice for a customer.
        function test_fromPaymentToCancelAndInvoice() {
            open(1280)
            const earlier = cards().map(c => c.receiptId)
            AppViewModel.setSelectedIndexAsync(MainPage.TablePlan)
            tryCompare(AppViewModel, "selectedIndex", MainPage.TablePlan)
            verify(ReceiptsTestControl.chooseTable("t-4"))
            PaymentScreen.open(PaymentScreen.TableOrder)
            const overlay = root.Window.window.Overlay.overlay
            tryVerify(() => findChild(overlay, "paymentMethod_pt-cash") !== null && findChild(overlay, "paymentMethod_pt-cash").visible, 15000)
            tryVerify(() => PaymentViewModel.posDevices !== undefined && !PaymentViewModel.paymentIsLoading, 15000)
            mouseClick(findChild(overlay, "paymentMethod_pt-cash"))
            const payNow = findChild(overlay, "payNow")
            tryVerify(() => payNow.visible)
            mouseClick(payNow)
            tryVerify(() => findChild(overlay, "completedFace") !== null && findChild(overlay, "completedFace").visible, 15000)
            // CLOSE after a table's payment leads to the table plan, a moment later.
            AppStoreControl.set("selectedIndex", MainPage.DineInOrder)
            mouseClick(findChild(overlay, "closePayment"))
            tryCompare(PaymentScreen, "isOpen", false, 15000)
            tryCompare(AppViewModel, "selectedIndex", MainPage.TablePlan, 5000)

            AppViewModel.setSelectedIndexAsync(MainPage.Receipts)
            tryVerify(() => cards().length === 6, 10000)
            const paid = card(c => earlier.indexOf(c.receiptId) < 0)
            verify(paid)
            verify(paid.tableText !== "")
            compare(paid.tone, ReceiptCardsModel.Retail)
            // Cards are pooled and refilled as the list changes: it is found by its id from here on.
            const paidId = paid.receiptId

            ReceiptsTestControl.clearRequests()
            openDetails(paid)
            tap("receiptReprint")
            answer("receiptAlertOk")
            tryVerify(() => ReceiptsTestControl.count("GET", "Payment/RePrintReceiptById/" + paidId) === 1, 10000)
            verify(findChild(frame, "receiptInfo") !== null)   // a reprint leaves the panel open

            const searches = searchCount()
            tryVerify(() => shown("receiptCancel"), 10000)
            tap("receiptCancel")
            answer("receiptAlertOk")
            // The panel closes at once; after the refresh the card is red and the cancelling
            // document has joined the list.
            tryCompare(findChild(frame, "receiptDetails"), "active", false)
            tryVerify(() => cards().length === 7, 10000)
            tryVerify(() => card(c => c.receiptId === paidId).tone === ReceiptCardsModel.Cancelled, 10000)
            compare(fill(card(c => c.receiptId === paidId)), Theme.error)
            compare(searchCount(), searches + 1)

            // ALTER on the takeaway receipt opens the customer link for it and closes the panel;
            // the customer linked there gets the receipt as an invoice.
            const takeaway = card(c => c.tone === ReceiptCardsModel.Retail && c.tableText === "")
            const takeawayId = takeaway.receiptId
            openDetails(takeaway)
            tap("receiptAlter")
            answer("receiptAlertOk")
            const overlay2 = root.Window.window.Overlay.overlay
            let link = null
            tryVerify(() => (link = findChild(overlay2, "linkCustomer")) !== null && link.visible)
            compare(link.receiptId, takeawayId)
            tryCompare(findChild(frame, "receiptDetails"), "active", false)
            const field = findChild(link, "customerSearchField")
            waitForItemPolished(link)
            mouseClick(field)
            for (const key of "Blue")
                keyClick(key)
            let row = null
            tryVerify(() => (row = findChild(link, "customerRow")) !== null && row.visible, 10000)
            mouseClick(findChild(row, "linkCustomerButton"))
            tryCompare(DialogHost, "openCount", 0, 5000)
            tryVerify(() => card(c => c.receiptId === takeawayId) && card(c => c.receiptId === takeawayId).tone === ReceiptCardsModel.Invoice, 10000)
            compare(fill(card(c => c.receiptId === takeawayId)), Qt.color("#7B1FA2"))
            compare(card(c => c.receiptId === takeawayId).customerName, "Blue Sea Travel")
        }
    }
}
