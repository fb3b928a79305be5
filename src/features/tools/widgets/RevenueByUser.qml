import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The revenue by user of one day, in the shared bottom sheet: one row per user (receipts, total,
// card, cash, credit, deposit, Iris, tip) as the back end gives them, a totals row, and a print
// button. Nothing is asked for until Search is pressed or a day is picked; a failed request reads
// like a day without revenue.
Item {
    id: view

    property date selectedDate: new Date()
    // The rows of the last request that finished; null before any, [] after a failed one.
    property var revenueData: null
    // The seven column sums (total, card, cash, credit, deposit, Iris, tip); [] until a request
    // has succeeded.
    property var totals: []
    property bool isLoading: false
    readonly property bool hasRows: revenueData !== null && revenueData.length > 0
    readonly property int pickRangeDays: 356

    // The money columns after "#", "Date" and "User", by their fields.
    readonly property var amountFields: ["totalAmount", "cardAmount", "cashAmount", "creditAmount", "depositAmount", "irisAmount", "tipAmount"]
    readonly property var columnLabels: ["#", "Date", "User", "Total", "Card", "Cash", "Credit", "Deposit", "Iris", "Tip"]
    // Ten columns 8 apart fit the widest sheet of a 1280 window (0.7 of it, less the padding).
    readonly property var columnWidths: [30, 84, 150, 72, 72, 72, 72, 72, 72, 72]
    readonly property int columnSpacing: 8
    readonly property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                           ? AppViewModel.defaultLanguage.code : ""

    signal closeRequested()

    // Column sums of `rows`, added up in cents.
    function columnSums(rows) {
        const cents = amountFields.map(() => 0)
        for (const row of rows)
            amountFields.forEach((field, i) => cents[i] += Math.round((row[field] || 0) * 100))
        return cents.map(c => c / 100)
    }

    function load(day) {
        totals = []
        revenueData = null
        isLoading = true
        AppViewModel.revenueByUserAsync(day).then(rows => {
            isLoading = false
            if (rows === undefined || rows === null) {
                revenueData = []
                return
            }
            revenueData = rows
            totals = columnSums(rows)
        })
    }

    function openPicker() {
        const now = new Date()
        const range = pickRangeDays * 24 * 3600 * 1000
        picker.selectedDate = view.selectedDate
        picker.firstDate = new Date(now.getTime() - range)
        picker.lastDate = new Date(now.getTime() + range)
        picker.open()
    }

    function userCells(row) {
        const cells = [row.numberOfReceipt !== undefined ? String(row.numberOfReceipt) : "",
                       row.date !== undefined ? StringHelper.formatDate(row.date, "dayOnly", languageCode) : "",
                       [row.lastName, row.firstName].filter(t => t !== undefined).join(" ")]
        return cells.concat(amountFields.map(field => StringHelper.formatCurrency(row[field])))
    }

    function totalCells() {
        return ["", "", "Totals"].concat(totals.map(sum => StringHelper.formatCurrency(sum)))
    }

    implicitWidth: 860
    implicitHeight: 560

    // One row of the table: ten cells of the column widths.
    component TableRow: Rectangle {
        id: tableRow

        property var cells: []
        property bool bold: false
        property bool filled: false

        implicitWidth: cellRow.implicitWidth
        implicitHeight: 36
        color: filled ? Theme.secondary : "transparent"

        Row {
            id: cellRow

            anchors.verticalCenter: parent.verticalCenter
            spacing: view.columnSpacing

            Repeater {
                model: tableRow.cells

                Label {
                    required property int index
                    required property string modelData

                    width: view.columnWidths[index]
                    text: modelData
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: tableRow.bold ? Font.Bold : Font.Medium
                    color: tableRow.filled ? Theme.onPrimary : Theme.onSurface
                }
            }
        }

        // The bottom border.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.outlineVariant
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: Lang.revenue_by_user
            font.weight: Font.Bold
            font.pixelSize: 16
            lineHeight: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
            background: Rectangle { color: Theme.surfaceContainerHighest }
        }

        Item { Layout.preferredHeight: 20 }

        Flickable {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: Math.max(width, body.implicitWidth)
            contentHeight: body.implicitHeight
            ScrollBar.vertical: ScrollBar {}
            ScrollBar.horizontal: ScrollBar {}

            ColumnLayout {
                id: body

                width: scroller.contentWidth
                spacing: 0

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Lang.selected_date
                    font.weight: Font.Bold
                    font.pixelSize: 14
                    color: Theme.onSurface
                }

                Item { Layout.preferredHeight: 10 }

                RowLayout {
                    Layout.fillWidth: true

                    Item { Layout.preferredWidth: 80 }
                    Item { Layout.fillWidth: true }

                    Label {
                        objectName: "revenueDate"
                        text: Qt.formatDate(view.selectedDate, "dd/MM/yyyy")
                        font.pixelSize: 16
                        color: Theme.onSurface
                    }

                    ToolButton {
                        objectName: "revenuePickDay"
                        contentItem: MaterialIcon { name: "calendar_today"; size: 22; color: Theme.primary }
                        onClicked: view.openPicker()
                    }

                    Item { Layout.preferredWidth: 20 }

                    FilledActionButton {
                        objectName: "revenueSearch"
                        text: " " + Lang.search + " "
                        fillColor: Theme.primary
                        textColor: Theme.onPrimary
                        styleOptions: ({ isSmall: true })
                        onClicked: view.load(view.selectedDate)
                    }

                    Item { Layout.fillWidth: true }

                    Item {
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 64

                        Button {
                            id: printButton

                            objectName: "revenuePrint"
                            anchors.fill: parent
                            visible: view.hasRows
                            flat: true
                            onClicked: AppViewModel.printRevenueByUserAsync(view.selectedDate)
                            background: Rectangle { radius: 8; color: Theme.surface; opacity: printButton.pressed ? 0.7 : 1 }
                            contentItem: MaterialIcon {
                                name: "print"
                                size: 45
                                color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.6)
                            }
                        }
                    }
                }

                Item { Layout.preferredHeight: 20 }

                LoaderWidget {
                    objectName: "revenueLoading"
                    Layout.alignment: Qt.AlignHCenter
                    visible: view.isLoading
                }

                Label {
                    objectName: "revenueEmpty"
                    Layout.alignment: Qt.AlignHCenter
                    visible: !view.isLoading && !view.hasRows
                    text: Lang.no_results
                    font.pixelSize: 16
                    color: Theme.onSurface
                }

                Item {
                    objectName: "revenueTable"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: table.implicitWidth
                    implicitHeight: table.implicitHeight
                    visible: !view.isLoading && view.hasRows

                    Column {
                        id: table

                        TableRow {
                            objectName: "revenueHeading"
                            cells: view.columnLabels
                            filled: true
                        }

                        Repeater {
                            objectName: "revenueRows"
                            model: view.hasRows ? view.revenueData : []

                            TableRow {
                                required property var modelData
                                cells: view.userCells(modelData)
                            }
                        }

                        TableRow {
                            objectName: "revenueTotals"
                            visible: view.totals.length > 0
                            cells: view.totalCells()
                            filled: true
                            bold: true
                        }
                    }

                    // A thin grey line on the table's right side.
                    Rectangle {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 0.5
                        color: "grey"
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "revenueClose"
                text: " " + Lang.action_close + " "
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isSmall: true })
                onClicked: view.closeRequested()
            }
        }
    }

    DayPicker {
        id: picker

        objectName: "revenuePicker"
        onPicked: day => {
            view.load(day)
            view.selectedDate = day
        }
    }
}
