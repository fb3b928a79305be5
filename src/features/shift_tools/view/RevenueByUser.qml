import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The revenue by user of one day, in the shared bottom sheet: one row per user (receipts, total,
// card, cash, credit, deposit, Iris, tip) as the back end gives them, a totals row, and a print
// button. Nothing is asked for until Search is pressed or a day is picked; a failed request says
// so, where a day without revenue reads "No results found".
Item {
    id: view

    property date selectedDate: StringHelper.now()
    // The rows of the last request asked for, once it has finished; null before any.
    property var revenueData: null
    // The seven column sums of those rows (total, card, cash, credit, deposit, Iris, tip), added
    // up by the store; [] until a request has succeeded.
    property var totals: []
    property bool isLoading: false
    // The last request failed: an error text, not an empty day.
    property bool failed: false
    readonly property bool hasRows: revenueData !== null && revenueData.length > 0
    readonly property int pickRangeDays: 356
    readonly property bool narrow: width < 600

    // The money columns after "#", "Date" and "User", by their fields.
    readonly property var amountFields: ["totalAmount", "cardAmount", "cashAmount", "creditAmount", "depositAmount", "irisAmount", "tipAmount"]
    readonly property var columnLabels: ["#", "Date", "User", "Total", "Card", "Cash", "Credit", "Deposit", "Iris", "Tip"]
    // Ten columns 20 apart (and 8 inside each edge) fit the widest sheet of a 1280 window.
    readonly property var columnWidths: [24, 76, 140, 62, 62, 62, 62, 62, 62, 62]
    readonly property int columnSpacing: 20
    readonly property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                           ? AppViewModel.defaultLanguage.code : ""
    // Each request's number; only the answer of the last one asked for is shown, so the rows
    // always belong to the day on show.
    property int requests: 0

    signal closeRequested()

    function load(day) {
        const request = ++requests
        totals = []
        revenueData = null
        failed = false
        isLoading = true
        AppViewModel.revenueReportAsync(day).then(report => {
            if (request !== view.requests)
                return
            view.isLoading = false
            if (report === undefined || report === null) {
                view.failed = true
                view.revenueData = []
                return
            }
            view.revenueData = report.rows
            view.totals = report.totals
        })
    }

    function openPicker() {
        const now = StringHelper.now()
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

    implicitWidth: 870
    implicitHeight: 560

    // One row of the table: ten cells of the column widths.
    component TableRow: Rectangle {
        id: tableRow

        property var cells: []
        property bool bold: false
        property bool filled: false

        implicitWidth: cellRow.implicitWidth + 16
        implicitHeight: 36
        color: filled ? Theme.secondary : "transparent"

        Row {
            id: cellRow

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: view.columnSpacing

            Repeater {
                model: tableRow.cells

                Label {
                    required property int index
                    required property string modelData

                    objectName: "cell_" + index
                    width: view.columnWidths[index]
                    text: modelData
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: tableRow.bold ? Font.Bold : Font.Medium
                    color: tableRow.filled ? Theme.onSecondary : Theme.onSurface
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
            contentWidth: width
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: body

                width: scroller.width
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Lang.selected_date
                    font.weight: Font.Bold
                    font.pixelSize: 14
                    color: Theme.onSurface
                    wrapMode: Text.WordWrap
                }

                Item { Layout.preferredHeight: 10 }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: view.narrow ? 8 : 0
                    Layout.rightMargin: view.narrow ? 8 : 0
                    spacing: 0

                    // As wide as the print button's place, so that the day stays centred; a
                    // phone has no room to spare for it.
                    Item { Layout.preferredWidth: view.narrow ? 0 : printSlot.Layout.preferredWidth }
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

                    Item { Layout.preferredWidth: view.narrow ? 8 : 20 }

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
                        id: printSlot

                        Layout.preferredWidth: view.narrow ? 56 : 80
                        Layout.preferredHeight: view.narrow ? 56 : 64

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
                                size: view.narrow ? 36 : 45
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
                    visible: !view.isLoading && !view.failed && !view.hasRows
                    text: Lang.no_results
                    font.pixelSize: 16
                    color: Theme.onSurface
                }

                Label {
                    objectName: "revenueError"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    visible: !view.isLoading && view.failed
                    text: Lang.error_action
                    font.pixelSize: 16
                    color: Theme.error
                    wrapMode: Text.WordWrap
                }

                // The table scrolls sideways on its own when the sheet is narrower; the day and
                // its buttons above stay in place.
                Flickable {
                    id: tableScroller

                    objectName: "revenueTable"
                    Layout.fillWidth: true
                    Layout.preferredHeight: table.implicitHeight + (tableBar.visible ? tableBar.height : 0)
                    visible: !view.isLoading && view.hasRows
                    clip: true
                    contentWidth: Math.max(width, table.implicitWidth)
                    contentHeight: table.implicitHeight
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.horizontal: ScrollBar {
                        id: tableBar
                        policy: tableScroller.contentWidth > tableScroller.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    Item {
                        x: Math.max(0, (tableScroller.width - table.implicitWidth) / 2)
                        width: table.implicitWidth
                        height: table.implicitHeight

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
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.rightMargin: view.narrow ? 8 : 0
            Layout.bottomMargin: view.narrow ? 8 : 0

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
