import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The order actions on a wide screen against the sample back end: the sheet's tiles, move, merge,
// split, delete, the partial-payment chooser and the order-type and receipt-language dialogs, each
// followed to what the back end holds and what the table plan shows.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: frameFactory; AppView { width: 1280; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    ActionsTestCase {
        name: "OrderActions"
        root: root
        frameComponent: frameFactory
        size: "1280x800"

        function cleanup() {
            closeAll()
            tryVerify(() => !OrderSettingsViewModel.isServiceRequestLoading && !OrderSettingsViewModel.isLoading, 5000)
            PaymentScreen.close()
            AppStoreControl.set("isDark", false)
            OrderSettingsTestControl.setPartialPayment(false)
        }

        // The longest texts, light and dark, with every tile of an open order.
        function test_greekScreenshots() {
            atWork("1111", "t-1")
            OrderSettingsTestControl.setPartialPayment(true)
            OrderSettingsTestControl.loadLanguage("el")
            for (const dark of [false, true]) {
                AppStoreControl.set("isDark", dark)
                openActions()
                shoot("actions_sheet_el")
                closeAll()
            }
            OrderSettingsTestControl.loadLanguage("en")
        }

        function test_tilesByTable_data() {
            return [
                { tag: "no table", table: "", tiles: ["orderAnalysis", "orderType", "persons", "linkCustomer", "createCustomer"] },
                { tag: "free table", table: "v-3",
                  tiles: ["orderAnalysis", "orderType", "persons", "tableName", "linkCustomer", "createCustomer"] },
                { tag: "open order", table: "t-1",
                  tiles: ["orderAnalysis", "orderType", "persons", "comments", "tableName", "linkCustomer", "createCustomer",
                          "receiptLanguage", "move", "split", "merge", "deleteOrder"] },
            ]
        }

        function test_tilesByTable(data) {
            atWork("1111", data.table)
            const view = openActions()
            compare(tileNames(view), data.tiles)
            // Five columns from 850 wide.
            const first = tile(view, "orderAnalysis")
            verify(Math.abs(first.width - view.width / 5) < 4, "tile " + first.width + " of " + view.width)
            compare(tile(view, "persons").persons, data.table === "t-1" ? 4 : 0)
        }

        function test_partialPaymentTileFollowsTheSetting() {
            atWork("1111", "t-1")
            OrderSettingsTestControl.setPartialPayment(true)
            const view = openActions()
            compare(tileNames(view)[2], "partialPayment")
            OrderSettingsTestControl.setPartialPayment(false)
            tryVerify(() => tileNames(view).indexOf("partialPayment") < 0)
        }

        // The customer tiles open their dialogs over the sheet and leave it open beneath.
        function test_customerTilesOpenOverTheSheet_data() {
            return [ { tag: "link", tile: "linkCustomer", dialog: "linkCustomer" },
                     { tag: "create", tile: "createCustomer", dialog: "createCustomer" } ]
        }

        function test_customerTilesOpenOverTheSheet(data) {
            atWork("1111", "t-1")
            tapTile(openActions(), data.tile)
            tap(data.dialog + "Close")
            gone(data.dialog)
            wait(300)
            verify(shown("orderSettingsMobileView"))
        }

        function test_closeButtonAndAnalysis() {
            atWork("1111", "t-1")
            let view = openActions()
            press(find(view, "actionsClose"))
            gone("orderSettingsMobileView")
            view = openActions()
            // Analysis closes the sheet at once; the outcome comes as a notice.
            tapTile(view, "orderAnalysis")
            gone("orderSettingsMobileView")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/OrderAnalysis") === 1, 5000)
        }

        // T1 to the free V3: the flag as ticked, both sheets closed, then the table plan.
        function test_moveToAFreeTable() {
            const frame = atWork("1111", "t-1")
            tapTile(openActions(), "move")
            const sheet = overlayItem("actionMove")
            compare(find(sheet, "moveButton").visible, false)
            // Only the free tables are offered, never the current one.
            tap("pickerCategory_tc-hall")
            verify(find(sheet, "pickerTable_t-2") === null)
            verify(find(sheet, "pickerTable_t-1") === null)
            tap("pickerCategory_tc-hall")
            chooseTarget("tc-terrace", "v-3")
            compare(routeTexts(sheet)[1], find(pickerCategory("tc-terrace"), "pickerCategoryName").text + " - "
                                          + find(pickerTable("v-3"), "pickerTableName").text)
            // Choosing it again clears the target and the button.
            tap("pickerTable_v-3")
            compare(find(sheet, "moveButton").visible, false)
            tap("pickerTable_v-3")
            press(find(sheet, "markAsAvailable"))
            press(find(sheet, "moveButton"))
            gone("actionMove")
            gone("orderSettingsMobileView")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/MoveTable") === 1, 5000)
            compare(OrderSettingsTestControl.bodies("POST", "DineIn/MoveTable")[0],
                    { tableAId: "t-1", tableBId: "v-3", SetTableAasAvailable: false })
            verify(!planCard(frame, "tc-terrace", "v-3").isFree)
            compare(OrderSettingsTestControl.tableState("v-3").Units, 11)
        }

        function test_theXClosesTheMoveSheetAlone() {
            atWork("1111", "t-1")
            tapTile(openActions(), "move")
            chooseTarget("tc-terrace", "v-4")
            press(find(overlayItem("actionMove"), "sheetClose"))
            gone("actionMove")
            wait(300)
            verify(shown("orderSettingsMobileView"))
            compare(OrderSettingsTestControl.count("POST", "DineIn/MoveTable"), 0)
        }

        // V2 into V1: the current table cannot be chosen; MERGE closes the merge sheet on a wide
        // screen and leaves the actions sheet; V1 becomes the selected table.
        function test_mergeTwoTables() {
            const frame = atWork("1111", "v-2")
            tapTile(openActions(), "merge")
            const sheet = overlayItem("actionMerge")
            tap("pickerCategory_tc-terrace")
            tap("pickerTable_v-2")
            compare(find(sheet, "mergeButton").visible, false)
            tap("pickerTable_v-1")
            verify(find(sheet, "mergeButton").visible)
            press(find(sheet, "mergeButton"))
            gone("actionMerge")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/MergeTable") === 1, 5000)
            compare(OrderSettingsTestControl.bodies("POST", "DineIn/MergeTable")[0],
                    { TableAId: "v-2", TableBId: "v-1", SetTableAasAvailable: true })
            tryCompare(TableCategoryViewModel, "selectedTable", "v-1", 5000)
            verify(shown("orderSettingsMobileView"))
            closeAll()
            AppStoreControl.set("selectedIndex", 0)
            verify(planCard(frame, "tc-terrace", "v-2").isFree)
            verify(!planCard(frame, "tc-terrace", "v-1").isFree)
        }

        // Two of T1's four souvlakis to V3: one line id per unit, both sheets closed, T1 keeps
        // the rest and V3 shows as in use.
        function test_splitTwoUnitsOff() {
            const frame = atWork("1111", "t-1")
            verify(OrderSettingsTestControl.loadCatalogue())
            tapTile(openActions(), "split")
            const sheet = overlayItem("actionSplit")
            compare(find(find(sheet, "splitUnits"), "routeText").text, "0 / 11")
            tap("unitLine_1")
            // The units carry the catalogue's first name of the product.
            verify(find(overlayItem("unitRow_1_3"), "unitLabel").text.startsWith("4 - "))
            verify(!find(overlayItem("unitRow_1_3"), "unitLabel").text.endsWith(Lang.product_unknown))
            tap("unitRow_1_0")
            tap("unitRow_1_3")
            compare(find(find(sheet, "splitUnits"), "routeText").text, "2 / 11")
            press(find(sheet, "splitSelectTable"))
            chooseTarget("tc-terrace", "v-3")
            // The current table is marked and cannot be chosen.
            verify(find(sheet, "pickerTable_t-1") === null)
            press(find(sheet, "splitButton"))
            gone("actionSplit")
            gone("orderSettingsMobileView")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/SplitTable") === 1, 5000)
            const sent = OrderSettingsTestControl.bodies("POST", "DineIn/SplitTable")[0]
            compare(sent.tableAId, "t-1")
            compare(sent.tableBId, "v-3")
            compare(sent.orderProductIdsForRemove.length, 2)
            compare(sent.orderProductIdsForRemove[0], sent.orderProductIdsForRemove[1])
            tryCompare(OrderSettingsTestControl.tableState("t-1"), "Units", 9, 5000)
            compare(OrderSettingsTestControl.tableState("v-3").Units, 2)
            AppStoreControl.set("selectedIndex", 0)
            verify(!planCard(frame, "tc-terrace", "v-3").isFree)
        }

        function test_splitRefusesEveryUnitAndGoesBack() {
            atWork("1111", "t-4")
            tapTile(openActions(), "split")
            const sheet = overlayItem("actionSplit")
            // T4: two coffees and a water.
            tap("unitCheckBox_0")
            tap("unitLine_1")
            press(find(sheet, "splitSelectTable"))
            verify(overlayItem("splitError").visible)
            verify(find(sheet, "selectProducts").visible)
            // One unit fewer passes; BACK drops the units.
            tap("unitLine_1")
            press(find(sheet, "splitSelectTable"))
            tryVerify(() => find(sheet, "tablePicker").visible)
            verify(find(sheet, "splitBack").visible)
            verify(!find(sheet, "splitButton").visible)
            press(find(sheet, "splitBack"))
            compare(find(find(sheet, "splitUnits"), "routeText").text, "0 / 3")
        }

        function test_deleteAnOrder() {
            const frame = atWork("1111", "t-4")
            let view = openActions()
            // CANCEL leaves the order and the sheet.
            tapTile(view, "deleteOrder")
            overlayItem("cancelOrderAlert")
            tap("dialogCancel")
            gone("cancelOrderAlert")
            verify(shown("orderSettingsMobileView"))
            tapTile(view, "deleteOrder")
            overlayItem("cancelOrderAlert")
            tap("dialogUpdate")
            gone("cancelOrderAlert")
            gone("orderSettingsMobileView")
            tryVerify(() => OrderSettingsTestControl.count("DELETE", "DineIn/CancelDineInOrder") === 1, 5000)
            const sent = OrderSettingsTestControl.bodies("DELETE", "DineIn/CancelDineInOrder")[0]
            compare(sent.TableId, "t-4")
            compare(sent.OrderOrigin, 2)
            verify(planCard(frame, "tc-hall", "t-4").isFree)
        }

        function test_orderTypeDialogKeepsThePickInTheSheet() {
            atWork("1111", "t-1")
            const view = openActions()
            tapTile(view, "orderType")
            const types = OrderSettingsDialogs.orderTypeChoices()
            let box = overlayItem("choiceBox")
            compare(box.currentIndex, 0)
            compare(box.displayText, types[0].name)
            box.currentIndex = 1
            box.activated(1)
            tap("dialogCancel")
            gone("orderTypeAlert")
            tapTile(view, "orderType")
            box = overlayItem("choiceBox")
            compare(box.displayText, types[1].name)
            tap("dialogUpdate")
            gone("orderTypeAlert")
            // UPDATE closes the actions sheet too.
            gone("orderSettingsMobileView")
        }

        function test_receiptLanguageSendsTheValueAndKeepsTheSheet() {
            atWork("1111", "t-1")
            const view = openActions()
            tapTile(view, "receiptLanguage")
            const box = overlayItem("choiceBox")
            // Found at 1280x800: the list read "en", "el", "es". A waiter picks the guest's
            // language by its name.
            compare(box.displayText, "English")
            compare([0, 1, 2].map(i => box.textAt(i)), ["English", "Ελληνικά", "Español"])
            box.currentIndex = 1
            box.activated(1)
            tap("dialogUpdate")
            gone("receiptLanguageAlert")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/UpdateLanguageAtDineInOrder") === 1, 5000)
            compare(OrderSettingsTestControl.bodies("POST", "DineIn/UpdateLanguageAtDineInOrder")[0].Language, 2)
            wait(300)
            verify(shown("orderSettingsMobileView"))
        }

        function test_emptyListsDisableUpdate_data() {
            return [ { tag: "empty lists", absent: false }, { tag: "no lists", absent: true } ]
        }

        function test_emptyListsDisableUpdate(data) {
            atWork("1111", "t-1")
            OrderSettingsTestControl.dropInitialDataLists(data.absent)
            const view = openActions()
            for (const name of ["orderType", "receiptLanguage"]) {
                tapTile(view, name)
                verify(overlayItem("choiceEmpty").visible)
                const update = overlayItem("dialogUpdate")
                verify(!update.enabled)
                mouseClick(update)
                wait(200)
                verify(shown("choiceEmpty"), "stays open")
                tap("dialogCancel")
                gone("choiceEmpty")
            }
            compare(OrderSettingsTestControl.requestCount(), 0)
            verify(shown("orderSettingsMobileView"))
        }

        // Two of T1's units handed to the payment screen, one {id, 1} per unit.
        function test_partialPaymentHandsUnitsToThePaymentScreen() {
            atWork("1111", "t-1")
            OrderSettingsTestControl.setPartialPayment(true)
            tapTile(openActions(), "partialPayment")
            gone("orderSettingsMobileView")
            const panel = overlayItem("partialPayment")
            compare(find(find(panel, "partialCounter"), "routeText").text, "0 / 11")
            verify(!find(panel, "partialPay").visible)
            tap("unitLine_0")
            tap("unitCheckBox_0")
            tap("unitLine_2")
            compare(find(find(panel, "partialCounter"), "routeText").text, "3 / 11")
            press(find(panel, "partialPay"))
            gone("partialPayment")
            tryVerify(() => PaymentScreen.isOpen, 5000)
            const units = OrderSettingsTestControl.partialPaymentUnits()
            compare(units.length, 3)
            compare(units[0].orderProductId, units[1].orderProductId)
            verify(units[2].orderProductId !== units[0].orderProductId)
            for (const unit of units)
                compare(unit.quantity, 1)
        }

        function test_mergedScreenshots() {
            shootMerged(["en", "el"])
        }

        function test_wideScreenshots() {
            shootEveryAction()
        }

        function test_receiptLanguageScreenshots() {
            shootReceiptLanguageList()
        }

        function test_joiningTwoTablesOfAFullRoom_data() {
            return [{ tag: "merge", action: "merge" }, { tag: "split", action: "split" }]
        }

        function test_joiningTwoTablesOfAFullRoom(data) {
            joinInTheFullHall(data.action)
        }

        function test_aMoveFindsAFullRoomShut() {
            moveFindsTheFullHallShut()
        }
    }
}
