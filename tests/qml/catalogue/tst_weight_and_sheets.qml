import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryCatalogueTest
import PelloryTestSupport

// The weight dialog as the catalogue and the product screen open it, and the tag, comments and
// product information sheets: what they show and what they hand back.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: pageComponent
        ProductView { width: 400; height: 800 }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "WeightAndSheets"
        when: windowShown

        function init() {
            CatalogueTestControl.reset()
            CatalogueTestControl.loadCatalogue()
            CatalogueTestControl.chooseTable("t1")
        }

        function cleanup() {
            DialogHost.closeTop()
            tryVerify(() => DialogHost.openCount === 0)
            tryVerify(() => !OrderViewModel.isLoading && !ProductViewModel.isLoading && !ProductViewModel.updatingProduct, 5000)
            CatalogueTestControl.reset()
        }

        function overlay() {
            return root.Overlay.overlay
        }

        // The one on show: a closed popup may linger until it is destroyed.
        function find(name) {
            let found = null
            const walk = node => {
                if (found === null && node.objectName === name && node.visible)
                    found = node
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(overlay())
            return found !== null ? found : findChild(overlay(), name)
        }

        function shown(name) {
            const item = find(name)
            return item !== null && item.visible
        }

        function sizeButtons() {
            const found = []
            const walk = node => {
                if (node.objectName === "sizeButton" && node.visible)
                    found.push(node)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(find("weightSizes"))
            return found
        }

        // A tap as a waiter makes it: on the button where it stands once the row has been laid
        // out again (ADD comes and goes beside CANCEL).
        function tap(name) {
            const item = find(name)
            waitForRendering(item)
            mouseClick(item)
        }

        function press(keys) {
            for (const key of keys)
                mouseClick(find("weightKey_" + key))
        }

        function tableLines() {
            return CatalogueTestControl.tableLines("t1").map(text => JSON.parse(text))
        }

        // A tap on a weighed product without extras opens the weight dialog.
        function openWeight(productId) {
            ProductTapFlow.tap(productId)
            tryVerify(() => shown("weightAdd") || shown("weightCancel"))
        }

        function test_weighedAndPlainSizes() {
            openWeight("p-bream")
            // Two sizes: none chosen, no weight area yet, nothing to add.
            compare(find("weightProductName").text, "Sea bream")
            verify(!shown("weightArea"))
            verify(!shown("weightAdd"))
            compare(find("weightDialog").height, 300)

            mouseClick(sizeButtons()[0])
            verify(shown("weightArea"))
            tryCompare(find("weightDialog"), "height", 620)
            verify(!shown("weightAdd"))
            press(["2", "5", "0"])
            compare(find("weightValue").text, "0.250")
            compare(find("weightUnit").text, "kg")
            verify(shown("weightAdd"))
            press(["C"])
            compare(find("weightValue").text, "0.000")
            verify(!shown("weightAdd"))
            // 0 g is no weight.
            press(["0"])
            verify(!shown("weightAdd"))
            press(["1/2", "5"])
            compare(find("weightValue").text, "5.005")
            press(["back", "back"])
            compare(find("weightValue").text, "0.050")
            tap("weightAdd")
            tryVerify(() => DialogHost.openCount === 0)
            const lines = tableLines()
            compare(lines.length, 1)
            compare(lines[0].ProductSizeId, "s-bream-kg")
            compare(lines[0].Weight, 0.05)
        }

        function test_aPlainSizeAddsAtOnceWithoutWeight() {
            openWeight("p-bream")
            mouseClick(sizeButtons()[0])
            press(["5"])
            mouseClick(sizeButtons()[1])
            verify(!shown("weightArea"))
            tryCompare(find("weightDialog"), "height", 300)
            verify(shown("weightAdd"))
            tap("weightAdd")
            tryVerify(() => DialogHost.openCount === 0)
            const lines = tableLines()
            compare(lines.length, 1)
            compare(lines[0].ProductSizeId, "s-bream-portion")
            compare(lines[0].Weight, undefined)
        }

        function test_oneWeighedSizeStartsChosen() {
            openWeight("p-lamb")
            verify(sizeButtons()[0].highlighted)
            verify(shown("weightArea"))
            verify(!shown("weightAdd"))
            press(["7"])
            verify(shown("weightAdd"))
            tap("weightCancel")
            tryVerify(() => DialogHost.openCount === 0)
            compare(tableLines().length, 0)
        }

        function test_noTableLineOutsideTheDineInService_data() {
            return [{ tag: "Delivery", mode: "Delivery" }, { tag: "Takeaway", mode: "Takeaway" }, { tag: "page title", mode: "Receipts" }]
        }

        function test_noTableLineOutsideTheDineInService(data) {
            AppStoreControl.set("mode", data.mode)
            openWeight("p-lamb")
            press(["5", "0", "0"])
            tap("weightAdd")
            tryVerify(() => DialogHost.openCount === 0)
            tryVerify(() => !OrderViewModel.isLoading)
            compare(tableLines().length, 0)
            // The takeaway cart has it, weighed.
            const cart = OrderViewModel.currentTakeawayOrders
            compare(cart.length, 1)
            compare(cart[0].orderProducts.length, 1)
            compare(cart[0].orderProducts[0].weight, 0.5)
        }

        function test_embeddedSetsTheLinesWeight() {
            CatalogueTestControl.showProduct("p-bream", "view")
            const page = createTemporaryObject(pageComponent, root)
            const buttons = []
            const walk = node => {
                if (node.objectName === "sizeButton" && node.visible)
                    buttons.push(node)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(page)
            mouseClick(buttons[0])
            tryVerify(() => shown("weightArea"))
            compare(find("weightDialog").height, 700)
            verify(!shown("weightSizes"))
            verify(!shown("weightAdd"))
            press(["1", "5", "0", "0"])
            tap("weightAdd")
            tryVerify(() => DialogHost.openCount === 0)
            tryVerify(() => !ProductViewModel.updatingProduct)
            const line = JSON.parse(CatalogueTestControl.productLine())
            compare(line.ProductSizeId, "s-bream-kg")
            compare(line.Weight, 1.5)
            // The header shows the weight.
            tryVerify(() => findChild(page, "weightLabel").visible)
            compare(findChild(page, "weightLabelText").text, "1.500 kg")
            compare(tableLines().length, 0)
        }

        // The sheets hand back what SAVE saw; the cross hands back nothing.
        function openSheet(screen, properties) {
            const result = { value: "not yet" }
            DialogHost.bottomSheetAsync(screen, properties).then(value => result.value = value)
            tryVerify(() => DialogHost.openCount === 1)
            waitForRendering(overlay())
            return result
        }

        function test_tagSheet_data() {
            return [
                { tag: "the line's tag", start: "WINDOW", quick: [], taps: 0, typed: "", chips: ["WINDOW"], saved: "WINDOW" },
                { tag: "a quick tag twice", start: "", quick: ["Terrace", "Bar", "Terrace"], taps: 2, typed: "", chips: ["Terrace", "Terrace"], saved: "Terrace" },
                { tag: "typed, then a comma", start: "", quick: [], taps: 0, typed: "bar,", chips: ["BAR"], saved: "BAR" },
                { tag: "typed without a separator", start: "", quick: [], taps: 0, typed: "late", chips: [], saved: "late" },
                { tag: "nothing", start: "", quick: [], taps: 0, typed: "", chips: [], saved: "" },
            ]
        }

        function test_tagSheet(data) {
            CatalogueTestControl.setTableTags(data.quick)
            const result = openSheet("TagsWidget", { title: Lang.product_tag, tagText: data.start })
            compare(find("sheetTitle").text, "TAG")
            const field = find("tagField")
            // Distinct quick tags, in first-seen order.
            if (data.quick.length > 0)
                compare(find("quickTags").count, 2)
            for (let i = 0; i < data.taps; ++i)
                mouseClick(find("quickTag"))
            if (data.typed !== "") {
                field.input.forceActiveFocus()
                for (const c of data.typed)
                    keyClick(c)
            }
            compare(field.tags, data.chips)
            // Every chip on show once the chips have scrolled to their end (300 ms), none away.
            wait(400)
            compare(findChild(field, "tagChips").contentX, 0)
            // With a tag the field takes no more typing and shows no hint.
            compare(field.input.readOnly, data.chips.length > 0)
            mouseClick(find("tagSave"))
            tryVerify(() => DialogHost.openCount === 0)
            tryCompare(result, "value", data.saved)
        }

        function test_tagChipRemovedLeavesTheOther() {
            CatalogueTestControl.setTableTags(["Terrace"])
            const result = openSheet("TagsWidget", { title: "TAG", tagText: "" })
            mouseClick(find("quickTag"))
            mouseClick(find("quickTag"))
            find("tagField").removeAt(0)
            compare(find("tagField").tags, ["Terrace"])
            mouseClick(find("tagSave"))
            tryCompare(result, "value", "Terrace")
        }

        function test_commentsSheet_data() {
            return [{ tag: "as it was", start: "no onions", clear: false, saved: "no onions" },
                    { tag: "cleared", start: "no onions", clear: true, saved: "" }]
        }

        function test_commentsSheet(data) {
            const result = openSheet("CommentsWidget", { title: Lang.product_comments, text: data.start })
            compare(find("sheetTitle").text, "COMMENTS")
            if (data.clear)
                find("commentsField").clear()
            mouseClick(find("commentsSave"))
            tryCompare(result, "value", data.saved)
        }

        function test_theCrossHandsBackNothing() {
            const result = openSheet("CommentsWidget", { title: "COMMENTS", text: "typed" })
            mouseClick(find("sheetClose"))
            tryVerify(() => DialogHost.openCount === 0)
            tryCompare(result, "value", undefined)
        }

        function test_productInfo() {
            CatalogueTestControl.showProduct("p-salad", "view")
            const page = createTemporaryObject(pageComponent, root)
            mouseClick(findChild(page, "productInfoButton"))
            tryVerify(() => shown("infoAllergens"))
            compare(find("sheetTitle").text, "Greek salad")
            verify(shown("infoShort"))
            verify(shown("infoLong"))
            compare(find("infoAllergens").text, "Milk")
            // Nothing said of what it may contain.
            compare(find("infoMayContain").text, "-")
        }
    }
}
