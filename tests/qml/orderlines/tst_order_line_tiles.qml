import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryOrderLinesTest
import PelloryTestSupport
import "lines.js" as Lines

// A table's lines as the waiter meets them: what each tile shows, taps, select mode and swipes.
Item {
    id: root
    width: 600
    height: 800

    Component {
        id: rowComponent

        ListProduct {
            width: 560
            product: OrderLineDisplay.product(item.productId, ProductCategoryViewModel.hasProductList)
            density: OrderLineDisplay.density(item)
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        id: tc
        name: "OrderLineTiles"
        when: windowShown

        function init() {
            OrderLinesTestControl.reset()
            OrderLinesTestControl.setProducts(Lines.products())
        }

        function cleanup() {
            while (DialogHost.openCount > 0) {
                const open = DialogHost.openCount
                DialogHost.closeTop()
                tryVerify(() => DialogHost.openCount < open)
            }
        }

        function makeRow(line, properties) {
            const row = createTemporaryObject(rowComponent, root, Object.assign({ item: line, y: 20 }, properties || {}))
            verify(row)
            waitForRendering(row)
            return row
        }

        // The line as the store holds it (a record), shown on the table.
        function tableLine(json) {
            OrderLinesTestControl.chooseTable("t-1", [json], 4)
            return OrderViewModel.orderProducts[0]
        }

        function child(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function labels(item, name) {
            const found = []
            const walk = node => {
                if (node.objectName === name && node.visible)
                    found.push(node.text)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            return found
        }

        function test_whatATileShows_data() {
            return [
                { tag: "quantity 10", line: Lines.line("a", 3, { Quantity: 10 }), quantitySize: 18 },
                { tag: "quantity 100", line: Lines.line("a", 3, { Quantity: 100 }), quantitySize: 16.5 },
                { tag: "quantity 1000", line: Lines.line("a", 3, { Quantity: 1000 }), quantitySize: 14 },
                { tag: "quantity 10000", line: Lines.line("a", 3, { Quantity: 10000 }), quantitySize: 18 },
                { tag: "weighed", line: Lines.line("a", 0, { ProductId: "p-cheese", ProductSizeId: "ps-cheese-kg", Weight: 0.35, tmpPrice: 6.3 }),
                  title: "Graviera cheese (0.350 kg)", price: 6.3 },
                { tag: "weight 0", line: Lines.line("a", 0, { ProductId: "p-cheese", ProductSizeId: "ps-cheese-kg", Weight: 0 }),
                  title: "Graviera cheese (Per kilo)" },
                { tag: "modifiers", line: Lines.line("a", 3, { OrderProductModifiers: [
                      { ModifierId: "m-1", Quantity: 1, ModifierText: Lines.text("Pita") },
                      { ModifierId: "m-2", Quantity: 2, QualifierId: "q", ModifierText: Lines.text("Tzatziki"), QualifierText: Lines.text("Extra") }] }),
                  modifiers: ["Pita,", "Extra Tzatziki(2)"] },
                { tag: "sent", line: Lines.line("a", 3, { TotalProductsPrice: 8.5, tmpPrice: 1 }), price: 8.5, struck: false },
                { tag: "paid", line: Lines.line("a", 5, { TotalProductsPrice: 8.5 }), price: 8.5, struck: true },
                { tag: "no time, no course", line: Lines.line("a", 3, { DTInitial: undefined, DineInOrderProductData: {} }), noTime: true },
            ]
        }

        function test_whatATileShows(data) {
            const row = makeRow(tableLine(data.line))
            const block = child(row, "productColor")
            compare(block.color, StringHelper.productStatusColor(data.line.OrderProductStatus))
            const quantity = child(row, "productQuantity")
            compare(quantity.text, String(data.line.Quantity))
            if (data.quantitySize !== undefined)
                compare(quantity.font.pixelSize, Math.round(data.quantitySize))  // pixel sizes are whole
            if (data.title !== undefined) {
                const title = child(row, "productTitle")
                compare(title.text.replace(/<[^>]*>/g, ""), data.title)
            }
            if (data.modifiers !== undefined)
                compare(labels(row, "modifierGroup"), data.modifiers)
            if (data.price !== undefined) {
                const price = child(row, "priceText")
                compare(price.text, StringHelper.formatCurrency(data.price))
                compare(price.font.strikeout, data.struck === true)
            }
            if (data.noTime) {
                verify(!child(row, "productTime").visible)
                verify(!child(row, "plateOrder").visible)
            } else {
                compare(child(row, "productTime").text, "12:05")
                verify(child(row, "plateOrder").visible)
            }
            compare(child(row, "orderTypeName").text, "Dine in")
        }

        // The tiles look their products up again when the catalogue is reloaded under them.
        function test_aCatalogueReloadRenamesTheShownTiles() {
            const row = makeRow(tableLine(Lines.line("a", 3, { ProductId: "p-beer", ProductSizeId: undefined })))
            compare(child(row, "productTitle").text.replace(/<[^>]*>/g, ""), "Draught beer")
            OrderLinesTestControl.setProducts([{ Id: "p-beer", Text: [{ Language: 1, Text: "Pilsner" }] }])
            compare(child(row, "productTitle").text.replace(/<[^>]*>/g, ""), "Pilsner")
            OrderLinesTestControl.setProducts([])
            compare(child(row, "productTitle").text.replace(/<[^>]*>/g, ""), "")
        }

        function test_aDiscountShowsThePriceBeforeIt() {
            const row = makeRow(tableLine(Lines.line("a", 3, { TotalProductsPrice: 9, TotalProductsPriceBeforeDiscount: 10 })))
            const before = child(row, "priceBeforeDiscount")
            verify(before.visible)
            compare(before.text, " " + StringHelper.formatCurrency(10))
            verify(before.font.strikeout)
        }

        // A table shows the line's own prices; the cart its own quote (0 until one comes), hidden
        // while the cart store prices that line; receipts show none.
        function test_thePriceByMode_data() {
            return [
                { tag: "table", mode: "dineIn", pricing: "", shown: true, text: StringHelper.formatCurrency(7) },
                { tag: "cart", mode: "Takeaway", pricing: "", shown: true, text: StringHelper.formatCurrency(0) },
                { tag: "cart, another line priced", mode: "Takeaway", pricing: "b", shown: true, text: StringHelper.formatCurrency(0) },
                { tag: "cart, this line priced", mode: "Takeaway", pricing: "a", shown: false },
                { tag: "receipts", mode: "Receipts", pricing: "", shown: false },
            ]
        }

        function test_thePriceByMode(data) {
            AppStoreControl.set("mode", data.mode)
            OrderLinesTestControl.setPricing(data.pricing)
            const row = makeRow(tableLine(Lines.line("a", 0, { tmpPrice: 7 })), { list: data.mode === "Takeaway" ? "cart" : "table" })
            compare(child(row, "productPrice").visible, data.shown)
            if (data.shown)
                compare(child(row, "priceText").text, data.text)
        }

        function test_aTapRunsTheActionExceptOnAPaidLine_data() {
            return [{ tag: "sent", status: 3, taps: 1 }, { tag: "unsent", status: 0, taps: 1 }, { tag: "paid", status: 5, taps: 0 }]
        }

        function test_aTapRunsTheActionExceptOnAPaidLine(data) {
            for (const selectMode of [false, true]) {
                const row = makeRow(tableLine(Lines.line("a", data.status)), { isSelectMode: selectMode })
                let taps = 0
                row.action.connect(() => ++taps)
                mouseClick(row, 200, 20)
                compare(taps, data.taps, selectMode ? "select mode" : "swipe row")
            }
        }

        function test_selectModeFadesAllButTheSelectedUnpaidLines() {
            const lines = [Lines.line("a", 3), Lines.line("b", 3), Lines.line("p", 5)]
            OrderLinesTestControl.chooseTable("t-1", lines, 4)
            const rows = OrderViewModel.orderProducts.map(line => makeRow(line, { isSelectMode: true, isSelected: line.cartId !== "b" }))
            compare(child(rows[0], "productTile").opacity, 1)
            compare(child(rows[1], "productTile").opacity, 0.3)
            compare(child(rows[2], "productTile").opacity, 0.3)  // paid, even when selected
            const outside = makeRow(OrderViewModel.orderProducts[2])
            compare(child(outside, "productTile").opacity, 1)
        }

        function test_aTagIsAChipOnATableAndPlainTextElsewhere() {
            const line = tableLine(Lines.line("a", 3, { TagText: "VIP" }))
            const row = makeRow(line)
            verify(child(row, "tagChip").visible)
            mouseClick(child(row, "tagChip"))
            tryVerify(() => findChild(root.Overlay.overlay, "tagBottomSheet") !== null)
            cleanup()
            OrderLinesTestControl.showLines([])
            verify(!child(row, "tagChip").visible)
            compare(child(row, "tagPlain").text, "VIP")
        }

        function test_theCommentsButtonShowsTheComments() {
            const row = makeRow(tableLine(Lines.line("a", 3, { ProductId: "p-salad", Comments: "No onions" })))
            mouseClick(child(row, "itemComments"))
            let sheet = null
            tryVerify(() => (sheet = findChild(root.Overlay.overlay, "productBottomSheet")) !== null)
            compare(child(sheet, "sheetTitle").text, "Greek salad")
            compare(child(sheet, "sheetText").text, "No onions")
            mouseClick(child(sheet, "sheetClose"))
            tryCompare(DialogHost, "openCount", 0)
        }

        // Every text of a line lies inside its row, so the next row never hides its last
        // line's descenders: one-line rows, a weighed line, a size, extras, on a phone's width.
        function test_everyTextStaysInsideItsRow_data() {
            return Lines.gallery().map(line => ({ tag: line.CartId, line: line }))
        }

        function test_everyTextStaysInsideItsRow(data) {
            OrderLinesTestControl.loadLanguage("el")
            const row = makeRow(tableLine(data.line), { width: 380 })
            const walk = node => {
                if (!node.visible)
                    return
                if (node.text !== undefined && node.text !== "" && node.height > 0) {
                    const bottom = node.mapToItem(row, 0, node.height).y
                    verify(bottom <= row.height + 0.5, node.objectName + " '" + node.text + "' ends at " + bottom + " of " + row.height)
                }
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(row)
            OrderLinesTestControl.loadLanguage("en")
        }

        // A long comment on a phone: the sheet stays on the screen, its close button shows and
        // the comment's end scrolls into view instead of running past the bottom edge.
        function test_aLongCommentStaysOnThePhonesScreen() {
            const comment = Array.from({ length: 60 }, (_, i) => "Line " + (i + 1) + ": no onions, sauce aside").join("\n")
            const row = makeRow(tableLine(Lines.line("a", 3, { ProductId: "p-salad", Comments: comment })), { width: 380 })
            const window = row.Window.window
            const shape = { w: window.width, h: window.height }
            window.width = 400
            window.height = 800
            mouseClick(child(row, "itemComments"))
            let sheet = null
            tryVerify(() => (sheet = findChild(root.Overlay.overlay, "productBottomSheet")) !== null)
            waitForRendering(sheet)
            wait(300)   // the sheet's entry
            const close = child(sheet, "sheetClose").mapToItem(null, 0, 0, 32, 32)
            verify(close.y >= 0 && close.y + close.height <= 800, "close at " + close.y)
            const scroll = child(sheet, "sheetTextScroll")
            const box = scroll.mapToItem(null, 0, 0, scroll.width, scroll.height)
            verify(box.y + box.height <= 800 + 0.5, "text area ends at " + (box.y + box.height))
            verify(scroll.contentHeight > scroll.height)
            scroll.contentY = scroll.contentHeight - scroll.height
            const text = child(sheet, "sheetText")
            const end = text.mapToItem(null, 0, text.height)
            verify(end.y <= 800 + 0.5, "the comment ends at " + end.y)
            mouseClick(child(sheet, "sheetClose"))
            tryCompare(DialogHost, "openCount", 0)
            window.width = shape.w
            window.height = shape.h
        }

        function swipe(row, toTheRight) {
            const delegate = child(row, "swipeRow")
            mouseDrag(delegate, toTheRight ? 20 : delegate.width - 20, 20, toTheRight ? delegate.width * 0.8 : -delegate.width * 0.8, 0)
            return delegate
        }

        // The row springs back or leaves the screen, and the store does what the rules ask.
        function test_swipes_data() {
            return [
                { tag: "repeat an unsent line", status: 0, right: true, leaves: false, local: [{ CartId: "a", Quantity: 3 }] },
                { tag: "delete an unsent line", status: 0, right: false, leaves: true, local: [] },
                { tag: "repeat a sent line", status: 3, right: true, leaves: false, copies: 1 },
                { tag: "delete a sent line without the right", status: 3, right: false, leaves: false, local: [] },
                { tag: "repeat a paid line", status: 5, right: true, leaves: false, local: [] },
            ]
        }

        function test_swipes(data) {
            const line = Lines.line("a", data.status)
            const row = makeRow(tableLine(line))
            if (data.status === 0)
                OrderLinesTestControl.setLocalLines([line])
            const delegate = swipe(row, data.right)
            if (data.leaves) {
                tryVerify(() => !row.visible, 3000, "the row leaves")
            } else {
                tryCompare(delegate.swipe, "position", 0, 3000, "springs back")
                verify(row.visible)
            }
            tryVerify(() => !OrderViewModel.isLoading && !OrderViewModel.loadingOrder, 5000)
            const local = OrderLinesTestControl.localLines()
            if (data.copies !== undefined) {
                compare(local.length, data.copies)
                verify(local[0].CartId !== "a")
                compare(local[0].Quantity, 1)
            } else {
                compare(local.length, data.local.length)
                for (let i = 0; i < data.local.length; ++i) {
                    compare(local[i].CartId, data.local[i].CartId)
                    compare(local[i].Quantity, data.local[i].Quantity)
                }
            }
        }

        // A cart line may not take the cart's total below zero: the row springs back with a notice.
        function test_aCartLineDearerThanTheCartStays() {
            AppStoreControl.set("mode", "Takeaway")
            const line = Lines.line("a", 0, { TotalProductsPrice: 8 })
            OrderLinesTestControl.fillCart({ OrderOrigin: 1, TotalPrice: 5, OrderProducts: [line] })
            const row = makeRow(tableLine(line), { list: "cart" })
            const delegate = swipe(row, false)
            tryCompare(delegate.swipe, "position", 0, 3000, "springs back")
            verify(row.visible)
            compare(OrderLinesTestControl.snackText(), Lang.error_action)
            compare(OrderViewModel.currentTakeawayOrders[0].orderProducts.length, 1)
        }

        function test_aPaidLineHasNoDeleteBackground() {
            const row = makeRow(tableLine(Lines.line("p", 5)))
            const delegate = child(row, "swipeRow")
            compare(delegate.swipe.right, null)
            verify(delegate.swipe.left !== null)
            swipe(row, false)
            compare(delegate.swipe.position, 0)
        }
    }
}
