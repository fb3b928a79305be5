import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport
import "shift_tool_shots.js" as Shots

// The shift tools on a phone (400x800): every dialog and the revenue sheet fit the width.
Item {
    id: root
    width: 400
    height: 800

    Component { id: frameComponent; AppView { width: 400; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "ShiftToolsPhone"
        when: windowShown

        function init() {
            ChromeTestControl.reset()
            AppStoreControl.set("isMobile", true)
        }

        function cleanup() {
            AppStoreControl.set("isMobile", false)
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

        function inWindow(item) {
            const box = item.mapToItem(root, 0, 0, item.width, item.height)
            return box.x >= 0 && box.y >= 0 && box.x + box.width <= root.width + 0.5 && box.y + box.height <= root.height + 0.5
        }

        function test_revenueSheetFits() {
            verify(ChromeTestControl.logInAtBackend("1111"))
            createTemporaryObject(frameComponent, root)
            verify(ChromeTestControl.force({ Path: "FiscalReport/RevenueByUser", Body: [
                { NumberOfReceipt: 7, Date: "2025-03-13T09:00:00", Lastname: "Κωνσταντίνου", Firstname: "Μαρία", TotalAmount: 10.0 }] }))
            ShiftTools.revenueByUser()
            let search = null
            tryVerify(() => (search = find(root.Overlay.overlay, "revenueSearch")) !== null && search.visible, 3000)
            wait(400)
            mouseClick(search)
            let print = null
            tryVerify(() => (print = find(root.Overlay.overlay, "revenuePrint")) !== null && print.visible, 3000)
            for (const name of ["revenueSearch", "revenuePrint", "revenuePickDay", "revenueDate", "revenueClose"])
                verify(inWindow(find(root.Overlay.overlay, name)), name)
            // The table scrolls sideways inside its own box; the day and its buttons stay.
            const table = find(root.Overlay.overlay, "revenueTable")
            verify(table.contentWidth > table.width)
            const searchX = search.mapToItem(root, 0, 0).x
            table.contentX = 200
            compare(search.mapToItem(root, 0, 0).x, searchX)
            mouseClick(find(root.Overlay.overlay, "revenueClose"))
        }

        function test_screenshots() {
            verify(ChromeTestControl.logInAtBackend("1111"))
            createTemporaryObject(frameComponent, root)
            Shots.shootAll(this, root, root.Overlay.overlay, ChromeTestControl, ShiftTools, AppStoreControl, 400)
        }
    }
}
