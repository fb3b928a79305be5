import QtQuick
import QtTest
import Pellory
import PelloryTablePlanTest

// The table card draws its texts itself; it must look exactly as the same card built of Text
// items does (TableCardOfTexts), pixel for pixel, at the sizes the plan gives cards: small cards
// with one line of name, roomy ones with two, long names cut with "…", in use and free, on dark
// and light colours, Greek and Latin.
Item {
    id: root
    width: 340
    height: 160

    Component {
        id: drawnCard
        TableCardFace {}
    }

    Component {
        id: textCard
        TableCardOfTexts { tableId: "t"; categoryId: "c" }
    }

    TestCase {
        name: "TableCardFace"
        when: windowShown

        function init() {
            verify(TablePlanTestControl.reset())
        }

        function table(name, extra) {
            const t = { Id: "t-" + name, TableCategoryId: "c", Text: [{ Language: 1, Text: name }], TableStatus: 1, Color: "#2e9e6b" }
            return Object.assign(t, extra)
        }

        function inUse(extra) {
            return Object.assign({ TableStatus: 2, DTStampOrderCreated: TablePlanTestControl.minutesAgo(65),
                                   DineInOrder: { TotalPrice: 63.1, RemainingPrice: 0, DineInData: { PlateOrderNumber: 2 } } }, extra)
        }

        function differingPixels(a, b, size) {
            const ia = grabImage(a)
            const ib = grabImage(b)
            let differing = 0
            for (let y = 0; y < size; ++y) {
                for (let x = 0; x < size; ++x) {
                    if (!Qt.colorEqual(ia.pixel(x, y), ib.pixel(x, y)))
                        ++differing
                }
            }
            return differing
        }

        function test_looksAsTextItemsDo() {
            const rows = TablePlanTestControl.tableRows([
                table("T1", inUse({})),
                table("V3", { Color: "#90caf9" }),
                table("T3", inUse({ TempText: "Οικογένεια Παπαδόπουλου", DineInOrder: { TotalPrice: 9.5, RemainingPrice: 9.5 } })),
                table("Smith", inUse({ Color: "#ffeb3b", TempText: "Smith party", DineInOrder: { TotalPrice: 1234.5, RemainingPrice: 4,
                                                                                                   DineInData: { PlateOrderNumber: 1 } } })),
                table("Πολύ μεγάλο όνομα τραπεζιού εδώ", { Color: "#3d76da" }),
                table("Παπαδοπουλοκωνσταντινίδης", inUse({ Color: "#000000" })),
            ])
            for (let i = 0; i < rows.count; ++i) {
                for (const size of [80, 110, 150]) {
                    for (const fontSize of [13, 16]) {
                        const drawn = createTemporaryObject(drawnCard, root, { rows: rows, index: i, width: size, height: size, fontSize: fontSize })
                        const texts = createTemporaryObject(textCard, root, {
                            x: 170, width: size, height: size, fontSize: fontSize, name: drawn.name, hasTempName: drawn.hasTempName,
                            isFree: drawn.isFree, color: drawn.color, isDark: drawn.isDark, elapsed: drawn.elapsed, course: drawn.course,
                            amount: drawn.amount })
                        waitForRendering(drawn)
                        compare(differingPixels(drawn, texts, size), 0, drawn.name + " at " + size + ", font " + fontSize)
                    }
                }
            }
        }
    }
}
