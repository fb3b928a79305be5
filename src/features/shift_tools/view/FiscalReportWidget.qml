import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The daily-fiscal-report dialog: a day (today, with the time of opening, until one is picked)
// and Print, which closes the dialog and has the back end print that day's report
// (AppViewModel.fiscalReportPrint tells the outcome as a notice).
CustomDialog {
    id: report

    property date selectedDate: StringHelper.now()
    readonly property real barrierOpacity: 0.54
    // How far from today a day may be picked, either way.
    readonly property int pickRangeDays: 356

    signal closeRequested()

    function openPicker() {
        const now = StringHelper.now()
        const range = pickRangeDays * 24 * 3600 * 1000
        picker.selectedDate = report.selectedDate
        picker.firstDate = new Date(now.getTime() - range)
        picker.lastDate = new Date(now.getTime() + range)
        picker.open()
    }

    function print() {
        report.closeRequested()
        AppViewModel.fiscalReportPrintAsync(report.selectedDate)
    }

    dialogHeight: 350

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: Lang.fiscal_report
            font.weight: Font.Bold
            font.pixelSize: 16
            lineHeight: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
            background: Rectangle { color: Theme.surfaceContainerHighest }
        }

        Item { Layout.fillHeight: true }

        Label {
            text: Lang.selected_date
            font.weight: Font.Bold
            font.pixelSize: 14
            color: Theme.onSurface
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Label {
                objectName: "fiscalDate"
                text: Qt.formatDate(report.selectedDate, "dd/MM/yyyy")
                font.pixelSize: 18
                color: Theme.onSurface
            }

            ToolButton {
                objectName: "fiscalPickDay"
                contentItem: MaterialIcon { name: "calendar_today"; size: 22; color: Theme.primary }
                onClicked: report.openPicker()
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true

            Button {
                id: fiscalCancelButton

                objectName: "fiscalCancel"
                flat: true
                text: Lang.tool_cashier_deposit_cancel
                // Readable on the dialog's own colour in both themes.
                contentItem: Label {
                    text: fiscalCancelButton.text
                    color: Theme.onSurface
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: report.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "fiscalPrint"
                text: Lang.tool_friscal_report_print
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isWide: true })
                onClicked: report.print()
            }
        }
    }

    DayPicker {
        id: picker

        objectName: "fiscalPicker"
        onPicked: day => report.selectedDate = day
    }
}
