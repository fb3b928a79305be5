import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryOrderPageTest

// PLACE ITEMS as a waiter meets the wire's faults, against the sample back end (its test control
// delays and silences answers and forgets the logins): an answer that comes after the client gave
// up, lines added while a round is on its way, a back end that hangs past the time-out, and one
// restarted between two rounds. T6 is free: Tzatziki 4.50, Bread 1.00.
Item {
    id: root
    width: 1280
    height: 800
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    Component {
        id: frameComponent
        AppView {}
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    OrderPageCase {
        name: "OrderPageWire"
        host: root
        frameComponent: frameComponent

        // The client gives up after half a second; a late answer comes four times as late.
        readonly property int timeoutMs: 500

        function init() {
            verify(OrderPageTestControl.reset())
        }

        function cleanup() {
            cleanupFrame()
            AppViewModel.setIsMobile(false)
        }

        function tile(objectName, name) {
            let found = null
            tryVerify(() => {
                found = shown(objectName).find(t => t.name === name)
                return found !== undefined
            }, 5000, objectName + " " + name)
            return found
        }

        // The free table T6 from the plan, its catalogue beside its lines (wide) or its order
        // page (phone), with `products` of the starters added by tap.
        function openT6With(width, products) {
            AppViewModel.setSelectedIndexAsync(0)
            tryCompare(AppViewModel, "selectedIndex", 0)
            open(width, 800)
            mouseClick(tile("categoryTile", "Main hall"))
            mouseClick(tile("tableCard", "T6"))
            tryVerify(() => AppViewModel.selectedIndex === (width < 850 ? 1 : 4), 5000)
            settle()
            mouseClick(tile("categoryTile", "Starters"))
            for (const product of products) {
                mouseClick(tile("productTile", product))
                settle()
            }
            if (width < 850) {
                AppViewModel.setSelectedIndexAsync(2)
                tryCompare(AppViewModel, "selectedIndex", 2)
                settle()
            }
            tryVerify(() => shown("listProduct").length === products.length, 5000)
        }

        function notices() {
            return texts("snackText")
        }

        function shownProducts() {
            return shown("listProduct").map(l => l.item.productId + ":" + l.item.orderProductStatus).sort()
        }

        // The products the back end's open order of T6 holds, "product:state" sorted.
        function heldByBackEnd() {
            const held = []
            for (const order of OrderPageTestControl.backendState("t-6").Orders.filter(o => o.OrderStatus === 1))
                for (const line of order.OrderProducts)
                    held.push(line.ProductId + ":" + line.OrderProductStatus)
            return held.sort()
        }

        function due() {
            return one("footerDue").text
        }

        // Found at 1280x800: the round was placed, its answer came after the client had given
        // up, and the waiter was told it could not be done (and typed it again).
        function test_aLateAnswerToAPlacedRoundSaysItWasPlaced() {
            openT6With(1280, ["Tzatziki", "Bread"])
            OrderPageTestControl.setTransferTimeout(timeoutMs)
            verify(OrderPageTestControl.force("DineIn/Order", { DelayMs: 4 * timeoutMs }))
            verify(OrderPageTestControl.clearRequests())
            mouseClick(one("placeItemsButton"))
            settle()
            tryVerify(() => notices().length > 0, 5000)
            compare(notices(), ["The new products were placed"])
            tryVerify(() => one("paymentButton") !== null, 5000)
            compare(shownProducts(), ["p-bread:3", "p-tzatziki:3"])
            compare(heldByBackEnd(), ["p-bread:3", "p-tzatziki:3"])
            compare(OrderPageTestControl.requestCount("DineIn/Order"), 1)
            OrderPageTestControl.saveWindow(root, "wire_1280_late_answer_placed.png")
        }

        // Found at 1280x800 with a 6 s answer: DUE read 10.50 for a 9.50 order while the round
        // was on its way, the added line left with the round or was left behind on the table
        // plan. Here: Tzatziki goes; Bread and one more Tzatziki are tapped meanwhile.
        function test_linesAddedWhileTheRoundIsOnItsWayStayAndCountOnce() {
            openT6With(1280, ["Tzatziki"])
            OrderPageTestControl.setRedirectAfterPlacing(true)
            verify(OrderPageTestControl.force("DineIn/Order", { DelayMs: 1500 }))
            verify(OrderPageTestControl.clearRequests())
            mouseClick(one("placeItemsButton"))
            tryVerify(() => OrderPageTestControl.requestCount("DineIn/Order") === 1, 5000)
            mouseClick(tile("productTile", "Bread"))
            mouseClick(tile("productTile", "Tzatziki"))
            // The quick adds reload the table while the round's answer is still to come: the
            // back end holds the round already.
            tryVerify(() => OrderPageTestControl.idle() || one("footerDue") !== null, 5000)
            tryVerify(() => one("footerDue") !== null && due() === "€10.00", 5000, "DUE " + (one("footerDue") ? due() : "-"))
            OrderPageTestControl.saveWindow(root, "wire_1280_added_while_placing.png")
            settle()

            // Answered: the page stays on the lines added meanwhile, still to be sent.
            compare(AppViewModel.selectedIndex, 4)
            compare(shownProducts(), ["p-bread:0", "p-tzatziki:0", "p-tzatziki:3"])
            compare(due(), "€10.00")
            verify(one("placeItemsButton") !== null)
            compare(heldByBackEnd(), ["p-tzatziki:3"])
            const held = OrderPageTestControl.backendState("t-6").Orders.filter(o => o.OrderStatus === 1)[0]
            compare(held.OrderProducts[0].Quantity, 1)
        }

        // Found at 400x800 after a hang of the back end: it held the round while the screen still
        // offered PLACE ITEMS and counted the line twice; a second tap sent it again.
        function test_aRoundWithoutAnAnswerIsLookedUpBeforeItIsSentAgain() {
            openT6With(400, ["Tzatziki"])
            mouseClick(one("placeItemsButton"))
            settle()
            tryVerify(() => one("paymentButton") !== null, 5000)
            OrderViewModel.quickAddToCartAsync("p-bread")
            settle()
            compare(due(), "€5.50")
            OrderPageTestControl.setTransferTimeout(timeoutMs)
            // The round is taken at once and answered late; the table cannot be read meanwhile.
            verify(OrderPageTestControl.force("DineIn/Order", { DelayMs: 4 * timeoutMs }))
            verify(OrderPageTestControl.force("Table", { Silence: true, Times: 100 }))
            verify(OrderPageTestControl.clearRequests())
            mouseClick(one("placeItemsButton"))
            settle()
            tryVerify(() => notices().length > 0, 5000)
            compare(notices(), ["No answer from the server: the new products may have been placed. PLACE ITEMS checks first and sends only what is missing."])
            tryVerify(() => shown("lineUnconfirmed").length === 1, 5000)
            compare(shown("lineUnconfirmed")[0].text, "NOT CONFIRMED")
            compare(due(), "€5.50")
            OrderPageTestControl.saveWindow(root, "wire_400_round_unconfirmed.png")

            // The back end answers again; PLACE ITEMS finds the round there and sends nothing.
            verify(OrderPageTestControl.clearForced())
            // The waiter closes the notice, and is told the round's outcome.
            mouseClick(one("snackClose"))
            mouseClick(one("placeItemsButton"))
            settle()
            tryVerify(() => notices()[0] === "The new products were placed", 5000)
            tryVerify(() => one("paymentButton") !== null, 5000)
            compare(OrderPageTestControl.requestCount("DineIn/Order"), 1)
            compare(shownProducts(), ["p-bread:3", "p-tzatziki:3"])
            compare(shown("lineUnconfirmed").length, 0)
            compare(due(), "€5.50")
            compare(heldByBackEnd(), ["p-bread:3", "p-tzatziki:3"])
        }

        function test_aRestartedBackEndAsksForThePinAndKeepsTheRound_data() {
            return [{ tag: "1280x800", w: 1280 }, { tag: "400x800", w: 400 }]
        }

        // A back end restarted between two rounds: every call answered 401, and only a log-out
        // (which drops the unsent lines) got the waiter going again.
        function test_aRestartedBackEndAsksForThePinAndKeepsTheRound(data) {
            openT6With(data.w, ["Tzatziki"])
            mouseClick(one("placeItemsButton"))
            settle()
            tryVerify(() => one("paymentButton") !== null, 5000)
            // The second round, and a takeaway order waiting in its cart.
            OrderViewModel.quickAddToCartAsync("p-bread")
            settle()
            OrderPageTestControl.fillTakeawayCart("p-freddo")
            const page = AppViewModel.selectedIndex

            verify(OrderPageTestControl.dropSessions())
            mouseClick(one("placeItemsButton"))
            tryVerify(() => one("sessionEndedPanel") !== null, 5000)
            compare(one("sessionEndedText").text,
                    "Your session has ended. Enter your PIN to continue; the open table, its unsent products and the takeaway order are kept.")
            settle()
            OrderPageTestControl.saveWindow(root, "wire_" + data.w + "_session_ended.png")
            // The longest text of the panel, in Greek, for review.
            OrderPageTestControl.loadLanguage("el")
            wait(50)
            OrderPageTestControl.saveWindow(root, "wire_" + data.w + "_session_ended_el.png")
            OrderPageTestControl.loadLanguage("en")

            for (const key of ["1", "1", "1", "1"])
                mouseClick(one("key" + key))
            tryVerify(() => one("sessionEndedPanel") === null, 5000)
            settle()
            // Back where the waiter was: the same page, the line still to be sent, the cart kept.
            compare(AppViewModel.selectedIndex, page)
            compare(shownProducts(), ["p-bread:0", "p-tzatziki:3"])
            compare(OrderViewModel.currentTakeawayOrders.length, 1)
            compare(heldByBackEnd(), ["p-tzatziki:3"])

            // The round that met the 401 went nowhere; the waiter taps again.
            mouseClick(one("placeItemsButton"))
            settle()
            tryVerify(() => one("paymentButton") !== null, 5000)
            compare(heldByBackEnd(), ["p-bread:3", "p-tzatziki:3"])
            compare(OrderPageTestControl.lastUserOf("DineIn/Order"), "u-maria")
        }
    }
}
