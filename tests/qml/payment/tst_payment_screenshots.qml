import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryPaymentTest
import PelloryTestSupport

// The payment screen in each of its states at 1280x800 (a dialog), 800x1280 and 400x800 (the
// phone page), light and dark, and in Greek, saved under the build folder's screenshots/ for
// review.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var window: root.Window.window

    Component {
        id: pageComponent

        // The "/payment" route's page on a phone.
        PaymentView {
            anchors.fill: parent
            frame: "route"
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    // The main screen's notices, as they show over the payment screen.
    SnackBarQueue {
        id: notices

        anchors.fill: parent
        fullWidth: root.width < 850
    }

    PaymentTestCase {
        name: "PaymentScreenshots"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
        }

        function cleanup() {
            PaymentTestControl.setPaymentState({ status: "", paymentIsLoading: false, showCardPaymentButton: false })
            while (DialogHost.openCount > 0) {
                const open = DialogHost.openCount
                DialogHost.closeTop()
                tryVerify(() => DialogHost.openCount < open)
            }
            tryCompare(PaymentScreen, "isOpen", false)
        }

        // The table, its order and the branch's terminals, in `language`, at 1280x800 when wide,
        // else at `narrow` ({width, height}: 800x1280 unless given).
        function setUp(wide, dark, language, narrow) {
            root.width = wide ? 1280 : (narrow ? narrow.width : 800)
            root.height = wide ? 800 : (narrow ? narrow.height : 1280)
            root.window.width = root.width
            root.window.height = root.height
            AppStoreControl.set("isMobile", !wide)
            AppStoreControl.set("isDark", dark)
            PaymentTestControl.loadLanguage(language)
            const greek = language === "el"
            PaymentTestControl.setProducts([
                { Id: "p-souvlaki", Text: [{ Language: 1, Text: "Pork souvlaki" }, { Language: 2, Text: "Σουβλάκι χοιρινό" }] },
                { Id: "p-beer", Text: [{ Language: 1, Text: "Draught beer" }, { Language: 2, Text: "Μπύρα βαρέλι" }] },
            ])
            PaymentTestControl.chooseTable("t5", greek ? "Βεράντα 5" : "5", {
                TotalPrice: 38.4, RemainingPrice: 26.4, PaidAmount: 12.0,
                OrderProducts: [
                    { Id: "l-s", ProductId: "p-souvlaki", Quantity: 4, TotalProductsPrice: 14.0, OrderProductStatus: 3,
                      DTInitial: "2025-03-13T12:05:00", DineInOrderProductData: { PlateOrder: 2 } },
                    { Id: "l-b", ProductId: "p-beer", Quantity: 3, TotalProductsPrice: 12.4, OrderProductStatus: 3,
                      DTInitial: "2025-03-13T12:07:00" },
                ],
                PaymentTypeHistories: [
                    { PaymentTypeText: "Μετρητά", Amount: 10.0, TipAmount: 2.0, DTStamp: "2025-03-13T12:40:00", IsCancelled: false },
                    { PaymentTypeText: "Κάρτα", Amount: 8.0, DTStamp: "2025-03-13T12:45:00", IsCancelled: true },
                    { PaymentTypeText: "Κάρτα", Amount: 2.0, DTStamp: "2025-03-13T12:46:00", IsCancelled: false },
                ]
            })
        }

        function terminals() {
            PaymentTestControl.setTerminals([
                { Id: "pos-1", FriendlyText: "Ταμείο 1", TerminalId: "T-1001", IsAvailable: true },
                { Id: "pos-2", FriendlyText: "Μπαρ", TerminalId: "T-1002", IsAvailable: true },
                { Id: "pos-3", FriendlyText: "Κινητό POS", TerminalId: "T-1003", IsAvailable: true, IsSoftPos: true },
                { Id: "pos-4", FriendlyText: "Βεράντα (εκτός λειτουργίας)", TerminalId: "T-1004", IsAvailable: false },
            ])
        }

        // The payment screen as its opener shows it: a dialog when wide, the route's page on a phone.
        function open(wide, opener) {
            if (wide || opener === PaymentScreen.ChosenUnits) {
                PaymentScreen.open(opener)
                tryVerify(() => paymentScreen(root) !== null && paymentScreen(root).visible)
            } else {
                createTemporaryObject(pageComponent, root, { opener: opener })
            }
            const view = wide || opener === PaymentScreen.ChosenUnits ? paymentScreen(root) : findChild(root, "paymentView")
            tryVerify(() => !PaymentViewModel.paymentIsLoading)
            terminals()
            return view
        }

        function shoot(view, name) {
            // Popups finish entering, rows finish laying out.
            wait(350)
            for (const holder of [view, findChild(view, "mainFace"), findChild(view, "amountColumn")])
                if (holder)
                    waitForItemPolished(holder)
            verify(PaymentTestControl.saveWindow(root, "payment_" + name + ".png"))
        }

        function states() {
            return [
                { tag: "cash_change", act: (view, panel) => {
                    panel.setPaymentMethod("pt-cash")
                    panel.setKeypadText("5000")
                } },
                { tag: "card_terminals", act: (view, panel) => {
                    panel.setPaymentMethod("pt-card")
                    panel.setTerminalId("T-1002")
                    panel.setKeypadText("2640")
                } },
                { tag: "tip", act: (view, panel) => {
                    panel.setPaymentMethod("pt-cash")
                    panel.setKeypadText("3000")
                    panel.selectTip()
                    panel.applyTipPreset(10)
                } },
                { tag: "processing", act: () => PaymentTestControl.setPaymentState({ status: "pending", paymentIsLoading: true }) },
                { tag: "manual", act: () => PaymentTestControl.setPaymentState({ status: "payManually", showCardPaymentButton: true }) },
                { tag: "manual_dialog", act: view => {
                    PaymentTestControl.setPaymentState({ status: "payManually", showCardPaymentButton: true })
                    tap(view, "confirmManually")
                    tryCompare(DialogHost, "openCount", view.frame === "route" ? 1 : 2)
                } },
                { tag: "completed_continue", act: () => PaymentTestControl.setPaymentState({ status: "success", paymentFinished: false }) },
                { tag: "failed", act: () => PaymentTestControl.setPaymentState({ status: "failed" }) },
                { tag: "history", act: view => tap(view, "historyTab") },
            ]
        }

        function variants() {
            const all = []
            for (const wide of [true, false])
                for (const look of [{ dark: false, language: "en" }, { dark: true, language: "en" }, { dark: false, language: "el" }])
                    all.push({ wide: wide, dark: look.dark, language: look.language,
                               suffix: (wide ? "1280x800" : "800x1280") + (look.dark ? "_dark" : "") + (look.language === "el" ? "_el" : "") })
            // The smallest phone, light and dark.
            for (const dark of [false, true])
                all.push({ wide: false, dark: dark, language: "en", narrow: { width: 400, height: 800 },
                           suffix: "400x800" + (dark ? "_dark" : "") })
            return all
        }

        function test_states_data() {
            const rows = []
            for (const variant of variants())
                for (const state of states())
                    rows.push(Object.assign({ tag: state.tag + "_" + variant.suffix, act: state.act }, variant))
            return rows
        }

        function test_states(data) {
            setUp(data.wide, data.dark, data.language, data.narrow)
            const view = open(data.wide, PaymentScreen.TableOrder)
            data.act(view, findChild(view, "panelLoader").item.panel)
            shoot(view, data.tag)
        }

        // A notice over the payment screen stands above the pay button, clear of it and of the
        // close button.
        function test_notice_data() {
            return variants().map(variant => Object.assign({ tag: "notice_" + variant.suffix }, variant))
        }

        function test_notice(data) {
            setUp(data.wide, data.dark, data.language, data.narrow)
            const view = open(data.wide, PaymentScreen.TableOrder)
            findChild(view, "panelLoader").item.panel.setPaymentMethod("pt-cash")
            notices.enqueue(Lang.delete_sent_needs_supervisor, "error", 60000)
            tryVerify(() => notices.bar.visible && notices.bar.height > 0)
            const clearOf = control => {
                const b = notices.bar.mapToItem(null, 0, 0, notices.bar.width, notices.bar.height)
                const a = control.mapToItem(null, 0, 0, control.width, control.height)
                return b.y + b.height <= a.y || b.y >= a.y + a.height || b.x + b.width <= a.x || b.x >= a.x + a.width
            }
            // The screen's layout may still be placing its buttons when the bar first shows; the
            // bar follows them, so it must end clear of them.
            for (const control of [item(view, "payButton"), child(view, "paymentClose")]) {
                if (!control.visible)
                    continue
                tryVerify(() => clearOf(control), 5000, control.objectName)
            }
            shoot(view, data.tag)
            notices.dismiss()
        }

        function test_partial_data() {
            return variants().map(variant => Object.assign({ tag: "partial_" + variant.suffix }, variant))
        }

        function test_partial(data) {
            setUp(data.wide, data.dark, data.language, data.narrow)
            PaymentTestControl.chooseUnits(["l-s", "l-s", "l-b"])
            const view = open(data.wide, PaymentScreen.ChosenUnits)
            findChild(view, "panelLoader").item.panel.setPaymentMethod("pt-cash")
            tryVerify(() => findChild(view, "unitRows").count === 3)
            shoot(view, data.tag)
        }
    }
}
