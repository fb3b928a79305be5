import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport
import "shift_tool_shots.js" as Shots

// The shift tools as a cashier meets them on the main screen, against the sample back end: the
// end-of-shift confirmation, the deposit keypad, the fiscal report and the revenue sheet.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: frameComponent; AppView { width: 1280; height: 800 } }
    Component { id: depositComponent; DepositNumpad {} }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "ShiftTools"
        when: windowShown

        function init() {
            ChromeTestControl.reset()
        }

        // Two users' revenue as the back end answers it.
        readonly property var twoUsers: [
            { NumberOfReceipt: 7, Date: "2025-03-13T09:00:00", Lastname: "Κωνσταντίνου", Firstname: "Μαρία", TotalAmount: 10.0, CashAmount: 10.0 },
            { NumberOfReceipt: 2, Date: "2025-03-13T09:00:00", Lastname: "Δημητρίου", Firstname: "Ελένη", TotalAmount: 5.5, CardAmount: 5.5 }
        ]

        function cleanup() {
            const overlay = root.Overlay.overlay
            // Whatever a test left open is closed as a user would, by a tap on the barrier; a
            // popup still fading out would take the next test's first tap. A notice floats over
            // everything and goes by itself.
            const open = () => {
                const c = overlay.children
                for (let i = 0; i < c.length; ++i)
                    if (c[i].visible && find(c[i], "snackBar") === null)
                        return true
                return false
            }
            for (let attempt = 0; attempt < 5 && open(); ++attempt) {
                mouseClick(root, 2, 2)
                wait(400)
            }
            verify(!open())
            ChromeTestControl.systemClock()
            tryVerify(() => !AppViewModel.isLoading, 3000)
        }

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function overlayItem(name) {
            let item = null
            tryVerify(() => (item = find(root.Overlay.overlay, name)) !== null && item.visible, 3000)
            // Let a popup that just opened finish its entrance (fade, slide or scale, all shorter
            // than this), so that a tap lands where the item ends up. Waiting for a new frame
            // instead would wait out its time-out whenever nothing changes.
            wait(350)
            return item
        }

        function gone(name) {
            tryVerify(() => find(root.Overlay.overlay, name) === null, 2000)
        }

        // The main screen of a user logged in at the sample back end.
        function atWork(pin) {
            verify(ChromeTestControl.logInAtBackend(pin))
            const frame = createTemporaryObject(frameComponent, root)
            waitForRendering(frame)
            return frame
        }

        function noticeShown(frame, text) {
            tryVerify(() => { const t = find(frame.snackBars.bar, "snackText"); return t !== null && t.text === text }, 5000)
        }

        // Today's revenue row of `userId`, or null once the request has finished without one.
        function revenueRow(userId) {
            let rows = undefined
            AppViewModel.revenueByUserAsync(new Date()).then(result => rows = result || [])
            tryVerify(() => rows !== undefined, 5000)
            return rows.find(row => row.userId === userId) || null
        }

        function test_aRefusedEndOfShiftStaysOnTheMainScreenAndSaysSo() {
            // The back end refuses this user; the entry is offered here all the same.
            const frame = atWork("2222")
            ShiftTools.endOfShiftAction()
            compare(overlayItem("endOfShiftTitle").text, "End of shift")
            compare(overlayItem("endOfShiftBody").text, "Do you really want to end your shift?")
            mouseClick(overlayItem("endOfShiftYes"))
            gone("endOfShiftYes")
            noticeShown(frame, "This action cannot be completed")
            verify(AppViewModel.isAuth)
            compare(ChromeTestControl.routeStack(), ["/", "/app"])
        }

        function test_anAcceptedEndOfShiftLogsOut() {
            atWork("1111")
            ShiftTools.endOfShiftAction()
            mouseClick(overlayItem("endOfShiftNo"))
            gone("endOfShiftNo")
            wait(200)
            verify(AppViewModel.isAuth)

            ShiftTools.endOfShiftAction()
            mouseClick(overlayItem("endOfShiftYes"))
            tryVerify(() => !AppViewModel.isAuth, 5000)
            tryVerify(() => ChromeTestControl.routeStack().join(" ") === "/ /app /", 3000)
        }

        function test_depositIsKeyedInCents() {
            const frame = atWork("1111")
            ShiftTools.cashierDeposit()
            for (const key of ["1", "2", "5", "0"])
                mouseClick(overlayItem("key_" + key))
            compare(overlayItem("depositAmount").text, StringHelper.formatCurrency(12.5))
            mouseClick(overlayItem("depositAction"))
            gone("depositAction")
            noticeShown(frame, "Deposit action completed")
            const row = revenueRow("u-maria")
            verify(row !== null)
            compare(row.depositAmount, 12.5)
        }

        function test_aRefusedDepositSaysSo() {
            const frame = atWork("2222")
            ShiftTools.cashierDeposit()
            mouseClick(overlayItem("key_5"))
            mouseClick(overlayItem("depositAction"))
            noticeShown(frame, "Deposit action failed")
        }

        function test_fiscalReportPrints() {
            const frame = atWork("1111")
            ShiftTools.fiscalReport()
            compare(overlayItem("fiscalDate").text, Qt.formatDate(new Date(), "dd/MM/yyyy"))
            mouseClick(overlayItem("fiscalPrint"))
            gone("fiscalPrint")
            noticeShown(frame, "Printing completed")
        }

        function test_revenueSheetListsTheDay() {
            atWork("1111")
            AppViewModel.cashierDepositAsync(20)
            tryVerify(() => revenueRow("u-maria") !== null, 5000)
            ShiftTools.revenueByUser()
            mouseClick(overlayItem("revenueSearch"))
            overlayItem("revenueTable")
            verify(!find(root.Overlay.overlay, "revenueEmpty").visible)
            verify(find(root.Overlay.overlay, "revenuePrint").visible)
            grabImage(root).save("screenshots/chrome_revenue_sheet.png")
        }

        function test_revenueSheetRefusedSaysSo() {
            atWork("2222")
            ShiftTools.revenueByUser()
            mouseClick(overlayItem("revenueSearch"))
            compare(overlayItem("revenueError").text, "This action cannot be completed")
            verify(!find(root.Overlay.overlay, "revenueEmpty").visible)
            verify(!find(root.Overlay.overlay, "revenueTable").visible)
        }

        function cells(row) {
            const texts = []
            for (let i = 0; i < 10; ++i)
                texts.push(find(row, "cell_" + i).text)
            return texts
        }

        function openRevenue() {
            let closed = false
            ShiftTools.revenueByUser().then(() => closed = true)
            return { closed: () => closed }
        }

        function test_depositKeys_data() {
            return [
                { tag: "1 2 5 0", keys: ["1", "2", "5", "0"], amount: "01250", shown: 12.5 },
                { tag: "50 then 5", keys: ["s2", "5"], amount: "50005", shown: 500.05 },
                { tag: "100", keys: ["s3"], amount: "10000", shown: 100 },
                { tag: "00", keys: ["1", "00"], amount: "0100", shown: 1 },
                { tag: "backspace on 05", keys: ["5", "back"], amount: "0", shown: 0 },
                { tag: "backspace on 0125", keys: ["1", "2", "5", "back"], amount: "012", shown: 0.12 },
                { tag: "C", keys: ["7", "C"], amount: "0", shown: 0 },
                // Found blank at 400x800: the first row's shortcut is a 20 note, like 50 and 100.
                { tag: "20 note", keys: ["s1"], amount: "2000", shown: 20 }
            ]
        }

        function test_depositKeys(data) {
            const deposit = createTemporaryObject(depositComponent, root)
            compare(find(deposit, "depositAmount").text, StringHelper.formatCurrency(0))
            for (const key of data.keys)
                mouseClick(find(deposit, "key_" + key))
            compare(deposit.amount, data.amount)
            compare(find(deposit, "depositAmount").text, StringHelper.formatCurrency(data.shown))
        }

        function test_depositOpenerCompletesWhenTheDialogCloses() {
            const frame = atWork("1111")
            let closed = false
            ShiftTools.cashierDeposit().then(() => closed = true)
            mouseClick(overlayItem("key_5"))
            wait(100)
            verify(!closed)
            mouseClick(overlayItem("depositAction"))
            tryVerify(() => closed, 3000)
            noticeShown(frame, "Deposit action completed")
            compare(ChromeTestControl.lastRequestBody("User/CashierDeposit"), '{"CashAmount":0.05}')
        }

        function test_fiscalReportSendsTheDayShown() {
            atWork("1111")
            ChromeTestControl.useClock(new Date(2025, 2, 14, 15, 42, 10))
            // Untouched, the day of opening with its time.
            ShiftTools.fiscalReport()
            compare(overlayItem("fiscalDate").text, "14/03/2025")
            mouseClick(overlayItem("fiscalPrint"))
            gone("fiscalPrint")
            tryVerify(() => ChromeTestControl.lastRequestBody("FiscalReport/PrintDailyFiscalReport") === '{"Date":"2025-03-14T15:42:10"}', 3000)

            // Days more than 356 days away cannot be picked: back to 23 March 2024, not before.
            ShiftTools.fiscalReport()
            mouseClick(overlayItem("fiscalPickDay"))
            let months = 0
            for (const back = overlayItem("previousMonth"); back.enabled && months < 20; ++months)
                mouseClick(back)
            compare(months, 12)
            verify(!find(root.Overlay.overlay, "day_22").enabledDay)
            verify(find(root.Overlay.overlay, "day_23").enabledDay)
            for (let i = 0; i < 12; ++i)
                mouseClick(overlayItem("nextMonth"))
            compare(overlayItem("shownMonth").text.indexOf("2025") >= 0, true)

            // A picked day goes at 00:00:00; dismissing the picker keeps the day shown.
            mouseClick(overlayItem("day_13"))
            compare(overlayItem("fiscalDate").text, "13/03/2025")
            mouseClick(overlayItem("fiscalPickDay"))
            mouseClick(overlayItem("pickerCancel"))
            tryVerify(() => { const cancel = find(root.Overlay.overlay, "pickerCancel"); return cancel === null || !cancel.visible }, 2000)
            compare(overlayItem("fiscalDate").text, "13/03/2025")
            mouseClick(overlayItem("fiscalPrint"))
            tryVerify(() => ChromeTestControl.lastRequestBody("FiscalReport/PrintDailyFiscalReport") === '{"Date":"2025-03-13T00:00:00"}', 3000)
        }

        function test_revenueTotalsRow() {
            atWork("1111")
            verify(ChromeTestControl.force({ Path: "FiscalReport/RevenueByUser", Body: twoUsers }))
            const sheet = openRevenue()
            // Nothing is asked for before Search.
            verify(overlayItem("revenueEmpty").visible)
            verify(!find(root.Overlay.overlay, "revenuePrint").visible)
            mouseClick(overlayItem("revenueSearch"))
            const totals = overlayItem("revenueTotals")
            compare(cells(totals), ["", "", "Totals", StringHelper.formatCurrency(15.5), StringHelper.formatCurrency(5.5),
                                    StringHelper.formatCurrency(10), StringHelper.formatCurrency(0), StringHelper.formatCurrency(0),
                                    StringHelper.formatCurrency(0), StringHelper.formatCurrency(0)])
            const rows = find(root.Overlay.overlay, "revenueRows")
            compare(rows.count, 2)
            // "#" is each user's number of receipts.
            compare(cells(rows.itemAt(0))[0], "7")
            compare(cells(rows.itemAt(1)).slice(0, 4), ["2", StringHelper.formatDate("2025-03-13T09:00:00", "dayOnly", ""), "Δημητρίου Ελένη",
                                                         StringHelper.formatCurrency(5.5)])
            verify(find(root.Overlay.overlay, "revenuePrint").visible)
            mouseClick(overlayItem("revenueClose"))
            tryVerify(sheet.closed, 3000)
        }

        function test_anEmptyDayIsNotAFailure_data() {
            return [
                { tag: "empty day", rule: { Body: [] }, shows: "revenueEmpty", hides: "revenueError" },
                { tag: "failed request", rule: { Status: 500, Body: { ErrorCode: "Busy" } }, shows: "revenueError", hides: "revenueEmpty" }
            ]
        }

        function test_anEmptyDayIsNotAFailure(data) {
            atWork("1111")
            verify(ChromeTestControl.force(Object.assign({ Path: "FiscalReport/RevenueByUser" }, data.rule)))
            openRevenue()
            mouseClick(overlayItem("revenueSearch"))
            overlayItem(data.shows)
            verify(!find(root.Overlay.overlay, data.hides).visible)
            verify(!find(root.Overlay.overlay, "revenueTable").visible)
            verify(!find(root.Overlay.overlay, "revenuePrint").visible)
        }

        function test_searchingTwiceShowsTheLastAnswer() {
            atWork("1111")
            // The first answer is slow and comes in last; the rows shown are still the second's.
            verify(ChromeTestControl.force({ Path: "FiscalReport/RevenueByUser", Body: twoUsers, DelayMs: 1200 }))
            verify(ChromeTestControl.force({ Path: "FiscalReport/RevenueByUser", Body: [twoUsers[1]] }))
            openRevenue()
            mouseClick(overlayItem("revenueSearch"))
            mouseClick(overlayItem("revenueSearch"))
            const rows = find(root.Overlay.overlay, "revenueRows")
            tryCompare(rows, "count", 1, 3000)
            wait(1500)
            compare(rows.count, 1)
            compare(cells(overlayItem("revenueTotals"))[3], StringHelper.formatCurrency(5.5))
        }

        function test_screenshots() {
            atWork("1111")
            Shots.shootAll(this, root, root.Overlay.overlay, ChromeTestControl, ShiftTools, AppStoreControl, 1280)
        }
    }
}
