import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryOrderLinesTest
import PelloryTestSupport
import "lines.js" as Lines

// The bulk edit dialogs and the tag sheet, opened through their openers as the order page does:
// what each hands the order store, and what the tag sheet lists and pays.
Item {
    id: root
    width: 1280
    height: 800

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "OrderLineSheets"
        when: windowShown

        function init() {
            OrderLinesTestControl.reset()
            OrderLinesTestControl.setProducts(Lines.products())
            // Table t-1: two sent lines, selected, in select mode.
            OrderLinesTestControl.chooseTable("t-1", [Lines.line("a", 3), Lines.line("b", 3, { DineInOrderProductData: { PlateOrder: 1 } })], 4)
            OrderViewModel.toggleSelectMode()
            OrderViewModel.setSelectedCartItems("a")
            OrderViewModel.setSelectedCartItems("b")
        }

        function cleanup() {
            while (DialogHost.openCount > 0) {
                const open = DialogHost.openCount
                DialogHost.closeTop()
                tryVerify(() => DialogHost.openCount < open)
            }
            tryCompare(PaymentScreen, "isOpen", false)
        }

        function shown(name) {
            let item = null
            tryVerify(() => (item = findChild(root.Overlay.overlay, name)) !== null && item.visible && item.width > 0, 5000, name)
            for (let holder = item; holder; holder = holder.parent)
                waitForItemPolished(holder)
            return item
        }

        function gone(name) {
            tryVerify(() => findChild(root.Overlay.overlay, name) === null, 3000, name + " gone")
        }

        function localCourses() {
            return OrderLinesTestControl.localLines().map(line => line.DineInOrderProductData.PlateOrder)
        }

        function test_updateAtOnceGivesCourseZero() {
            OrderLineDialogs.plateOrder()
            const combo = shown("plateOrderCombo")
            compare(combo.currentText, "Starters")  // shown first ...
            compare(OrderViewModel.newPlateOrder, 0)  // ... but 0 is what UPDATE gives
            mouseClick(shown("dialogUpdate"))
            gone("modalPlateOrder")
            compare(localCourses(), [0, 0])
            verify(!OrderViewModel.isSelectMode)
            compare(OrderViewModel.selectedCartItems.length, 0)
        }

        function test_aPickedCourseShowsAsChosenAndIsGiven() {
            OrderLineDialogs.plateOrder()
            const combo = shown("plateOrderCombo")
            mouseClick(combo)
            tryVerify(() => combo.popup.opened && combo.popup.contentItem.itemAtIndex(2) !== null)
            mouseClick(combo.popup.contentItem.itemAtIndex(2))
            tryVerify(() => !combo.popup.visible)
            compare(combo.currentText, "Dessert")
            compare(OrderViewModel.newPlateOrder, 3)
            mouseClick(shown("dialogUpdate"))
            gone("modalPlateOrder")
            compare(localCourses(), [3, 3])
        }

        function test_cancelForgetsTheCourseAndEditsNothing() {
            OrderLineDialogs.plateOrder()
            shown("plateOrderCombo")
            mouseClick(shown("dialogCancel"))
            gone("modalPlateOrder")
            compare(OrderViewModel.newPlateOrder, undefined)
            compare(OrderLinesTestControl.localLines().length, 0)
            verify(OrderViewModel.isSelectMode)
        }

        function test_aBranchWithoutCoursesSaysSoAndGivesZero() {
            OrderLinesTestControl.setBranchData({})
            OrderLineDialogs.plateOrder()
            compare(shown("noPlateOrders").text, Lang.plate_order_unavailable)
            mouseClick(shown("dialogUpdate"))
            gone("modalPlateOrder")
            compare(localCourses(), [0, 0])
        }

        function test_updateAtOnceGivesTheFirstOrderType() {
            OrderLineDialogs.orderType()
            compare(shown("orderTypeCombo").currentText, "Dine in")
            compare(OrderViewModel.newOrderType, "ot-dinein")
            mouseClick(shown("dialogUpdate"))
            gone("modalOrderType")
            compare(OrderLinesTestControl.localLines().map(line => line.OrderTypeId), ["ot-dinein", "ot-dinein"])
        }

        function test_aPickedOrderTypeIsGivenAndCancelForgetsIt() {
            OrderLineDialogs.orderType()
            const combo = shown("orderTypeCombo")
            mouseClick(combo)
            tryVerify(() => combo.popup.opened && combo.popup.contentItem.itemAtIndex(2) !== null)
            mouseClick(combo.popup.contentItem.itemAtIndex(2))
            tryVerify(() => !combo.popup.visible)
            compare(OrderViewModel.newOrderType, "ot-delivery")
            mouseClick(shown("dialogCancel"))
            gone("modalOrderType")
            compare(OrderViewModel.newOrderType, undefined)
            compare(OrderLinesTestControl.localLines().length, 0)
        }

        function typeTag(keys) {
            const input = shown("tagInput")
            mouseClick(input)
            tryVerify(() => input.activeFocus)
            for (const key of keys)
                keyClick(key)
            return input
        }

        function test_typedTagsAreUpperCasedAndRepeatsRefused() {
            OrderLineDialogs.orderTag()
            const input = typeTag(["v", "i", "p", ","])
            const field = shown("tagField")
            compare(field.tags, ["VIP"])
            compare(input.text, "")
            typeTag(["v", "i", "p", Qt.Key_Space])
            compare(field.tags, ["VIP"])
            compare(input.text, "")
            compare(findChild(field, "tagHelp").text, "You've already entered that")
            mouseClick(shown("tagAdd"))
            gone("modalOrderTag")
            compare(OrderViewModel.newTag, "VIP")
            compare(OrderLinesTestControl.localLines().map(line => line.TagText), ["VIP", "VIP"])
        }

        function test_addTakesWhatIsTypedAsItStands_data() {
            return [{ tag: "nothing", keys: [], given: "" }, { tag: "ab typed", keys: ["a", "b"], given: "ab" }]
        }

        function test_addTakesWhatIsTypedAsItStands(data) {
            OrderLineDialogs.orderTag()
            typeTag(data.keys)
            mouseClick(shown("tagAdd"))
            gone("modalOrderTag")
            compare(OrderLinesTestControl.localLines().map(line => line.TagText), [data.given, data.given])
        }

        function test_aQuickTagIsTakenAsItIs() {
            OrderLinesTestControl.setTableTags(["Terrace", "Birthday"])
            OrderLineDialogs.orderTag()
            const quick = shown("quickTags")
            tryVerify(() => quick.itemAtIndex(1) !== null)
            mouseClick(quick.itemAtIndex(1))
            compare(shown("tagField").tags, ["Birthday"])
            mouseClick(shown("tagAdd"))
            gone("modalOrderTag")
            compare(OrderLinesTestControl.localLines()[0].TagText, "Birthday")
        }

        function test_cancelLeavesTheTagAndTheLines() {
            OrderViewModel.setNewTag("OLD")
            OrderLineDialogs.orderTag()
            typeTag(["n", "e", "w", ","])
            mouseClick(shown("tagCancel"))
            gone("modalOrderTag")
            compare(OrderViewModel.newTag, "OLD")
            compare(OrderLinesTestControl.localLines().length, 0)
        }

        function tagSheetLines() {
            return [
                Lines.line("s1", 3, { Quantity: 2, TagText: "A", TotalProductsPrice: 10 }),
                Lines.line("s2", 3, { Quantity: 1, TagText: "TABLE A", TotalProductsPrice: 99 }),
                Lines.line("s3", 0, { Quantity: 1, TagText: "A", TotalProductsPrice: 4 }),
                Lines.line("s4", 4, { Quantity: 1, TagText: "A" }),
                Lines.line("s5", 3, { ProductId: "p-beer", Quantity: 1, TagText: "A", TotalProductsPrice: 4.5 }),
            ]
        }

        function test_theTagSheetListsItsTagAndPaysSingleUnits() {
            OrderLinesTestControl.chooseTable("t-1", tagSheetLines(), 4)
            OrderLineDialogs.tagSheet("A")
            const sheet = shown("tagBottomSheet")
            compare(findChild(sheet, "tagTitle").text, "A")
            const names = []
            for (let i = 0; findChild(sheet, "tagLine_" + i) !== null; ++i)
                names.push(findChild(findChild(sheet, "tagLine_" + i), "tagLineName").text)
            compare(names, ["Pork souvlaki x 2", "Pork souvlaki x 1", "Draught beer x 1"])
            const unsentPrice = findChild(findChild(sheet, "tagLine_1"), "tagLinePrice")
            verify(unsentPrice.font.strikeout)
            compare(findChild(sheet, "tagBalance").text, StringHelper.formatCurrency(14.5))
            const pay = shown("tagPartialPayment")
            compare(pay.text, Lang.payment_partial_payment + " " + StringHelper.formatCurrency(14.5))

            mouseClick(pay)
            gone("tagBottomSheet")
            tryCompare(PaymentScreen, "isOpen", true)
            compare(OrderLinesTestControl.partialUnits(), [
                { orderProductId: "ol-s1", quantity: 1 }, { orderProductId: "ol-s1", quantity: 1 }, { orderProductId: "ol-s5", quantity: 1 }])
        }

        function test_aTagWithoutSentLinesHasNoPayment() {
            OrderLinesTestControl.chooseTable("t-1", [Lines.line("u1", 0, { TagText: "NEW", TotalProductsPrice: 4 })], 4)
            OrderLineDialogs.tagSheet("NEW")
            const sheet = shown("tagBottomSheet")
            compare(findChild(sheet, "tagBalance").text, StringHelper.formatCurrency(0))
            verify(!findChild(sheet, "tagPartialPayment").visible)
        }
    }
}
