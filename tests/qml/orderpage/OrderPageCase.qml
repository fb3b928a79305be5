import QtQuick
import QtTest
import Pellory
import PelloryOrderPageTest

// What the order page's tests share: the main frame at a size, finding what shows, and waiting
// for the stores to settle.
TestCase {
    id: testCase

    when: windowShown

    property Item host: null
    property Component frameComponent: null
    property var frame: null

    function open(width, height) {
        host.width = width
        host.height = height
        AppViewModel.setIsMobile(width < 850)
        frame = createTemporaryObject(frameComponent, host, { width: width, height: height })
        settle()
        return frame
    }

    function settle() {
        tryVerify(() => !OrderViewModel.isLoading && !OrderViewModel.loadingOrder && !TableCategoryViewModel.isServiceRequestLoading
                  && OrderPageTestControl.idle(), 10000)
        wait(30)
    }

    // The visible items called `name` under `parentItem` (popups included when it is the window's
    // overlay), top to bottom.
    function shown(name, parentItem) {
        const found = []
        const visit = item => {
            if (!item.visible)
                return
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(parentItem ? parentItem : host.Window.window.contentItem)
        return found.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
    }

    function one(name) {
        const found = shown(name)
        return found.length > 0 ? found[0] : null
    }

    function texts(name) {
        return shown(name).map(item => item.text)
    }

    function cleanupFrame() {
        settle()
        // Each close ends after the popup's exit animation.
        for (let i = 0; i < 10 && DialogHost.openCount > 0; ++i) {
            const before = DialogHost.openCount
            DialogHost.closeTop()
            tryVerify(() => DialogHost.openCount < before, 5000)
        }
        frame = null
    }
}
