import QtQuick
import QtQuick.Controls
import QtTest
import Pellory

Item {
    id: root
    width: 1000
    height: 700

    readonly property var window: root.Window.window

    DialogLayer { anchors.fill: parent }

    Component { id: sheetComponent; BottomSheet {} }
    Component { id: viewComponent; Rectangle { implicitWidth: 300; implicitHeight: 200; color: "red" } }
    Component { id: wideViewComponent; Rectangle { implicitWidth: 900; implicitHeight: 200 } }
    Component {
        id: dialogComponent
        FadeDialog {
            CustomDialog { dialogHeight: 620 }
        }
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function cleanup() {
            root.window.width = 1000
        }

        function test_sheetWidthOnAWideWindow() {
            const narrow = createTemporaryObject(sheetComponent, root, { view: viewComponent })
            narrow.open()
            tryCompare(narrow, "opened", true)
            compare(narrow.width, 500)
            narrow.close()
            const wide = createTemporaryObject(sheetComponent, root, { view: wideViewComponent })
            wide.open()
            tryCompare(wide, "opened", true)
            compare(wide.width, 700)
            wide.close()
        }

        function test_sheetFillsAMobileWindow() {
            root.window.width = 400
            const sheet = createTemporaryObject(sheetComponent, root, { view: viewComponent })
            sheet.open()
            tryCompare(sheet, "opened", true)
            compare(sheet.width, 400)
            compare(sheet.contentItem.padding, 0)
            sheet.close()
        }

        function test_seeThroughSheetDimsNothingAndStillClosesOnTapOutside() {
            const sheet = createTemporaryObject(sheetComponent, root, { view: viewComponent, withOpacity: true })
            sheet.open()
            tryCompare(sheet, "opened", true)
            mouseClick(root, 10, 10)
            tryCompare(sheet, "visible", false)
        }

        function test_downwardDragClosesUnlessDisabled_data() {
            return [{ tag: "drag enabled", enableDrag: true }, { tag: "drag disabled", enableDrag: false }]
        }

        function test_downwardDragClosesUnlessDisabled(data) {
            const sheet = createTemporaryObject(sheetComponent, root, { view: viewComponent, enableDrag: data.enableDrag })
            sheet.open()
            tryCompare(sheet, "opened", true)
            mouseDrag(sheet.contentItem, 150, 20, 0, 180, Qt.LeftButton, Qt.NoModifier, 10)
            wait(300)
            compare(sheet.visible, !data.enableDrag)
            if (sheet.visible) {
                // A tap outside still closes it.
                mouseClick(root, 10, 10)
                tryCompare(sheet, "visible", false)
            }
        }

        function test_customDialogFrameSize() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.contentItem.children[0].width, 350)
            compare(dialog.contentItem.children[0].height, 620)
            mouseClick(root, 5, 5)
            tryCompare(dialog, "visible", false)
        }

        function probeUrl() {
            return Qt.resolvedUrl("DialogProbe.qml").toString()
        }

        function findProbe() {
            const overlay = root.Window.window.Overlay.overlay
            return findChild(overlay, "dialogProbe")
        }

        function test_dialogCompletesWithItsResult() {
            let result = "pending"
            DialogHost.showDialog(probeUrl(), { answer: "VIP" }).then(value => { result = value })
            tryVerify(() => findProbe() !== null)
            const probe = findProbe()
            tryVerify(() => probe.visible && probe.width > 0)
            compare(result, "pending")
            mouseClick(findChild(probe, "probeOk"))
            tryCompare(DialogHost, "openCount", 0)
            compare(result, "VIP")
        }

        function test_dismissedDialogCompletesWithoutResult() {
            let result = "pending"
            DialogHost.showDialog(probeUrl(), { answer: "VIP" }).then(value => { result = value })
            tryVerify(() => findProbe() !== null)
            wait(300)
            mouseClick(root, 5, 5)
            tryCompare(DialogHost, "openCount", 0)
            compare(result, undefined)
        }

        // Either the opener or the content can keep a dialog open on a tap outside and Escape.
        function test_undismissibleDialogIgnoresTapsOutside_data() {
            return [{ tag: "opener says so", hostFlag: false, contentFlag: true },
                    { tag: "content says so", hostFlag: true, contentFlag: false }]
        }

        function test_undismissibleDialogIgnoresTapsOutside(data) {
            let done = false
            DialogHost.showDialog(probeUrl(), { dismissible: data.contentFlag }, data.hostFlag).then(() => { done = true })
            tryVerify(() => findProbe() !== null)
            const probe = findProbe()
            wait(300)
            mouseClick(root, 5, 5)
            keyClick(Qt.Key_Escape)
            wait(200)
            verify(probe.visible)
            compare(DialogHost.openCount, 1)
            mouseClick(findChild(probe, "probeOk"))
            tryVerify(() => done)
        }

        function test_closeTopClosesTheSheetAboveADialog() {
            let dialogDone = false
            let sheetDone = false
            DialogHost.showDialog(probeUrl(), { dismissible: false }).then(() => { dialogDone = true })
            DialogHost.bottomSheetAsync("NotAvailable", {}).then(() => { sheetDone = true })
            compare(DialogHost.openCount, 2)
            wait(300)
            verify(DialogHost.closeTop())
            tryVerify(() => sheetDone)
            verify(!dialogDone)
            verify(DialogHost.closeTop())
            tryVerify(() => dialogDone)
            verify(!DialogHost.closeTop())
        }

        function test_dialogHostSheetCompletesWhenClosed() {
            let done = false
            DialogHost.bottomSheetAsync("NotAvailable", {}).then(() => { done = true })
            wait(50)
            verify(!done)
            mouseClick(root, 5, 5)
            tryVerify(() => done, 2000)
        }
    }
}
