import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest

// The unsent-lines confirmation, opened the way the page-changing controls open it.
Item {
    id: root
    width: 1280
    height: 800

    DialogLayer { anchors.fill: parent }

    TestCase {
        name: "ConfirmNavigate"
        when: windowShown

        function init() {
            AppTestControl.resetFrameState()
            AppTestControl.seedUnsentOrder("t1")
            AppViewModel.setSelectedIndexAsync(3)
            compare(AppViewModel.selectedIndex, 3)
            verify(!AppViewModel.allowNavigate())
        }

        function cleanup() {
            // Let the reloads that CONTINUE started finish before the next test.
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

        function open(props) {
            DialogHost.showDialog("ConfirmNavigate", props)
            let button = null
            tryVerify(() => (button = find(root.Overlay.overlay, "confirmContinue")) !== null && button.visible)
            waitForRendering(root)
            return button
        }

        function dialogGone() {
            tryVerify(() => find(root.Overlay.overlay, "confirmContinue") === null, 2000)
        }

        function test_texts() {
            open({ changeMode: "Tables" })
            const title = find(root.Overlay.overlay, "confirmTitle")
            compare(title.text, "Unsent products")
            compare(title.font.pixelSize, 22)
            verify(find(root.Overlay.overlay, "confirmText").text.startsWith("The order includes products"))
            wait(400)
            grabImage(root).save("screenshots/confirm_navigate.png")
            mouseClick(find(root.Overlay.overlay, "confirmCancel"))
            dialogGone()
        }

        function test_continue_data() {
            return [
                { tag: "changeIndex 6", props: { changeMode: "changeIndex", index: 6 }, index: 6, mode: "Αποδείξεις" },
                { tag: "changeIndex without an index", props: { changeMode: "changeIndex" }, index: 3, mode: "dineIn" },
                { tag: "Tables", props: { changeMode: "Tables" }, index: 0, mode: "dineIn" },
                // changeMode runs first, then the catalogue page with the takeaway mode.
                { tag: "Takeaway", props: { changeMode: "Takeaway" }, index: 1, mode: "Takeaway" },
                { tag: "another text", props: { changeMode: "Elsewhere" }, index: 3, mode: "dineIn" }
            ]
        }

        function test_continue(data) {
            mouseClick(open(data.props))
            dialogGone()
            compare(AppTestControl.localLineIds(), ["sent"])
            tryCompare(AppViewModel, "selectedIndex", data.index, 3000)
            compare(AppViewModel.mode, data.mode)
            tryVerify(() => !AppViewModel.isLoading, 3000)
            compare(AppViewModel.selectedIndex, data.index)
        }

        function test_cancelOrATapBesideLeavesEverything_data() {
            return [{ tag: "cancel", beside: false }, { tag: "barrier", beside: true }]
        }

        function test_cancelOrATapBesideLeavesEverything(data) {
            open({ changeMode: "changeIndex", index: 6 })
            if (data.beside)
                mouseClick(root, 10, 10)
            else
                mouseClick(find(root.Overlay.overlay, "confirmCancel"))
            dialogGone()
            compare(AppTestControl.localLineIds(), ["new1", "sent"])
            compare(AppViewModel.selectedIndex, 3)
            compare(AppViewModel.mode, "dineIn")
            verify(!AppViewModel.allowNavigate())
        }
    }
}
