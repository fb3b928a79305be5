import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// What the customer dialogs' tests share: the main screen of a user at the sample back end,
// finding what the dialog layer shows, typing like a user, closing what a test left open, and
// saving screenshots.
TestCase {
    id: testCase

    // The window's content, holding a DialogLayer.
    property Item root
    property Component frameComponent
    // The screenshots' file suffix ("1280x800").
    property string size: ""

    when: windowShown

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

    // Every visible item named `name` below `item`, in tree order.
    function findAll(item, name, into) {
        const list = into || []
        if (!item)
            return list
        if (item.objectName === name && item.visible)
            list.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], name, list)
        return list
    }

    function overlayItem(name) {
        let item = null
        tryVerify(() => (item = find(root.Overlay.overlay, name)) !== null && item.visible, 5000, name + " shown")
        return item
    }

    function shown(name) {
        const item = find(root.Overlay.overlay, name)
        return item !== null && item.visible
    }

    function gone(name) {
        tryVerify(() => !shown(name), 3000, name + " gone")
    }

    function anyOpen() {
        const c = root.Overlay.overlay.children
        for (let i = 0; i < c.length; ++i)
            if (c[i].visible)
                return true
        return false
    }

    // Closes what a test left open, through the host, as a store would.
    function closeAll() {
        for (let attempt = 0; attempt < 5 && anyOpen(); ++attempt) {
            DialogHost.closeTop()
            wait(350)
        }
        verify(!anyOpen())
    }

    // The main screen of `pin`'s user with `tableId` chosen (none for ""), in place of the one
    // shown before.
    property Item frame: null
    function atWork(pin, tableId) {
        if (frame)
            frame.destroy()
        verify(CustomerTestControl.logInAtBackend(pin))
        if (tableId)
            verify(CustomerTestControl.chooseTable(tableId))
        frame = frameComponent ? createTemporaryObject(frameComponent, root) : null
        if (frame)
            waitForRendering(frame)
        return frame
    }

    function storeIdle() {
        tryVerify(() => !OrderSettingsViewModel.isServiceRequestLoading, 10000, "store idle")
    }

    // Types `text` into `field` after emptying it, key by key.
    function typeInto(field, text) {
        mouseClick(field)
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const ch of text)
            keyClick(ch)
    }

    // A grab renders the window as it is.
    function shoot(name, settle) {
        wait(settle === undefined ? 400 : settle)  // the sheet's entry animation
        grabImage(root).save("screenshots/customers_" + name + "_" + size + (AppViewModel.isDark ? "_dark" : "_light") + ".png")
    }
}
