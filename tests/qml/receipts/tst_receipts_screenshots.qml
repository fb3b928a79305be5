import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryReceiptsTest

// The receipts page at 1280x800 and 850x800, light and dark, and in Greek for the longest texts,
// against the sample back end: the day's mixed cards, a retail receipt's details with its three
// actions, a cancelled one, the three confirmations and the date picker. Saved under the build
// folder's screenshots/ for review.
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
        name: "ReceiptsScreenshots"
        when: windowShown

        function init() {
            verify(ReceiptsTestControl.reset())
        }

        function cleanup() {
            DialogHost.closeTop()
            tryCompare(DialogHost, "openCount", 0)
            tryVerify(() => ReceiptsTestControl.idle() && !ReceiptsViewModel.isLoading && !ReceiptsViewModel.isLoadingReceipt, 15000)
            if (AppViewModel.isDark)
                AppViewModel.toggleTheme()
            ReceiptsTestControl.loadLanguage("en")
            root.width = 1280
            root.height = 800
        }

        function shoot(file) {
            waitForRendering(frame)
            wait(300)   // the dialogs' and picker's entering animations
            verify(ReceiptsTestControl.saveWindow(frame, file))
        }

        function showDetails(tone, withTable) {
            openDetails(card(c => c.tone === tone && (withTable === undefined || (c.tableText !== "") === withTable)))
        }

        // The confirmation of `button`, shot, then cancelled.
        function confirm(button, file) {
            tap(button)
            alert()
            shoot(file)
            answer("receiptAlertCancel")
        }

        function test_scenes_data() {
            const rows = []
            for (const w of [1280, 850]) {
                rows.push({ tag: w + " light", w: w, dark: false, lang: "en" })
                rows.push({ tag: w + " dark", w: w, dark: true, lang: "en" })
                rows.push({ tag: w + " Greek", w: w, dark: false, lang: "el" })
            }
            return rows
        }

        function test_scenes(data) {
            root.width = data.w
            ReceiptsTestControl.loadLanguage(data.lang)
            AppViewModel.isDark !== data.dark && AppViewModel.toggleTheme()
            frame = createTemporaryObject(frameComponent, root)
            AppViewModel.setSelectedIndexAsync(MainPage.Receipts)
            tryVerify(() => findChild(frame, "receiptCards") !== null && cards().length === 5, 10000)
            const name = "receipts_" + data.w + "x800_" + (data.lang === "el" ? "el" : data.dark ? "dark" : "light")

            shoot(name + "_cards.png")

            showDetails(ReceiptCardsModel.Retail, true)
            shoot(name + "_retail_details.png")
            reveal(findChild(frame, "receiptCancel"))
            shoot(name + "_retail_actions.png")
            confirm("receiptReprint", name + "_confirm_reprint.png")
            confirm("receiptAlter", name + "_confirm_alter.png")
            confirm("receiptCancel", name + "_confirm_cancel.png")
            // A reprint that went out says so.
            tap("receiptReprint")
            answer("receiptAlertOk")
            tryVerify(() => frame.snackBars.current !== null && frame.snackBars.bar.visible, 10000)
            // Grabbed as it is: waiting for a new frame could outlast the notice.
            wait(300)
            verify(ReceiptsTestControl.saveWindow(frame, name + "_reprint_told.png"))
            frame.snackBars.dismiss()

            showDetails(ReceiptCardsModel.Invoice)
            shoot(name + "_invoice_details.png")

            showDetails(ReceiptCardsModel.Cancelled)
            shoot(name + "_cancelled_details.png")
            reveal(findChild(frame, "receiptReprint"))
            shoot(name + "_cancelled_actions.png")

            const picker = findChild(frame, "receiptsFilters").picker
            mouseClick(findChild(frame, "dayButton"))
            tryVerify(() => picker.opened)
            shoot(name + "_day_picker.png")
            picker.close()
            tryVerify(() => !picker.visible)
        }
    }
}
