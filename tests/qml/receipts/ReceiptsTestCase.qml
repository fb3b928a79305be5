import QtQuick
import QtQuick.Controls
import QtTest
import Pellory

// The receipts tests' shared steps on the main screen `frame`: the cards shown, a control tapped
// once it shows (scrolled into view as a cashier's swipe would), a receipt's details opened, and
// the confirmation on top.
TestCase {
    property var frame: null

    // The visible cards, in grid order.
    function cards() {
        const grid = findChild(frame, "receiptCards")
        if (!grid || !grid.visible)
            return []
        const found = []
        const items = grid.contentItem.children
        for (let i = 0; i < items.length; ++i)
            if (items[i].objectName === "receiptCard" && items[i].visible)
                found.push(items[i])
        return found.sort((a, b) => a.y !== b.y ? a.y - b.y : a.x - b.x)
    }

    function card(match) {
        return cards().find(match)
    }

    // Scrolls each flickable around `item`, innermost first, so that it shows.
    function reveal(item) {
        for (let holder = item.parent; holder && holder !== frame; holder = holder.parent) {
            if (holder.contentY === undefined || holder.contentHeight === undefined || holder.originY === undefined)
                continue
            const top = item.mapToItem(holder.contentItem, 0, 0).y
            if (top < holder.contentY || top + item.height > holder.contentY + holder.height)
                holder.contentY = Math.max(0, Math.min(top - 8, holder.contentHeight - holder.height))
            waitForItemPolished(holder)
        }
    }

    function tapItem(found) {
        for (let holder = found; holder && holder !== frame; holder = holder.parent)
            waitForItemPolished(holder)
        reveal(found)
        mouseClick(found)
    }

    function tap(name) {
        let found = null
        tryVerify(() => (found = findChild(frame, name)) !== null && found.visible && found.width > 0, 5000, name)
        tapItem(found)
    }

    // Taps the card and waits for a new panel with its details.
    function openDetails(c) {
        const details = findChild(frame, "receiptDetails")
        const before = details.item
        tapItem(c)
        tryVerify(() => details.item && details.item !== before
                  && details.item.infoState.display === ReceiptInfoState.Receipt, 10000)
        for (let holder = details.item; holder && holder !== frame; holder = holder.parent)
            waitForItemPolished(holder)
        return details.item
    }

    // The confirmation on top, once it shows.
    function alert() {
        let found = null
        tryVerify(() => (found = findChild(frame.Window.window.Overlay.overlay, "receiptAlert")) !== null && found.visible, 5000)
        return found
    }

    // Presses `button` of the confirmation and waits for it to go.
    function answer(button) {
        const b = findChild(alert(), button)
        waitForItemPolished(b.parent)
        mouseClick(b)
        tryVerify(() => findChild(frame.Window.window.Overlay.overlay, "receiptAlert") === null, 5000)
    }
}
