import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest

// The unsent-lines confirmation as the store's navigation action shows it: the real dialog, and
// what each of its answers makes of the navigation.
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

        // Asks for page `page` in `mode` with the table's unsent lines at stake; the action's
        // outcome lands in `result.outcome`.
        function open(page, mode) {
            const result = { outcome: undefined }
            AppViewModel.navigateAsync(page, mode || "").then(outcome => result.outcome = outcome)
            let button = null
            tryVerify(() => (button = find(root.Overlay.overlay, "confirmContinue")) !== null && button.visible)
            waitForRendering(root)
            return result
        }

        function dialogGone() {
            tryVerify(() => find(root.Overlay.overlay, "confirmContinue") === null, 2000)
        }

        function test_texts() {
            open(MainPage.TablePlan)
            const title = find(root.Overlay.overlay, "confirmTitle")
            compare(title.text, "Unsent products")
            compare(title.font.pixelSize, 22)
            verify(find(root.Overlay.overlay, "confirmText").text.startsWith("The order includes products"))
            wait(400)
            grabImage(root).save("screenshots/confirm_navigate.png")
            mouseClick(find(root.Overlay.overlay, "confirmCancel"))
            dialogGone()
        }

        function test_continueDropsTheLinesAndSwitches() {
            const result = open(MainPage.Catalogue, AppMode.takeaway)
            mouseClick(find(root.Overlay.overlay, "confirmContinue"))
            dialogGone()
            tryCompare(result, "outcome", AppViewModel.Confirmed, 3000)
            compare(AppTestControl.localLineIds(), ["sent"])
            compare(AppViewModel.selectedIndex, MainPage.Catalogue)
            compare(AppViewModel.mode, AppMode.takeaway)
        }

        function test_cancelOrATapBesideLeavesEverything_data() {
            return [{ tag: "cancel", beside: false }, { tag: "barrier", beside: true }]
        }

        function test_cancelOrATapBesideLeavesEverything(data) {
            const result = open(MainPage.Receipts)
            if (data.beside)
                mouseClick(root, 10, 10)
            else
                mouseClick(find(root.Overlay.overlay, "confirmCancel"))
            dialogGone()
            tryCompare(result, "outcome", AppViewModel.Refused, 3000)
            compare(AppTestControl.localLineIds(), ["new1", "sent"])
            compare(AppViewModel.selectedIndex, 3)
            compare(AppViewModel.mode, "dineIn")
            verify(!AppViewModel.allowNavigate())
        }
    }
}
