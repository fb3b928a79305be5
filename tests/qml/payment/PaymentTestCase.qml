import QtQuick
import QtQuick.Controls
import QtTest

// The payment tests' shared taps: find a control by its objectName once it shows, and tap it once
// the rows and columns around it are laid out (a row that has just appeared has no place yet).
TestCase {
    // The payment screen shown in a dialog or sheet, or null.
    function paymentScreen(root) {
        return findChild(root.Window.window.Overlay.overlay, "paymentView")
    }

    // `name` whether it shows or not.
    function child(view, name) {
        const found = findChild(view, name)
        verify(found, name)
        return found
    }

    // `name` once it shows.
    function item(view, name) {
        let found = null
        tryVerify(() => (found = findChild(view, name)) !== null && found.visible && found.width > 0, 5000, name)
        return found
    }

    function tap(view, name) {
        const found = item(view, name)
        for (let holder = found; holder && holder !== view; holder = holder.parent)
            waitForItemPolished(holder)
        mouseClick(found)
    }

    function type(view, keys) {
        for (const key of keys)
            tap(view, "key_" + key)
    }
}
