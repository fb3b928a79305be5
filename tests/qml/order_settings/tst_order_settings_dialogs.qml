import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The order's small dialogs as a waiter meets them on a wide screen, against the sample back end:
// opened through their openers (and the actions sheet's tiles), typed into, and what each sends.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: frameFactory; AppView { width: 1280; height: 800 } }

    Component {
        id: tiles

        Row {
            property alias persons: personsTile
            property alias tableName: tableNameTile
            property alias comments: commentsTile

            TablePersons { id: personsTile; width: 120; height: 100; persons: 3 }
            TableName { id: tableNameTile; width: 120; height: 100; tableName: "Garden" }
            OrderComments { id: commentsTile; width: 120; height: 100; comments: "No salt" }
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    DialogTestCase {
        name: "OrderSettingsDialogs"
        root: root
        frameComponent: frameFactory
        size: "1280x800"

        function cleanup() {
            closeAll()
            tryVerify(() => !OrderSettingsViewModel.isServiceRequestLoading && !OrderSettingsViewModel.isLoading, 5000)
            AppStoreControl.set("isDark", false)
        }

        function test_personsInputs_data() {
            return [
                { tag: "empty", text: "", sent: -1 },
                { tag: "fraction", text: "2.5", sent: -1 },
                { tag: "letters", text: "abc", sent: -1 },
                { tag: "negative", text: "-1", sent: -1 },
                { tag: "four", text: "4", sent: 4 },
                { tag: "zero resets", text: "0", sent: 0 },
            ]
        }

        function test_personsInputs(data) {
            atWork("1111", "t-1")
            OrderSettingsDialogs.persons(2)
            const field = overlayItem("personsField")
            compare(field.text, "2")
            typeInto(field, data.text)
            compare(field.text, data.text)
            mouseClick(overlayItem("dialogUpdate"))
            if (data.sent < 0) {
                wait(300)
                verify(shown("personsAlert"), "stays open to be corrected")
                compare(OrderSettingsTestControl.requestCount(), 0)
                // It says why, until the field is edited.
                const error = overlayItem("personsError")
                compare(error.text, Lang.order_persons_invalid)
                if (data.tag === "letters")
                    shoot("persons_refused")
                mouseClick(field)
                keyClick(data.text === "" ? Qt.Key_5 : Qt.Key_Backspace)
                verify(!shown("personsError"))
                return
            }
            verify(!shown("personsError"))
            gone("personsAlert")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/UpdateNumberOfCustomersInTable") === 1, 5000)
            compare(OrderSettingsTestControl.bodies("POST", "DineIn/UpdateNumberOfCustomersInTable")[0],
                    { tableId: "t-1", orderOrigin: 1, numberOfPersons: data.sent })
        }

        function test_aFourthDigitCannotBeTyped() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.persons(0)
            const field = overlayItem("personsField")
            typeInto(field, "1234")
            compare(field.text, "123")
        }

        function test_aTableWithoutPersonsOpensWithZero() {
            atWork("1111", "v-3")
            OrderSettingsDialogs.persons(undefined)
            compare(overlayItem("personsField").text, "0")
        }

        function test_aTapOutsideDoesNotClose() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.persons(4)
            overlayItem("personsAlert")
            wait(300)
            mouseClick(root, 10, 10)
            keyClick(Qt.Key_Escape)
            wait(300)
            verify(shown("personsAlert"))
            mouseClick(overlayItem("dialogCancel"))
            gone("personsAlert")
            compare(OrderSettingsTestControl.requestCount(), 0)
        }

        function test_aTapSelectsTheWholeText() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.tableName("Garden table")
            const field = overlayItem("tableNameField").area
            mouseClick(field)
            tryCompare(field, "selectedText", "Garden table")
            keyClick(Qt.Key_End)
            for (let i = 0; i < 6; ++i)
                keyClick(Qt.Key_Backspace)
            compare(field.text, "Garden")
            compare(field.selectedText, "")
            mouseClick(field)
            tryCompare(field, "selectedText", "Garden")
        }

        function test_anEditSurvivesARedraw() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.persons(4)
            const field = overlayItem("personsField")
            typeInto(field, "7")
            AppStoreControl.set("isDark", true)
            waitForRendering(root)
            compare(field.text, "7")
            compare(overlayItem("personsField").text, "7")
        }

        function test_tableNameOnAFreeTableMayBeEmpty() {
            atWork("1111", "v-3")
            OrderSettingsDialogs.tableName("")
            compare(overlayItem("tableNameField").text, "")
            mouseClick(overlayItem("dialogUpdate"))
            gone("tableNameAlert")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/CreateTableParametersForEmptyTable") === 1, 5000)
            const sent = OrderSettingsTestControl.bodies("POST", "DineIn/CreateTableParametersForEmptyTable")[0]
            compare(sent.DineInData, { TableId: "v-3", NumberOfPersons: 0, TableTempText: "" })
        }

        function test_tableNameOfAnOccupiedTable() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.tableName("Old")
            typeInto(overlayItem("tableNameField").area, "Garden")
            mouseClick(overlayItem("dialogUpdate"))
            gone("tableNameAlert")
            tryVerify(() => OrderSettingsTestControl.count("PUT", "Table/SetTempTextOfTable") === 1, 5000)
            compare(OrderSettingsTestControl.bodies("PUT", "Table/SetTempTextOfTable")[0], { TableId: "t-1", TempText: "Garden" })
            tryCompare(TableCategoryViewModel.selectedTableData, "tempText", "Garden", 5000)
        }

        function test_commentsClearedAreSentAsNone() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.comments("No salt")
            const field = overlayItem("commentsField")
            compare(field.text, "No salt")
            typeInto(field.area, "")
            mouseClick(overlayItem("dialogUpdate"))
            gone("orderCommentsAlert")
            tryVerify(() => OrderSettingsTestControl.count("POST", "DineIn/UpdateCommentsInOrder") === 1, 5000)
            compare(OrderSettingsTestControl.bodies("POST", "DineIn/UpdateCommentsInOrder")[0],
                    { TableId: "t-1", OrderComments: null, OrderOrigin: 2 })
        }

        function test_commentsShowUpToFourLines() {
            atWork("1111", "t-1")
            OrderSettingsDialogs.comments("one")
            const box = overlayItem("commentsField")
            const oneLine = box.height
            typeInto(box.area, "1\n2\n3\n4\n5\n6")
            const fourLines = box.lineHeight * 4 + box.area.topPadding + box.area.bottomPadding
            verify(box.height > oneLine)
            verify(Math.abs(box.height - fourLines) < 1, box.height + " against " + fourLines)
            compare(box.text, "1\n2\n3\n4\n5\n6")
        }

        function test_tilesOpenTheirDialogs() {
            atWork("1111", "t-1")
            const row = createTemporaryObject(tiles, root)
            waitForRendering(row)
            compare(row.persons.label, "NUMBER OF PERSONS")
            mouseClick(row.persons)
            compare(overlayItem("personsField").text, "3")
            closeAll()
            mouseClick(row.tableName)
            compare(overlayItem("tableNameField").text, "Garden")
            closeAll()
            mouseClick(row.comments)
            compare(overlayItem("alertTitle").text, "Order comments")
            compare(overlayItem("commentsField").text, "No salt")
        }

        function test_discountBusyThenListThenApply() {
            atWork("1111", "t-1")
            verify(OrderSettingsTestControl.force('{"Path":"Discount/AskDiscountList","DelayMs":400}'))
            OrderSettingsDialogs.discount("order")
            compare(overlayItem("discountTitle").text, "ORDER DISCOUNT")
            verify(shown("discountBusy"))
            const choice = overlayItem("discountChoice")
            verify(!shown("discountBusy"))
            verify(!shown("discountNoRights"))
            verify(!shown("discountApply"))
            compare(choice.count, 2)
            compare(choice.displayText, "")
            mouseClick(choice)
            tryVerify(() => choice.popup.opened)
            const entries = choice.popup.contentItem
            tryVerify(() => entries.itemAtIndex(0) !== null)
            compare(entries.itemAtIndex(0).text, "10%")
            compare(entries.itemAtIndex(1).text, "5 €")
            mouseClick(entries.itemAtIndex(0))
            tryVerify(() => !choice.popup.visible)
            compare(choice.displayText, "10%")
            // The order page behind loads the list again when it comes back after the reload.
            let forgotten = false
            const watch = () => { if (OrderSettingsViewModel.discount === undefined) forgotten = true }
            OrderSettingsViewModel.discountChanged.connect(watch)
            mouseClick(overlayItem("discountApply"))
            gone("orderDiscount")
            tryVerify(() => OrderSettingsTestControl.count("POST", "Discount/SetDiscount") === 1, 5000)
            const sent = OrderSettingsTestControl.bodies("POST", "Discount/SetDiscount")[0]
            compare([sent.DiscountOnTotalOrder, sent.DiscountPercentage, sent.DiscountAmount, sent.OrderProductsIds], [true, 10, 0, null])
            tryVerify(() => !OrderViewModel.loadingOrder, 5000)
            OrderSettingsViewModel.discountChanged.disconnect(watch)
            verify(forgotten, "the list is forgotten once applied")
        }

        function test_discountWithoutRights() {
            atWork("2222", "t-1")
            OrderSettingsDialogs.discount("order")
            compare(overlayItem("discountNoRights").text, "Υou do not have permission to perform this action")
            verify(!shown("discountList"))
            verify(!shown("discountApply"))
        }

        function test_discountWithoutTypesShowsOnlyTheTitle() {
            atWork("1111", "t-1")
            verify(OrderSettingsTestControl.force('{"Path":"Discount/AskDiscountList","Body":{"DiscountOnTotalOrder":true,"DiscountOnOrderProducts":true,"AdHocDiscount":false,"DiscountTypes":[]}}'))
            OrderSettingsDialogs.discount("order")
            overlayItem("discountTitle")
            tryVerify(() => OrderSettingsViewModel.discount !== undefined && !OrderSettingsViewModel.isServiceRequestLoading, 5000)
            verify(!shown("discountBusy"))
            verify(!shown("discountNoRights"))
            verify(!shown("discountList"))
            verify(!shown("discountApply"))
        }

        function test_aFailingListIsAskedForOncePerSecond() {
            atWork("1111", "t-1")
            verify(OrderSettingsTestControl.force('{"Path":"Discount/AskDiscountList","Status":500,"Times":50}'))
            OrderSettingsDialogs.discount("order")
            overlayItem("orderDiscount")
            tryVerify(() => OrderSettingsTestControl.count("GET", "Discount/AskDiscountList") >= 2, 5000)
            wait(500)
            verify(OrderSettingsTestControl.count("GET", "Discount/AskDiscountList") <= 3)
        }

        function test_wideScreenshots() {
            shootEveryDialog()
        }

        // The persons dialog's refusal in Greek, the longest texts.
        function test_personsRefusedGreekScreenshots() {
            shootPersonsRefused(["el"])
        }
    }
}
