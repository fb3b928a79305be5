import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The shift tools as a cashier meets them on the main screen, against the sample back end: the
// end-of-shift confirmation, the deposit keypad, the fiscal report and the revenue sheet.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: frameComponent; AppView { width: 1280; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "ShiftTools"
        when: windowShown

        function init() {
            ChromeTestControl.reset()
        }

        function cleanup() {
            const overlay = root.Overlay.overlay
            // Whatever a test left open is closed as a user would, by a tap on the barrier; a
            // popup still fading out would take the next test's first tap.
            const open = () => { const c = overlay.children; for (let i = 0; i < c.length; ++i) if (c[i].visible) return true; return false }
            for (let attempt = 0; attempt < 5 && open(); ++attempt) {
                mouseClick(root, 2, 2)
                wait(400)
            }
            verify(!open())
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
            waitForRendering(root)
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
            tryVerify(() => { const t = find(frame.snackBars, "snackText"); return t !== null && t.text === text }, 5000)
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

        function test_revenueSheetRefusedReadsEmpty() {
            atWork("2222")
            ShiftTools.revenueByUser()
            mouseClick(overlayItem("revenueSearch"))
            overlayItem("revenueEmpty")
            verify(!find(root.Overlay.overlay, "revenueTable").visible)
        }
    }
}
