import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The main frame as the user meets it: pages by index on both layouts, the offline banner, the
// notices, and frames lower in the route stack left alone.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: frameComponent
        AppView { anchors.fill: parent }
    }

    Component {
        id: stackedFrameComponent
        AppView {}
    }

    Component {
        id: stackComponent
        StackView { anchors.fill: parent }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    SignalSpy { id: initializeSpy; target: AppViewModel; signalName: "initializeStartedChanged" }

    Component { id: sheetComponent; BottomSheet {} }
    Component {
        id: sheetViewComponent
        Column {
            spacing: 12
            Label { text: "A panel in the shared sheet"; font.pixelSize: 20; font.weight: Font.Bold }
            Repeater {
                model: 5
                Label { text: "Setting " + (index + 1); font.pixelSize: 16 }
            }
        }
    }

    TestCase {
        id: test

        name: "AppView"
        when: windowShown

        function init() {
            AppTestControl.resetFrameState()
        }

        function cleanup() {
            ClockControl.useSystemClock()
        }

        function makeFrame(width) {
            const frame = createTemporaryObject(frameComponent, root)
            frame.anchors.fill = undefined
            frame.width = width || root.width
            frame.height = root.height
            waitForRendering(frame)
            return frame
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

        // The frame's chrome slots on show, in layout order (not the slots inside their elements).
        function slotsShown(frame) {
            const shown = []
            const walk = item => {
                if (item.slotName !== undefined) {
                    if (item.visible)
                        shown.push(item.slotName)
                    return
                }
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(frame)
            return shown
        }

        function test_pagesByIndexOnBothLayouts() {
            const frame = makeFrame()
            compare(frame.pages.count, 21)
            const receipts = frame.pages.children[6]
            AppViewModel.setSelectedIndexAsync(6)
            tryCompare(frame.pages, "currentIndex", 6)
            verify(receipts.visible)
            verify(find(receipts, "receiptsDesktopView") !== null)
            verify(!frame.pages.children[0].visible)
            compare(slotsShown(frame), ["Topnav", "Breadcrumbs", "Footer"])

            // The same page items serve the phone layout.
            frame.width = 400
            verify(frame.mobile)
            compare(frame.pages.children[6], receipts)
            verify(receipts.visible)
            tryVerify(() => find(receipts, "receiptsMobileText") !== null)
            // The receipts page is neither flow: no bottom bar.
            compare(slotsShown(frame), ["AppBarWidget"])

            AppViewModel.setSelectedIndexAsync(12)
            tryCompare(frame.pages, "currentIndex", 12)
            compare(frame.pages.children[12].children[0].text, "Please select table first")
        }

        function test_mobileChromeFollowsTheMode() {
            const frame = makeFrame(400)
            compare(slotsShown(frame), ["AppBarWidget", "bottomNavigationBar"])
            compare(frame.appBarHeight, 70)
            AppTestControl.chooseTable("t1")
            compare(frame.appBarHeight, 90)

            AppViewModel.setModeAsync("Takeaway")
            compare(slotsShown(frame), ["AppBarWidget", "bottomNavigationBarTakeaway"])
            compare(frame.appBarHeight, 70)
            AppStoreControl.fillTakeawayCart()
            compare(frame.appBarHeight, 90)
            verify(frame.takeawayCartFilled)

            AppViewModel.setModeAsync("Delivery")
            compare(slotsShown(frame), ["AppBarWidget"])
        }

        function test_offlineBannerFollowsTheConnection() {
            const frame = makeFrame()
            const banner = find(frame, "offlineBanner")
            const status = find(frame, "statusText")
            verify(!banner.visible)
            compare(status.text, " Online")
            AppStoreControl.setOffline(true)
            verify(banner.visible)
            compare(status.text, " Offline")
            compare(find(banner, "offlineText").text, "OFFLINE MODE")
            compare(banner.color, "#263238")
            compare(banner.padding, 0)
            frame.width = 400
            compare(banner.padding, 5)
            frame.width = root.width
            AppStoreControl.setOffline(false)
            verify(!banner.visible)
            compare(status.text, " Online")
        }

        // Each notice for its own time, on the stores' clock.
        function test_noticesShowOneAtATimeInOrder() {
            ClockControl.useTestClock()
            const frame = makeFrame()
            const queue = frame.snackBars
            const bar = queue.bar
            AppViewModel.setSnackMessage({ message: "Saved", type: "success", duration: 400 })
            // Cleared from the store at once, shown after the frame.
            compare(AppViewModel.snackMessage, undefined)
            AppViewModel.setSnackMessage({ message: "Failed", type: "error", duration: 600 })
            AppViewModel.setSnackMessage({ message: "Note", type: "info", duration: 300 })
            compare(AppViewModel.snackMessage, undefined)
            tryVerify(() => bar.visible)
            compare(find(bar, "snackText").text, "Saved")
            compare(bar.color, Theme.tertiary)
            compare(bar.width, 400)
            compare(queue.waiting, 2)

            ClockControl.advance(399)
            wait(20)
            compare(find(bar, "snackText").text, "Saved")
            ClockControl.advance(1)
            tryCompare(find(bar, "snackText"), "text", "Failed")
            compare(bar.color, Theme.error)
            // The second keeps its own, longer time.
            ClockControl.advance(599)
            wait(20)
            compare(find(bar, "snackText").text, "Failed")
            ClockControl.advance(1)
            tryCompare(find(bar, "snackText"), "text", "Note")
            compare(bar.color, Theme.primary)
            ClockControl.advance(300)
            tryVerify(() => !bar.visible)
            compare(queue.waiting, 0)
        }

        function test_closeButtonSwipeAndMobileWidth() {
            const frame = makeFrame(400)
            const bar = frame.snackBars.bar
            AppViewModel.setSnackMessage({ message: "First", type: "warning", duration: 10000 })
            AppViewModel.setSnackMessage({ message: "Second", type: "", duration: 10000 })
            tryVerify(() => bar.visible)
            compare(bar.width, 400)
            compare(bar.color, Theme.primary)
            mouseClick(find(bar, "snackClose"))
            tryCompare(find(bar, "snackText"), "text", "Second")
            // A downward swipe dismisses it too.
            mouseDrag(bar, 100, 10, 0, 60, Qt.LeftButton, Qt.NoModifier, 10)
            tryVerify(() => !bar.visible)
            compare(frame.snackBars.waiting, 0)
        }

        // A notice shows over a dialog (the payment screen is one on wide screens), not under
        // its barrier.
        function test_aNoticeShowsOverADialog() {
            const frame = makeFrame()
            DialogHost.showDialog("PaymentConfirmDialog", {}, true)
            tryVerify(() => DialogHost.openCount === 1, 3000)
            AppViewModel.setSnackMessage({ message: "Over", type: "error", duration: 10000 })
            const bar = frame.snackBars.bar
            tryVerify(() => bar.visible)
            const overlay = root.Overlay.overlay
            const centre = bar.mapToItem(overlay, bar.width / 2, bar.height / 2)
            compare(overlay.childAt(centre.x, centre.y), bar.parent)
            frame.snackBars.dismiss()
            DialogHost.closeTop()
            tryVerify(() => DialogHost.openCount === 0, 3000)
        }

        function test_onlyTheTopFrameTakesNotices() {
            const stack = createTemporaryObject(stackComponent, root)
            const lower = stack.push(stackedFrameComponent, {}, StackView.Immediate)
            const upper = stack.push(stackedFrameComponent, {}, StackView.Immediate)
            tryVerify(() => upper.isTopFrame && !lower.isTopFrame)
            AppViewModel.setSnackMessage({ message: "For the top", type: "info", duration: 2000 })
            compare(AppViewModel.snackMessage, undefined)
            tryVerify(() => upper.snackBars.current !== null)
            compare(lower.snackBars.current, null)
            compare(lower.snackBars.waiting, 0)
            stack.clear(StackView.Immediate)
        }

        function test_entryLoadsTheBranchDataOnlyWhenMissing_data() {
            return [
                { tag: "a login is loading it", started: true, loaded: false, loads: false },
                { tag: "already loaded", started: false, loaded: true, loads: false },
                { tag: "missing", started: false, loaded: false, loads: true }
            ]
        }

        function test_entryLoadsTheBranchDataOnlyWhenMissing(data) {
            AppTestControl.setInitializeStarted(data.started)
            AppTestControl.setInitialDataLoaded(data.loaded)
            initializeSpy.clear()
            makeFrame()
            // initialize raises initializeStarted at once and clears it when it ends.
            if (data.loads)
                tryCompare(initializeSpy, "count", 2, 3000)
            else
                compare(initializeSpy.count, 0)
            tryVerify(() => !AppViewModel.isLoading, 3000)
        }

        function test_screenshots() {
            const wide = makeFrame()
            AppStoreControl.setOffline(true)
            waitForRendering(wide)
            grabImage(wide).save("screenshots/app_wide_offline.png")

            const kinds = ["success", "error", "info"]
            for (const kind of kinds) {
                AppViewModel.setSnackMessage({ message: "A notice of the kind " + kind, type: kind, duration: 5000 })
                tryVerify(() => find(wide.snackBars.bar, "snackText").text.endsWith(kind))
                waitForRendering(wide)
                grabImage(wide).save("screenshots/notice_" + kind + ".png")
                wide.snackBars.dismiss()
            }
            tryVerify(() => wide.snackBars.current === null)

            const sheet = createTemporaryObject(sheetComponent, root, { view: sheetViewComponent })
            sheet.open()
            tryCompare(sheet, "opened", true)
            waitForRendering(wide)
            grabImage(root).save("screenshots/sheet_wide.png")
            sheet.close()
            tryCompare(sheet, "visible", false)
            wide.destroy()

            AppStoreControl.setOffline(false)
            AppTestControl.chooseTable("t1")
            const phone = makeFrame(400)
            waitForRendering(phone)
            grabImage(phone).save("screenshots/app_mobile.png")
        }
    }
}
