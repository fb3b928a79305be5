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

    // The shown item named `name` (a closing sheet's parts are no longer shown), once it stands
    // still: a sheet that opens grows to its content and rises, and a tap must find it in place.
    function overlayItem(name) {
        let item = null
        tryVerify(() => (item = findAll(root.Overlay.overlay, name)[0] || null) !== null, 5000, name + " shown")
        const place = () => {
            const p = item.mapToItem(root, 0, 0)
            return p.x + "," + p.y + "," + item.width + "," + item.height
        }
        let last = place()
        for (let still = 0, tries = 0; still < 3 && tries < 60; ++tries) {
            wait(40)
            const here = place()
            still = here === last ? still + 1 : 0
            last = here
        }
        return item
    }

    function shown(name) { return findAll(root.Overlay.overlay, name).length > 0 }

    function gone(name) {
        tryVerify(() => !shown(name), 3000, name + " gone")
    }

    function anyOpen() {
        const c = root.Overlay.overlay.children
        // A notice floats over everything and goes by itself: it is not left open.
        for (let i = 0; i < c.length; ++i)
            if (c[i].visible && findChild(c[i], "snackBar") === null)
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
    // Scrolls the list holding `item` until the item shows, as a user's swipe would.
    function reveal(item) {
        let list = item.parent
        while (list && list.contentY === undefined)
            list = list.parent
        if (!list)
            return
        const top = item.mapToItem(list.contentItem, 0, 0).y
        if (top < list.contentY)
            list.contentY = top
        else if (top + item.height > list.contentY + list.height)
            list.contentY = Math.min(top + item.height - list.height, list.contentHeight - list.height)
        wait(20)
    }

    function tap(item) {
        reveal(item)
        mouseClick(item)
    }

    function typeInto(field, text) {
        reveal(field)
        mouseClick(field)
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const ch of text)
            typeKey(field, ch)
    }

    // One key into the focused `field`; letters the test keyboard lacks (Greek ones, the space)
    // go in as an input method would put them.
    function typeKey(field, ch) {
        if (ch !== " " && ch.charCodeAt(0) < 128)
            keyClick(ch)
        else
            field.insert(field.cursorPosition, ch)
    }

    // A grab renders the window as it is; `language` goes into the name ("el").
    property string language: "en"
    function shoot(name, settle) {
        wait(settle === undefined ? 400 : settle)  // the sheet's entry animation
        grabImage(root).save("screenshots/customers_" + name + "_" + size + (AppViewModel.isDark ? "_dark" : "_light")
                             + (language === "en" ? "" : "_" + language) + ".png")
    }

    // Every customer dialog in its telling states, on the main screen of a table's order: light
    // and dark in English, light in Greek (the longest texts).
    function shootEveryDialog() {
        for (const look of [{ dark: false, language: "en" }, { dark: true, language: "en" }, { dark: false, language: "el" }]) {
            AppStoreControl.set("isDark", look.dark)
            CustomerTestControl.loadLanguage(look.language)
            language = look.language
            atWork("1111", "t-1")

            CustomerDialogs.create()
            overlayItem("customerTypeChooser")
            shoot("chooser")

            mouseClick(overlayItem("chooseCompany"))
            typeInto(overlayItem("vatSearchField"), "094014201")
            mouseClick(overlayItem("vatSearchGo"))
            storeIdle()
            overlayItem("customerForm")
            shoot("company_after_lookup")

            // The seed holds this company already: the save is refused.
            typeInto(overlayItem("input_firstName"), "Anna")
            typeInto(overlayItem("input_phone"), "2109600111")
            tap(overlayItem("createCustomerSave"))
            const banner = overlayItem("userExistsBanner")
            reveal(banner)
            shoot("user_exists_banner", 100)
            closeAll()

            CustomerDialogs.create()
            mouseClick(overlayItem("chooseIndividual"))
            overlayItem("customerForm")
            typeInto(overlayItem("input_floor"), "2")
            tap(overlayItem("createCustomerSave"))
            reveal(overlayItem("field_lastName"))
            shoot("individual_errors", 100)
            closeAll()

            CustomerDialogs.link()
            typeInto(overlayItem("customerSearchField"), "exa")
            tryVerify(() => OrderSettingsViewModel.customers && OrderSettingsViewModel.customers.length > 1, 5000)
            storeIdle()
            shoot("link_results")
            closeAll()

            CustomerDialogs.edit(CustomerTestControl.customerRecord("c-3"))
            overlayItem("customerForm")
            shoot("edit")
            closeAll()
        }
        AppStoreControl.set("isDark", false)
        CustomerTestControl.loadLanguage("en")
        language = "en"
    }
}
