import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryCatalogueTest
import PelloryTestSupport

// The product screen as a waiter meets it: which sections each service and width shows, the
// option controls' starting values and taps, and where SAVE puts the line.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: pageComponent
        ProductView {}
    }

    Component {
        id: desktopComponent
        ProductDesktopView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "ProductScreen"
        when: windowShown

        function init() {
            CatalogueTestControl.reset()
        }

        function cleanup() {
            DialogHost.closeTop()
            tryVerify(() => DialogHost.openCount === 0)
            tryVerify(() => !OrderViewModel.isLoading && !ProductViewModel.isUpdatingProduct && !ProductViewModel.isLoading, 5000)
            CatalogueTestControl.reset()
        }

        // The phone page (ProductView, mode `mode`) or the desktop sheet body, `width` wide.
        function open(component, mode, width) {
            AppStoreControl.set("isMobile", width < 850)
            return createTemporaryObject(component, root, { mode: mode, width: width, height: 800 })
        }

        function shown(item, name) {
            const found = findChild(item, name)
            return found !== null && found.visible && found.width > 0
        }

        function all(item, name) {
            const found = []
            const walk = node => {
                if (node.objectName === name && node.visible)
                    found.push(node)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            return found
        }

        function line() {
            const text = CatalogueTestControl.productLine()
            return text === "" ? null : JSON.parse(text)
        }

        function test_takeawayPhoneHasNoCourseAndNoTag() {
            AppStoreControl.set("mode", "Takeaway")
            CatalogueTestControl.chooseTable("t1")
            CatalogueTestControl.showProduct("p-salad", "view")
            const page = open(pageComponent, "view", 400)
            verify(shown(page, "productAppBar"))
            verify(!shown(page, "plateOrderTitle"))
            verify(!shown(page, "plateOrderSlot"))
            verify(shown(page, "orderTypeTitle"))
            verify(!shown(page, "tagButton"))
            verify(shown(page, "commentsButton"))
            compare(findChild(page, "productSave").text, " SAVE ")
            // A new takeaway line starts with the takeaway origin's order type.
            compare(findChild(page, "orderTypePicker").currentText, "Takeaway")
            tryVerify(() => line().OrderTypeId === "ot-takeaway")
            // SAVE goes to the takeaway cart, never to the table chosen earlier.
            mouseClick(findChild(page, "productSave"))
            tryVerify(() => !OrderViewModel.isLoading)
            compare(CatalogueTestControl.tableLines("t1").length, 0)
            tryVerify(() => OrderViewModel.currentTakeawayOrders.length === 1)
            compare(OrderViewModel.currentTakeawayOrders[0].orderProducts[0].productId, "p-salad")
        }

        function test_dineInNewLine_data() {
            // A phone offers the course too: a line left without one cannot take a course later.
            return [{ tag: "phone", component: pageComponent, width: 400, picker: true, appBar: true },
                    { tag: "wide sheet", component: desktopComponent, width: 1280, picker: true, appBar: false }]
        }

        function test_dineInNewLine(data) {
            CatalogueTestControl.chooseTable("t1")
            CatalogueTestControl.showProduct("p-salad", "view")
            const page = open(data.component, "view", data.width)
            tryVerify(() => findChild(page, "productName") !== null && findChild(page, "productName").visible)
            compare(shown(page, "productAppBar"), data.appBar)
            verify(shown(page, "plateOrderTitle"))
            verify(shown(page, "tagButton"))
            compare(findChild(page, "plateOrderPicker") !== null, data.picker)
            if (data.picker) {
                // A line without a course starts from 0, "No course".
                compare(findChild(page, "plateOrderPicker").currentText, "No course")
                compare(line().DineInOrderProductData.PlateOrder, 0)
            }
            compare(findChild(page, "orderTypePicker").currentText, "Dine in")
            tryVerify(() => line().OrderTypeId === "ot-dinein")
            compare(findChild(page, "productSave").text, data.width < 850 ? " SAVE " : "SAVE")
            const cartId = line().CartId
            mouseClick(findChild(page, "productSave"))
            const lines = CatalogueTestControl.tableLines("t1").map(text => JSON.parse(text))
            compare(lines.length, 1)
            compare(lines[0].CartId, cartId)
            compare(lines[0].ProductSizeId, "s-salad")
        }

        function test_editSheetShowsThePhoneBodyAndReplacesTheLine() {
            const edited = { CartId: "c-1", ProductId: "p-salad", OrderProductStatus: 0, Quantity: 3, Comments: "",
                             TagText: "", ProductSizeId: "s-salad", OrderTypeId: "ot-dinein",
                             DineInOrderProductData: { PlateOrder: 2 } }
            CatalogueTestControl.chooseTable("t1", [JSON.stringify(edited)])
            CatalogueTestControl.showProduct("p-salad", "edit", JSON.stringify(edited))
            const page = open(pageComponent, "edit", 1280)
            verify(shown(page, "productMobileView"))
            verify(!shown(page, "productAppBar"))
            // The line's own quantity and course.
            compare(findChild(page, "quantityField").text, "3")
            compare(findChild(page, "plateOrderPicker").currentText, "Second")
            // Comments "" count as comments; a tag "" does not.
            verify(findChild(page, "commentsButton").filled)
            verify(!findChild(page, "tagButton").filled)
            mouseClick(findChild(page, "productSave"))
            tryVerify(() => CatalogueTestControl.tableLines("t1").length === 1
                      && JSON.parse(CatalogueTestControl.tableLines("t1")[0]).CartId !== "c-1", 5000)
            const saved = JSON.parse(CatalogueTestControl.tableLines("t1")[0])
            compare(saved.Quantity, 3)
            compare(saved.DineInOrderProductData.PlateOrder, 2)
        }

        function test_nothingToShow() {
            const page = open(pageComponent, "edit", 400)
            verify(shown(page, "productNotFound"))
            compare(findChild(page, "productNotFound").text, "Product not found")
            const sheet = open(desktopComponent, "view", 1280)
            verify(shown(sheet, "productLoading"))
        }

        // Found at 1280x800: the fries' sheet showed an EXTRAS heading over nothing.
        function test_anEmptyExtrasListShowsNoHeadingAtAnyWidth() {
            CatalogueTestControl.showProduct("p-fries", "view")
            verify(!shown(open(pageComponent, "view", 400), "extrasTitle"))
            verify(!shown(open(desktopComponent, "view", 1280), "extrasTitle"))
            CatalogueTestControl.showProduct("p-salad", "view")
            verify(shown(open(desktopComponent, "view", 1280), "extrasTitle"))
        }

        function test_sizes() {
            CatalogueTestControl.showProduct("p-salad", "view")
            const page = open(pageComponent, "view", 400)
            // The only size is highlighted and goes on the line.
            const only = all(page, "sizeButton")
            compare(only.length, 1)
            verify(only[0].highlighted)
            tryVerify(() => line().ProductSizeId === "s-salad")

            CatalogueTestControl.showProduct("p-fries", "view")
            const fries = open(pageComponent, "view", 400)
            const buttons = all(fries, "sizeButton")
            verify(buttons[0].highlighted)
            mouseClick(buttons[1])
            verify(buttons[1].highlighted && !buttons[0].highlighted)
            tryVerify(() => line().ProductSizeId === "s-fl")
            // Tapped again: the highlight goes, the line keeps the size and weighs nothing.
            mouseClick(buttons[1])
            verify(!buttons[1].highlighted)
            tryVerify(() => !ProductViewModel.updatingProduct)
            compare(line().ProductSizeId, "s-fl")
            verify(!line().Weight)
        }

        function test_armedQualifierGoesWithOneTap() {
            CatalogueTestControl.showProduct("p-salad", "view")
            const page = open(pageComponent, "view", 400)
            // Deleted and inactive qualifiers are not offered.
            compare(all(page, "qualifierToggle").map(t => t.text), ["EXTRA", "WITHOUT", "ON THE SIDE"])
            mouseClick(all(page, "qualifierToggle")[0])
            verify(all(page, "qualifierToggle")[0].armed)
            mouseClick(all(page, "modifierButton")[0])
            tryVerify(() => !ProductViewModel.isLoading)
            verify(!all(page, "qualifierToggle")[0].armed)
            mouseClick(all(page, "modifierButton")[0])
            tryVerify(() => !ProductViewModel.isLoading)
            const entries = line().OrderProductModifiers
            compare(entries.length, 2)
            compare(entries[0].QualifierId, "q-extra")
            compare(entries[0].QualifierPriceFactor, 1.5)
            compare(entries[1].QualifierId, undefined)

            // The chips: 2.00 x 1 x 1.5 for the qualified one, no badge; the unqualified one
            // counts its taps.
            tryVerify(() => all(page, "modifierChip").length === 2)
            const chips = all(page, "modifierChip")
            verify(findChild(chips[0], "chipPrice").text.indexOf("3.00") >= 0, findChild(chips[0], "chipPrice").text)
            verify(!findChild(chips[0], "chipBadge").visible)
            mouseClick(all(page, "modifierButton")[0])
            tryVerify(() => !ProductViewModel.isLoading)
            tryCompare(findChild(all(page, "modifierChip")[1], "chipCount"), "text", "2")
            // The chips are made anew for the new list and the Flow places them on its next
            // polish; until then they overlap and a tap lands on the wrong one.
            tryVerify(() => !isPolishScheduled(all(page, "modifierChip")[0].parent))
            // A tap on a chip takes one away; a qualified one goes at once.
            mouseClick(all(page, "modifierChip")[0])
            tryVerify(() => !ProductViewModel.isLoading)
            compare(line().OrderProductModifiers.length, 1)
            compare(line().OrderProductModifiers[0].Quantity, 2)
            // A modifier without a price shows a blank price line.
            compare(findChild(all(page, "modifierButton")[2], "modifierPrice").text, " ")
        }

        function test_quantityStepper() {
            CatalogueTestControl.showProduct("p-salad", "view")
            const page = open(pageComponent, "view", 400)
            const field = findChild(page, "quantityField")
            const minus = findChild(page, "quantityMinus")
            const plus = findChild(page, "quantityPlus")
            mouseClick(minus)
            compare(field.text, "1")
            compare(line().Quantity, 1)
            mouseClick(plus)
            compare(field.text, "2")
            compare(line().Quantity, 2)
            // Typing: 12 sets 12; a fourth character cannot be typed; 0 or nothing sets 1.
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_1); keyClick(Qt.Key_2)
            compare(line().Quantity, 12)
            keyClick(Qt.Key_3); keyClick(Qt.Key_4)
            compare(field.text, "123")
            field.selectAll()
            keyClick(Qt.Key_0)
            compare(line().Quantity, 1)
            // + stays in the primary colour at 1000 and greys from 1001, and still adds.
            field.selectAll()
            keyClick(Qt.Key_9); keyClick(Qt.Key_9); keyClick(Qt.Key_9)
            mouseClick(plus)
            compare(line().Quantity, 1000)
            verify(Qt.colorEqual(plus.contentItem.color, Theme.primary))
            mouseClick(plus)
            verify(Qt.colorEqual(plus.contentItem.color, Theme.outline))
            mouseClick(plus)
            compare(field.text, "1002")
            compare(line().Quantity, 1002)
        }

        function test_courseChoice() {
            CatalogueTestControl.showProduct("p-salad", "view")
            const sheet = open(desktopComponent, "view", 1280)
            const picker = findChild(sheet, "plateOrderPicker")
            picker.currentIndex = 3
            picker.activated(3)
            compare(picker.currentText, "Third")
            compare(line().DineInOrderProductData.PlateOrder, 3)
        }

        function test_tagAndCommentsSheetsFillTheLine() {
            CatalogueTestControl.setTableTags(["Terrace"])
            CatalogueTestControl.showProduct("p-salad", "view")
            const page = open(pageComponent, "view", 400)
            verify(!findChild(page, "tagButton").filled)
            verify(!findChild(page, "commentsButton").filled)
            mouseClick(findChild(page, "tagButton"))
            tryVerify(() => findChild(root.Overlay.overlay, "quickTag") !== null)
            const overlay = root.Overlay.overlay
            mouseClick(findChild(overlay, "quickTag"))
            mouseClick(findChild(overlay, "tagSave"))
            tryVerify(() => DialogHost.openCount === 0)
            compare(line().TagText, "Terrace")
            verify(findChild(page, "tagButton").filled)

            mouseClick(findChild(page, "commentsButton"))
            tryVerify(() => findChild(overlay, "commentsField") !== null)
            const field = findChild(overlay, "commentsField")
            field.forceActiveFocus()
            keyClick(Qt.Key_N); keyClick(Qt.Key_O)
            mouseClick(findChild(overlay, "commentsSave"))
            tryVerify(() => DialogHost.openCount === 0)
            compare(line().Comments, "no")
            verify(findChild(page, "commentsButton").filled)
        }
    }
}
