import QtQuick
import QtTest
import Pellory
import PelloryPaymentTest

// The HISTORY tab: "no history" without payments, the summary only with an order, cancelled
// payments in the error colour, the tip line only above 0, Greek names upper-cased without accents.
Item {
    id: root
    width: 800
    height: 600

    readonly property var window: root.Window.window

    Component {
        id: historyComponent

        PaymentHistory {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "PaymentHistory"
        when: windowShown

        function init() {
            PaymentTestControl.reset()
            root.window.width = 800
        }

        // The order of table 5 with `histories`, as the back end writes it.
        function open(histories, withOrder) {
            PaymentTestControl.chooseTable("t5", "5", {
                TotalPrice: 30.0, PaidAmount: 20.0, RemainingPrice: 10.0, PaymentTypeHistories: histories
            })
            const table = TableCategoryViewModel.selectedTableData
            return createTemporaryObject(historyComponent, root, {
                historyItems: table.dineInOrder.paymentTypeHistories,
                order: withOrder ? table.dineInOrder : undefined
            })
        }

        function cards(view) {
            const grid = findChild(view, "historyGrid")
            tryVerify(() => grid.count > 0 && grid.itemAtIndex(grid.count - 1) !== null)
            const found = []
            for (let i = 0; i < grid.count; ++i)
                found.push(grid.itemAtIndex(i))
            return found
        }

        function test_noPaymentsYet() {
            for (const items of [[], undefined]) {
                const view = createTemporaryObject(historyComponent, root, { historyItems: items, order: undefined })
                verify(findChild(view, "noHistory").visible)
                verify(!findChild(view, "historySummary").visible)
            }
            const view = open([], true)
            verify(findChild(view, "noHistory").visible)
            verify(!findChild(view, "historySummary").visible)
        }

        function test_theSummaryAndTheCards() {
            const view = open([
                { PaymentTypeText: "Μετρητά", Amount: 12.0, TipAmount: 0.0, DTStamp: "2025-03-13T12:05:00", IsCancelled: false },
                { PaymentTypeText: "Κάρτα", Amount: 8.0, TipAmount: 1.5, DTStamp: "2025-03-13T12:40:00", IsCancelled: true },
                { PaymentTypeText: "Cash", Amount: 10.0 },
            ], true)
            verify(!findChild(view, "noHistory").visible)
            compare(findChild(view, "historyTotal").text, "ORDER TOTAL: €30.00")
            compare(findChild(view, "historyPaid").text, "PAID: €20.00")
            compare(findChild(view, "historyDue").text, "DUE: €10.00")
            const [cash, card, plain] = cards(view)
            compare(findChild(cash, "historyType").text, "ΜΕΤΡΗΤΑ")
            compare(findChild(card, "historyType").text, "ΚΑΡΤΑ")
            compare(findChild(cash, "historyAmount").text, "€12.00")
            compare(findChild(cash, "historyCardFill").color, Theme.tertiary)
            compare(findChild(card, "historyCardFill").color, Theme.error)
            compare(findChild(plain, "historyCardFill").color, Theme.tertiary)
            verify(!findChild(cash, "historyTip").visible)
            verify(findChild(card, "historyTip").visible)
            compare(findChild(card, "historyTip").text, "TIP: €1.50")
            compare(findChild(cash, "historyTime").text, "12:05")
            compare(findChild(cash, "historyDate").text, "13/03/2025")
            // No time stamp: an empty top row.
            compare(findChild(plain, "historyDate").text, "")
        }

        function test_historyWithoutItsOrder() {
            const view = open([{ PaymentTypeText: "Cash", Amount: 5.0 }], false)
            verify(!findChild(view, "historySummary").visible)
            compare(cards(view).length, 1)
        }

        function test_cardWidthFollowsTheScreen() {
            const view = open([{ PaymentTypeText: "Cash", Amount: 5.0 }, { PaymentTypeText: "Cash", Amount: 6.0 }], true)
            const grid = findChild(view, "historyGrid")
            verify(grid.cellWidth <= 203)
            root.window.width = 499
            tryVerify(() => grid.cellWidth > 203 && grid.cellWidth <= 303)
        }

        function test_theOrderTotalLabelKeepsItsGreekAccents() {
            PaymentTestControl.loadLanguage("el")
            const view = open([{ PaymentTypeText: "Επί πιστώσει", Amount: 5.0 }], true)
            compare(findChild(cards(view)[0], "historyType").text, "ΕΠΙ ΠΙΣΤΩΣΕΙ")
            compare(findChild(view, "historyTotal").text.split(":")[0], "ΣΎΝΟΛΟ ΠΑΡΑΓΓΕΛΊΑΣ")
        }
    }
}
