import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// What the order actions' tests share beyond the dialogs' helpers: the actions sheet opened as
// the more-actions buttons open it, or page 3; its tiles; the pickers' rows; and the table plan
// as it shows a table afterwards.
DialogTestCase {
    id: testCase

    // The actions sheet, opened as the more-actions buttons open it.
    function openActions() {
        OrderSettingsViewModel.setType("main")
        AppViewModel.setOrderSettingAction()
        DialogHost.bottomSheetAsync("OrderSettingsMobileView", {})
        const view = overlayItem("orderSettingsMobileView")
        tryVerify(() => view.height > 100)
        wait(300)  // the sheet's entry
        return view
    }

    // Page 3 of the main screen, as the bottom bar opens it.
    function openPage3(frame) {
        AppStoreControl.set("selectedIndex", 3)
        const view = find(frame, "orderSettingsView")
        tryVerify(() => view.visible && view.width > 0)
        return find(view, "orderSettingsMobileView")
    }

    function tile(view, name) {
        let loader = null
        tryVerify(() => (loader = find(view, "tile_" + name)) !== null && loader.item !== null, 3000, "tile " + name)
        return loader.item
    }

    // The tiles in grid order.
    function tileNames(view) {
        const grid = find(view, "actionsGrid")
        const cells = []
        const items = grid.contentItem.children
        for (let i = 0; i < items.length; ++i)
            if (items[i].objectName.startsWith("tile_") && items[i].visible)
                cells.push(items[i])
        cells.sort((a, b) => a.y !== b.y ? a.y - b.y : a.x - b.x)
        return cells.map(c => c.objectName.substring(5))
    }

    function tapTile(view, name) {
        press(tile(view, name))
    }

    // A tap once the lists have laid out what the last tap changed.
    function press(item) {
        wait(60)
        mouseClick(item)
    }

    // A tap on what the dialog layer shows under `name`.
    function tap(name) {
        wait(60)
        const item = overlayItem(name)
        mouseClick(item)
        return item
    }

    function pickerCategory(categoryId) { return overlayItem("pickerCategory_" + categoryId) }
    function pickerTable(tableId) { return overlayItem("pickerTable_" + tableId) }

    // Opens `categoryId` in the picker and chooses `tableId` there.
    function chooseTarget(categoryId, tableId) {
        tap("pickerCategory_" + categoryId)
        tap("pickerTable_" + tableId)
    }

    // The main hall full: its free tables T6 to T8 get a first round.
    function fillTheHall() {
        for (const free of ["t-6", "t-7", "t-8"])
            verify(OrderSettingsTestControl.occupy(free), free)
    }

    // Merge or split into T2 of the full main hall from T1: the hall opens, its tables in use show
    // what they owe on a darker shade than a free table of the terrace, and the request names T2.
    function joinInTheFullHall(action) {
        atWork("1111", "t-1", fillTheHall)
        if (action === "split")
            verify(OrderSettingsTestControl.loadCatalogue())
        tapTile(openActions(), action)
        const sheet = overlayItem(action === "merge" ? "actionMerge" : "actionSplit")
        if (action === "split") {
            tap("unitLine_1")
            tap("unitRow_1_0")
            press(find(sheet, "splitSelectTable"))
            tryVerify(() => find(sheet, "tablePicker").visible)
        }
        compare(find(pickerCategory("tc-hall"), "pickerCount").text, "0/8")
        tap("pickerCategory_tc-hall")
        const busy = pickerTable("t-2")
        verify(!busy.isFree)
        verify(find(busy, "pickerTableAmount").visible)
        verify(find(busy, "pickerTableAmount").text.length > 0)
        tap("pickerTable_t-2")
        compare(find(find(sheet, "routeTarget"), "routeText").text, "Σάλα - Τ2")
        shoot("actions_" + action + "_full_hall")
        // A free table of the terrace against a table in use of the same colour.
        tap("pickerCategory_tc-terrace")
        const free = pickerTable("v-3")
        const taken = pickerTable("v-2")
        verify(free.isFree && !taken.isFree)
        verify(!Qt.colorEqual(free.color, taken.color), free.color + " " + taken.color)
        verify(!find(free, "pickerTableAmount").visible)
        const button = find(sheet, action === "merge" ? "mergeButton" : "splitButton")
        verify(button.visible)
        press(button)
        const path = action === "merge" ? "DineIn/MergeTable" : "DineIn/SplitTable"
        tryVerify(() => OrderSettingsTestControl.count("POST", path) === 1, 5000)
        const sent = OrderSettingsTestControl.bodies("POST", path)[0]
        if (action === "merge") {
            compare(sent, { TableAId: "t-1", TableBId: "t-2", SetTableAasAvailable: true })
        } else {
            compare(sent.tableAId, "t-1")
            compare(sent.tableBId, "t-2")
        }
    }

    // A move needs a free table: the full hall stays shut.
    function moveFindsTheFullHallShut() {
        atWork("1111", "t-1", fillTheHall)
        tapTile(openActions(), "move")
        const sheet = overlayItem("actionMove")
        compare(find(pickerCategory("tc-hall"), "pickerCount").text, "0/8")
        tap("pickerCategory_tc-hall")
        wait(100)
        compare(find(sheet, "pickerTable_t-2"), null)
        tap("pickerCategory_tc-terrace")
        verify(pickerTable("v-3").isFree)
    }

    function routeTexts(sheet) {
        return [find(find(sheet, "routeSource"), "routeText").text, find(find(sheet, "routeTarget"), "routeText").text]
    }

    // The table plan's card of `tableId` in `categoryId`, as the plan shows it once that
    // category is chosen.
    function planCard(frame, categoryId, tableId) {
        tryCompare(AppViewModel, "selectedIndex", 0, 5000)
        TableCategoryViewModel.setSelectedTableCategoryAsync(categoryId)
        let card = null
        tryVerify(() => {
            const cards = []
            collect(frame, "tableCard", cards)
            card = cards.find(c => c.visible && c.tableId === tableId) || null
            return card !== null
        }, 5000, tableId + " on the plan")
        return card
    }

    function collect(item, name, out) {
        if (!item)
            return
        if (item.objectName === name)
            out.push(item)
        for (let i = 0; i < item.children.length; ++i)
            collect(item.children[i], name, out)
    }

    // The receipt-language dialog with its list open, light and dark, in English and Greek: the
    // languages by their names, whatever the texts' language.
    function shootReceiptLanguageList() {
        for (const dark of [false, true]) {
            for (const code of ["en", "el"]) {
                AppStoreControl.set("isDark", dark)
                atWork("1111", "t-1")
                OrderSettingsTestControl.loadLanguage(code)
                const view = openActions()
                tapTile(view, "receiptLanguage")
                const box = overlayItem("choiceBox")
                box.popup.open()
                tryVerify(() => box.popup.opened, 3000)
                shoot("receipt_language_list_" + code)
                box.popup.close()
                closeAll()
            }
        }
        OrderSettingsTestControl.loadLanguage("en")
    }

    // V2 merged into V1: the merge sheet has closed over the actions of the joined table, light
    // and dark, in each of `languages`.
    function shootMerged(languages) {
        for (const dark of [false, true]) {
            for (const code of languages) {
                AppStoreControl.set("isDark", dark)
                atWork("1111", "v-2")
                OrderSettingsTestControl.loadLanguage(code)
                tapTile(openActions(), "merge")
                const sheet = overlayItem("actionMerge")
                chooseTarget("tc-terrace", "v-1")
                press(find(sheet, "mergeButton"))
                gone("actionMerge")
                tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/MergeTable") === 1, 5000)
                tryCompare(TableCategoryViewModel, "selectedTable", "v-1", 5000)
                shoot("actions_merged_" + code)
                closeAll()
            }
        }
        OrderSettingsTestControl.loadLanguage("en")
        AppStoreControl.set("isDark", false)
    }

    // Every sheet and dialog of the actions, light and dark, at the window's size.
    function shootEveryAction() {
        for (const dark of [false, true]) {
            AppStoreControl.set("isDark", dark)
            const frame = atWork("1111", "t-1")
            verify(OrderSettingsTestControl.loadCatalogue())
            OrderSettingsTestControl.setPartialPayment(true)

            let view = openActions()
            shoot("actions_sheet")

            tapTile(view, "move")
            const move = overlayItem("actionMove")
            chooseTarget("tc-terrace", "v-3")
            shoot("actions_move")
            press(find(move, "sheetClose"))
            gone("actionMove")

            tapTile(view, "merge")
            overlayItem("actionMerge")
            chooseTarget("tc-terrace", "v-2")
            shoot("actions_merge")
            DialogHost.closeTop()
            gone("actionMerge")

            tapTile(view, "split")
            const split = overlayItem("actionSplit")
            tap("unitCheckBox_0")
            tap("unitLine_1")
            tap("unitRow_1_1")
            shoot("actions_split_units")
            // Every unit chosen: the refusal.
            for (let p = 1; p < 5; ++p) {
                const check = find(split, "unitCheckBox_" + p)
                if (check && check.visible) {
                    if (p === 1)
                        press(check)  // clears the partly chosen line
                    press(check)
                } else {
                    tap("unitLine_" + p)
                }
            }
            press(find(split, "splitSelectTable"))
            overlayItem("splitError")
            shoot("actions_split_refused", 150)
            tap("unitLine_2")
            press(find(split, "splitSelectTable"))
            chooseTarget("tc-terrace", "v-4")
            shoot("actions_split_table")
            DialogHost.closeTop()
            gone("actionSplit")

            tapTile(view, "orderType")
            overlayItem("orderTypeAlert")
            shoot("actions_order_type")
            tap("dialogCancel")
            gone("orderTypeAlert")

            tapTile(view, "receiptLanguage")
            overlayItem("receiptLanguageAlert")
            shoot("actions_receipt_language")
            tap("dialogCancel")
            gone("receiptLanguageAlert")

            tapTile(view, "deleteOrder")
            overlayItem("cancelOrderAlert")
            shoot("actions_delete")
            tap("dialogCancel")
            gone("cancelOrderAlert")

            tapTile(view, "partialPayment")
            gone("orderSettingsMobileView")
            overlayItem("partialPayment")
            tap("unitLine_1")
            tap("unitRow_1_0")
            tap("unitLine_2")
            shoot("actions_partial")
            closeAll()

            openPage3(frame)
            shoot("actions_page3")
            AppStoreControl.set("selectedIndex", 2)
        }
        AppStoreControl.set("isDark", false)
        OrderSettingsTestControl.setPartialPayment(false)
    }
}
