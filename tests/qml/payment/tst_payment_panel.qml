import QtQuick
import QtTest
import Pellory
import PelloryPaymentTest
import PelloryTestSupport

// The payment panel as a cashier meets it: keys typed on its keypad, the amounts it shows, the
// type and terminal choice on both layouts, the amount column's width, its faces and the manual
// confirmation dialog, and the units of a partial payment.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var window: root.Window.window

    Component {
        id: panelComponent

        PaymentMobileView {
            anchors.fill: parent
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    PaymentTestCase {
        name: "PaymentPanel"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
            root.window.width = 1280
        }

        function cleanup() {
            DialogHost.closeTop()
            tryCompare(DialogHost, "openCount", 0)
        }

        function open(props) {
            const view = createTemporaryObject(panelComponent, root, props || { totalPrice: 10 })
            // The store's fresh payment status comes 50 ms after the start.
            tryVerify(() => !PaymentViewModel.paymentIsLoading)
            return view
        }

        function test_theTypedAmountAndTheChange() {
            const view = open({ totalPrice: 10 })
            tap(view, "paymentMethod_pt-cash")
            type(view, ["1", "2", "5", "0"])
            compare(child(view, "amountValue").text, "€12.50")
            verify(child(view, "changeRow").visible)
            compare(child(view, "changeAmount").text, "€2.50")

            // On account gives no change: more than is due is drawn in the error colour.
            tap(view, "paymentMethod_pt-credit")
            verify(!child(view, "changeRow").visible)
            compare(child(view, "amountToggle").background.color, Theme.error)
            type(view, ["back"])
            compare(child(view, "amountValue").text, "€1.25")
            compare(child(view, "amountToggle").background.color, Theme.secondary)
        }

        function test_aTipPresetAndBackToTheAmount() {
            const view = open({ totalPrice: 20 })
            tap(view, "tipToggle")
            verify(child(view, "tipPresets").visible)
            tap(view, "tipPreset_10")
            compare(view.panel.tipAmount, "200")
            compare(child(view, "tipValue").text, "€2.00")
            tap(view, "amountToggle")
            verify(!child(view, "tipPresets").visible)
            compare(child(view, "tipValue").text, "€2.00")
            type(view, ["5"])
            compare(view.panel.amount, "05")
            compare(view.panel.tipAmount, "200")
        }

        function test_theExactTotalKeyTypesWhatIsDue() {
            const view = open({ totalPrice: 0.29 })
            type(view, ["s1"])
            compare(view.panel.amount, "29")
            compare(child(view, "amountValue").text, "€0.29")
        }

        function test_theAmountColumnWidth_data() {
            return [{ tag: "1280", window: 1280, width: 320 }, { tag: "900", window: 900, width: 225 },
                    { tag: "700", window: 700, width: 350 }, { tag: "400", window: 400, width: 350 }]
        }

        function test_theAmountColumnWidth(data) {
            root.window.width = data.window
            AppStoreControl.set("isMobile", data.window < 850)
            const view = open({ totalPrice: 10 })
            tryCompare(child(view, "amountColumn"), "width", data.width)
        }

        function test_theNarrowDropDowns() {
            AppStoreControl.set("isMobile", true)
            root.window.width = 400
            const view = open({ totalPrice: 10 })
            PaymentTestControl.setTerminals([{ Id: "pos-1", FriendlyText: "Ταμείο 1", TerminalId: "T-1001", IsAvailable: true },
                                             { Id: "pos-2", FriendlyText: "", TerminalId: "T-1002", IsAvailable: false }])
            const types = child(view, "paymentTypeChoice")
            // The card type comes first: its terminal row shows at once.
            compare(types.currentText, "Card")
            verify(child(view, "terminalChoice").visible)
            compare(child(view, "terminalChoice").model.map(entry => entry.label),
                    ["Select terminal", "Ταμείο 1", "POS T-1002" + Lang.payment_pos_unavailable])

            type(view, ["5"])
            child(view, "terminalChoice").activated(1)
            compare(view.panel.selectedPOS, "T-1001")
            types.activated(1)  // cash
            compare(view.panel.amount, "0")
            verify(!view.panel.isCard)
            verify(!child(view, "terminalChoice").visible)
            compare(view.panel.selectedPOS, "T-1001")
            types.activated(0)
            verify(view.panel.isCard && view.panel.posIsOpen)
            compare(child(view, "terminalChoice").currentIndex, 1)
            child(view, "terminalChoice").activated(0)  // "Select terminal"
            compare(view.panel.selectedPOS, "")
            verify(!view.panel.canPay)
        }

        // A terminal the back end reports out of service is listed, marked, and never chosen:
        // not from the phone's drop-down, not from the wide strip, not as the only terminal.
        function test_anOutOfServiceTerminalIsNeverChosen_data() {
            return [{ tag: "phone", mobile: true }, { tag: "wide", mobile: false }]
        }

        function test_anOutOfServiceTerminalIsNeverChosen(data) {
            AppStoreControl.set("isMobile", data.mobile)
            root.window.width = data.mobile ? 400 : 1280
            let view = open({ totalPrice: 10 })
            PaymentTestControl.setTerminals([{ Id: "pos-4", FriendlyText: "Βεράντα", TerminalId: "T-1004", IsAvailable: false },
                                             { Id: "pos-1", FriendlyText: "Ταμείο 1", TerminalId: "T-1001", IsAvailable: true }])
            if (data.mobile) {
                const choice = child(view, "terminalChoice")
                compare(choice.model.map(entry => entry.label), ["Select terminal", "Βεράντα" + Lang.payment_pos_unavailable, "Ταμείο 1"])
                compare(choice.model.map(entry => entry.enabled), [true, false, true])
                choice.activated(2)
                compare(view.panel.selectedPOS, "T-1001")
                choice.activated(1)
            } else {
                tap(view, "paymentMethod_pt-card")
                tap(view, "terminal_T-1001")
                compare(view.panel.selectedPOS, "T-1001")
                verify(!child(view, "terminal_T-1004").enabled)
                compare(child(view, "terminal_T-1004").tint, Theme.error)
                view.panel.setTerminalId("T-1004")
            }
            compare(view.panel.selectedPOS, "T-1001")

            view.destroy()
            view = open({ totalPrice: 10 })
            PaymentTestControl.setTerminals([{ Id: "pos-4", FriendlyText: "Βεράντα", TerminalId: "T-1004", IsAvailable: false }])
            if (!data.mobile)
                tap(view, "paymentMethod_pt-card")
            type(view, ["5"])
            compare(view.panel.selectedPOS, "")
            verify(!view.panel.canPay)
        }

        function test_aSingleTerminalIsAlwaysTheChosenOne() {
            AppStoreControl.set("isMobile", true)
            root.window.width = 400
            const view = open({ totalPrice: 10 })
            PaymentTestControl.setTerminals([{ Id: "pos-1", FriendlyText: "Ταμείο 1", TerminalId: "T-1001", IsAvailable: true }])
            compare(view.panel.selectedPOS, "T-1001")
            child(view, "terminalChoice").activated(0)
            compare(view.panel.selectedPOS, "T-1001")
        }

        function test_aCardTypeOnTheWideChooser() {
            const view = open({ totalPrice: 10 })
            PaymentTestControl.setTerminals([{ Id: "pos-1", FriendlyText: "Ταμείο 1", TerminalId: "T-1001", IsAvailable: true },
                                             { Id: "pos-2", FriendlyText: "Μπαρ", TerminalId: "T-1002", IsAvailable: true }])
            tap(view, "paymentMethod_pt-cash")
            verify(!view.panel.isCard)
            tap(view, "paymentMethod_pt-card")
            verify(view.panel.isCard)
            verify(!view.panel.posIsOpen)
            verify(child(view, "paymentMethods").visible)
            tap(view, "terminal_T-1002")
            compare(view.panel.selectedPOS, "T-1002")
            // PAYMENT lights up once an amount is typed.
            verify(!view.panel.canPay)
            type(view, ["5", "0", "0"])
            verify(view.panel.canPay)
            compare(child(view, "payButton").background.color, Theme.tertiary)
        }

        function test_theFaces_data() {
            return [
                { tag: "processing", state: { status: "pending", paymentIsLoading: true }, face: "processingFace", manual: false },
                { tag: "manual", state: { status: "payManually", showCardPaymentButton: true }, face: "processingFace", manual: true },
                { tag: "completed, more to pay", state: { status: "success", paymentFinished: false }, face: "completedFace", more: true },
                { tag: "completed, all paid", state: { status: "success", paymentFinished: true }, face: "completedFace", more: false },
                { tag: "failed", state: { status: "failed" }, face: "failedFace", unconfirmed: false },
                { tag: "failed without an answer", state: { status: "failed", paymentUnconfirmed: true }, face: "failedFace", unconfirmed: true },
                { tag: "success while loading", state: { status: "success", isLoading: true }, face: "mainFace" },
                { tag: "pending with the manual button", state: { status: "pending", showCardPaymentButton: true }, face: "mainFace" },
            ]
        }

        function test_theFaces(data) {
            const view = open({ totalPrice: 10 })
            PaymentTestControl.setPaymentState(data.state)
            for (const face of ["processingFace", "completedFace", "failedFace", "mainFace"])
                compare(child(view, face).visible, face === data.face, face)
            if (data.face === "processingFace")
                compare(child(view, "confirmManually").visible, data.manual)
            if (data.face === "completedFace")
                compare(child(view, "continuePayment").visible, data.more)
            // Whether the card may have been charged is said on the failed face itself: a notice
            // would stay behind the payment dialog.
            if (data.face === "failedFace")
                compare(child(view, "failedUnconfirmed").visible, data.unconfirmed)
            PaymentTestControl.setPaymentState({ status: "", isLoading: false, paymentIsLoading: false, paymentUnconfirmed: false })
        }

        function test_theConfirmationDialogAsksFirst() {
            const view = open({ totalPrice: 10 })
            PaymentTestControl.setPaymentState({ status: "payManually", showCardPaymentButton: true })
            tap(view, "confirmManually")
            tryCompare(DialogHost, "openCount", 1)
            // A tap beside it closes it; the payment waits on.
            mouseClick(root, 5, 5)
            tryCompare(DialogHost, "openCount", 0)
            verify(child(view, "confirmManually").visible)
            compare(PaymentViewModel.cardPaymentStatusName, "payManually")
            PaymentTestControl.setPaymentState({ status: "", showCardPaymentButton: false })
        }

        function test_theUnitsOfAPartialPayment() {
            PaymentTestControl.setProducts([{ Id: "p-a", Text: [{ Text: "Souvlaki" }] }, { Id: "p-b", Text: [{ Text: "Tzatziki" }] }])
            PaymentTestControl.chooseTable("t5", "5", {
                TotalPrice: 13.5, RemainingPrice: 13.5,
                OrderProducts: [{ Id: "l-a", ProductId: "p-a", Quantity: 4, TotalProductsPrice: 10.0, OrderProductStatus: 3 },
                                { Id: "l-b", ProductId: "p-b", Quantity: 1, TotalProductsPrice: 3.5, OrderProductStatus: 3 }]
            })
            PaymentTestControl.chooseUnits(["l-a", "l-a", "l-b"])
            const view = open({ totalPrice: 13.5, isPartialPayment: true })
            tryCompare(child(view, "partialSum"), "text", "€8.50")
            compare(view.panel.totalAmount, "8.5")
            verify(!child(view, "dueRow").visible)
            verify(!child(view, "amountKeys").visible)
            const rows = child(view, "unitRows")
            compare(rows.count, 3)
            const prices = []
            for (let i = 0; i < 3; ++i) {
                rows.positionViewAtIndex(i, ListView.Contain)
                prices.push(findChild(rows.itemAtIndex(i), "unitPrice").text)
            }
            compare(prices, ["€2.50", "€2.50", "€3.50"])
        }

        function test_withoutPaymentTypesNothingCanBePaid() {
            PaymentTestControl.setPaymentTypes([])
            const view = open({ totalPrice: 10 })
            verify(!child(view, "amountColumn").visible)
            verify(!view.panel.canPay && !view.panel.canPayNow)
        }
    }
}
