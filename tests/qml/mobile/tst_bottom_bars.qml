import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryMobileTest
import PelloryTestSupport

// The two bottom bars of the phone layout: what each marks by page and mode, and what the main
// frame does with their taps.
Item {
    id: root
    width: 400
    height: 800

    Component {
        id: dineInComponent
        BottomNavigationBar { width: 400 }
    }

    Component {
        id: takeawayComponent
        BottomNavigationBarTakeaway { width: 400 }
    }

    Component {
        id: frameComponent
        AppView { width: 400; height: 800 }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "BottomBars"
        when: windowShown

        function init() {
            MobileTestControl.reset()
        }

        function cleanup() {
            tryVerify(() => !AppViewModel.isLoading, 3000)
        }

        // Positions whose icon is primary, and the position of the indicator.
        function marking(bar) {
            const marked = []
            let indicator = -1
            for (let position = 0; position < bar.destinations.length; ++position) {
                const destination = findChild(bar, "destination" + bar.destinations[position].id)
                if (findChild(destination, "icon").color === Theme.primary)
                    marked.push(position)
                if (findChild(destination, "indicator").visible)
                    indicator = position
            }
            return { marked: marked, indicator: indicator }
        }

        function test_dineInMarking_data() {
            return [
                { tag: "no table, plan", count: 0, index: 0, marked: [0], indicator: 0 },
                { tag: "no table, catalogue tapped", count: 1, index: 0, marked: [1], indicator: 1 },
                { tag: "no table, order tapped", count: 2, index: 0, marked: [2], indicator: 2 },
                { tag: "table, plan", count: -1, index: 0, marked: [0], indicator: 0 },
                { tag: "table, catalogue", count: -1, index: 1, marked: [1], indicator: 1 },
                { tag: "table, order", count: -1, index: 2, marked: [2], indicator: 2 },
                // The order actions belong to the order.
                { tag: "table, order actions", count: -1, index: 3, marked: [2], indicator: 2 }
            ]
        }

        function test_dineInMarking(data) {
            const bar = createTemporaryObject(dineInComponent, root, { count: data.count, index: data.index })
            verify(bar.visible)
            compare(bar.height, 65)
            compare(bar.destinations.map(d => d.label), ["TABLES", "CATALOGUE", "ORDER"])
            const shown = marking(bar)
            compare(shown.marked, data.marked)
            compare(shown.indicator, data.indicator)
        }

        function test_dineInBarOnlyOnItsPagesAndMode_data() {
            return [
                { tag: "page 4", mode: "dineIn", index: 4 },
                { tag: "a placeholder page", mode: "dineIn", index: 12 },
                { tag: "takeaway mode", mode: "Takeaway", index: 1 },
                { tag: "delivery", mode: "Delivery", index: 2 }
            ]
        }

        function test_dineInBarOnlyOnItsPagesAndMode(data) {
            AppStoreControl.set("mode", data.mode)
            const bar = createTemporaryObject(dineInComponent, root, { count: -1, index: data.index })
            verify(!bar.shown)
            verify(!bar.visible)
            compare(bar.implicitHeight, 0)
        }

        function test_takeawayMarking_data() {
            return [
                { tag: "catalogue", index: 1, marked: [0], indicator: 0 },
                { tag: "on hold", index: 19, marked: [1], indicator: 1 },
                { tag: "info", index: 20, marked: [2], indicator: 2 },
                { tag: "cart", index: 18, marked: [3], indicator: 3 },
                { tag: "takeaway catalogue", index: 4, marked: [0, 1, 2, 3], indicator: 1 },
                { tag: "another page", index: 6, marked: [], indicator: 1 }
            ]
        }

        function test_takeawayMarking(data) {
            const bar = createTemporaryObject(takeawayComponent, root, { index: data.index })
            compare(bar.height, 65)
            compare(bar.destinations.map(d => d.label), ["CATALOGUE", "ON HOLD", "INFO", "ORDER"])
            compare(bar.destinations.map(d => d.id), [1, 19, 20, 18])
            const shown = marking(bar)
            compare(shown.marked, data.marked)
            compare(shown.indicator, data.indicator)
        }

        function makeFrame() {
            const frame = createTemporaryObject(frameComponent, root)
            waitForRendering(frame)
            return frame
        }

        function barOf(frame, slot) {
            let found = null
            const walk = item => {
                if (item.slotName === slot)
                    found = item
                for (let i = 0; !found && i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(frame)
            return found.visible ? found.item : null
        }

        function tap(bar, id) {
            mouseClick(findChild(bar, "destination" + id))
        }

        function confirmShown() {
            return findChild(root.Overlay.overlay, "confirmContinue") !== null
        }

        function test_withoutATableOnlyTheMarkMoves() {
            const frame = makeFrame()
            const bar = barOf(frame, "bottomNavigationBar")
            compare(marking(bar).marked, [0])
            tap(bar, 1)
            compare(frame.notIndex, 1)
            compare(marking(bar).marked, [1])
            tap(bar, 2)
            compare(marking(bar).marked, [2])
            compare(AppViewModel.selectedIndex, 0)
            // TABLES navigates, and the plan's destination is marked again.
            tap(bar, 0)
            compare(frame.notIndex, -1)
            tryVerify(() => !AppViewModel.isLoading, 3000)
            compare(AppViewModel.selectedIndex, 0)
            compare(marking(bar).marked, [0])
        }

        function test_withATableTheBarNavigates() {
            MobileTestControl.chooseTable({ id: "t1", name: "T1", categoryId: "c1" })
            AppStoreControl.set("selectedIndex", 2)
            MobileTestControl.seedUnsentLines()
            const frame = makeFrame()
            const bar = barOf(frame, "bottomNavigationBar")
            compare(bar.count, -1)
            compare(marking(bar).marked, [2])
            // Back to the plan would drop the unsent lines: it asks.
            tap(bar, 0)
            tryVerify(confirmShown)
            compare(AppViewModel.selectedIndex, 2)
            mouseClick(findChild(root.Overlay.overlay, "confirmCancel"))
            tryVerify(() => !confirmShown(), 2000)
            compare(MobileTestControl.unsentLineCount(), 1)
            // The catalogue keeps the table and its lines.
            tap(bar, 1)
            tryCompare(AppViewModel, "selectedIndex", 1, 3000)
            compare(marking(bar).marked, [1])
            compare(MobileTestControl.unsentLineCount(), 1)
            verify(!confirmShown())
        }

        function test_takeawayTapsSelectTheirPage() {
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", 4)
            const frame = makeFrame()
            verify(barOf(frame, "bottomNavigationBar") === null)
            const bar = barOf(frame, "bottomNavigationBarTakeaway")
            for (const id of [19, 20, 18, 1]) {
                tap(bar, id)
                tryCompare(AppViewModel, "selectedIndex", id, 3000)
                tryVerify(() => !AppViewModel.isLoading, 3000)
                compare(marking(bar).marked, [bar.destinations.findIndex(d => d.id === id)])
            }
        }

        function test_noBarOutsideTheFlows() {
            AppStoreControl.set("mode", "Delivery")
            const frame = makeFrame()
            verify(barOf(frame, "bottomNavigationBar") === null)
            verify(barOf(frame, "bottomNavigationBarTakeaway") === null)
            // Dine-in on a placeholder page: the bar hides itself and its place with it.
            AppStoreControl.set("mode", "dineIn")
            AppStoreControl.set("selectedIndex", 12)
            verify(barOf(frame, "bottomNavigationBar") === null)
        }
    }
}
