import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// What the order dialogs' tests share: the main screen of a user at the sample back end, finding
// what the dialog layer shows, closing what a test left open, and the screenshots of every
// dialog at the size of the window, light and dark.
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
        tryVerify(() => find(root.Overlay.overlay, name) === null, 3000, name + " gone")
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
    // shown before: only one frame takes the notices.
    property Item frame: null
    // `prepare`, when given, runs once the user is logged in, before the table is chosen.
    function atWork(pin, tableId, prepare) {
        if (frame)
            frame.destroy()
        verify(OrderSettingsTestControl.logInAtBackend(pin))
        if (prepare)
            prepare()
        if (tableId)
            verify(OrderSettingsTestControl.chooseTable(tableId))
        frame = createTemporaryObject(frameComponent, root)
        waitForRendering(frame)
        verify(OrderSettingsTestControl.settleScreens())
        return frame
    }

    function noticeShown(frame, text) {
        tryVerify(() => { const t = find(frame.snackBars.bar, "snackText"); return t !== null && t.visible && t.text === text }, 5000)
    }

    // A grab renders the window as it is; waiting for a new frame instead could outlast a notice.
    function shoot(name, settle) {
        wait(settle === undefined ? 400 : settle)  // the popup's entry animation
        grabImage(root).save("screenshots/order_settings_" + name + "_" + size + (AppViewModel.isDark ? "_dark" : "_light") + ".png")
    }

    function typeInto(field, text) {
        mouseClick(field)
        // The tap selects the whole text once the field has placed its cursor.
        tryCompare(field, "selectedText", field.text)
        keyClick(Qt.Key_Backspace)
        for (const ch of text)
            keyClick(ch === "\n" ? Qt.Key_Return : ch)
    }

    // The persons dialog refusing "abc", light and dark, in each of `languages`.
    function shootPersonsRefused(languages) {
        for (const dark of [false, true]) {
            for (const code of languages) {
                AppStoreControl.set("isDark", dark)
                atWork("1111", "t-1")
                OrderSettingsTestControl.loadLanguage(code)
                OrderSettingsDialogs.persons(4)
                typeInto(overlayItem("personsField"), "abc")
                mouseClick(overlayItem("dialogUpdate"))
                overlayItem("personsError")
                shoot("persons_refused_" + code)
                closeAll()
            }
        }
        OrderSettingsTestControl.loadLanguage("en")
        AppStoreControl.set("isDark", false)
    }

    // Every dialog, the discount list, the no-rights text and a refused discount's notice.
    function shootEveryDialog() {
        for (const dark of [false, true]) {
            AppStoreControl.set("isDark", dark)
            const frame = atWork("1111", "t-1")

            OrderSettingsDialogs.persons(4)
            overlayItem("personsField")
            shoot("persons")
            typeInto(overlayItem("personsField"), "abc")
            mouseClick(overlayItem("dialogUpdate"))
            overlayItem("personsError")
            shoot("persons_refused")
            closeAll()

            OrderSettingsDialogs.tableName("Window, by the plane tree")
            overlayItem("tableNameField")
            shoot("table_name")
            closeAll()

            OrderSettingsDialogs.comments("No onions in the salad.\nThe moussaka after the starters.\nBring the bill with the coffee.")
            overlayItem("commentsField")
            shoot("comments")
            closeAll()

            OrderSettingsDialogs.discount("order")
            const choice = overlayItem("discountChoice")
            mouseClick(choice)
            tryVerify(() => choice.popup.opened && choice.popup.contentItem.itemAtIndex(1) !== null)
            shoot("discount_list")
            mouseClick(choice.popup.contentItem.itemAtIndex(1))
            overlayItem("discountApply")
            shoot("discount_chosen")
            // A refusal: the notice shows once the sheet has closed.
            verify(OrderSettingsTestControl.force('{"Path":"Discount/SetDiscount","Status":400,"Body":{"ErrorCode":"DiscountExceedsOrderAmount"}}'))
            mouseClick(overlayItem("discountApply"))
            gone("orderDiscount")
            noticeShown(frame, "Discount cannot be applied")
            shoot("discount_refused", 0)

            atWork("2222", "t-1")
            OrderSettingsDialogs.discount("order")
            overlayItem("discountNoRights")
            shoot("discount_no_rights")
            closeAll()
        }
        AppStoreControl.set("isDark", false)
    }
}
