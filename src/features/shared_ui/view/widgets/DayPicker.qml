import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// A date picker for one day: a month of days between firstDate and lastDate (whole days; the
// times of the bounds do not matter). Tapping a day reports it at 00:00:00 through picked() and
// closes; closing it any other way reports nothing.
Popup {
    id: picker

    property date selectedDate: new Date()
    property date firstDate: new Date()
    property date lastDate: new Date()
    // The language of the month and day names: the chosen language, Greek when none is.
    property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                  ? AppViewModel.defaultLanguage.code : "el"

    readonly property var pickerLocale: Qt.locale(languageCode + "_" + languageCode.toUpperCase())
    // The month on show.
    property int shownYear: selectedDate.getFullYear()
    property int shownMonth: selectedDate.getMonth()

    signal picked(date day)

    function dayNumber(year, month, day) {
        return year * 10000 + month * 100 + day
    }
    function dayNumberOf(d) {
        return dayNumber(d.getFullYear(), d.getMonth(), d.getDate())
    }
    function selectable(year, month, day) {
        const n = dayNumber(year, month, day)
        return n >= dayNumberOf(firstDate) && n <= dayNumberOf(lastDate)
    }
    function pick(year, month, day) {
        if (!selectable(year, month, day))
            return
        picked(new Date(year, month, day, 0, 0, 0))
        close()
    }
    function showMonth(step) {
        const first = new Date(shownYear, shownMonth + step, 1)
        shownYear = first.getFullYear()
        shownMonth = first.getMonth()
    }
    // The last day of the month before, and the first of the month after, within the bounds.
    readonly property bool canGoBack: dayNumberOf(new Date(shownYear, shownMonth, 0)) >= dayNumberOf(firstDate)
    readonly property bool canGoOn: dayNumberOf(new Date(shownYear, shownMonth + 1, 1)) <= dayNumberOf(lastDate)

    onAboutToShow: {
        shownYear = selectedDate.getFullYear()
        shownMonth = selectedDate.getMonth()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 16
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    background: Rectangle {
        radius: 16
        color: Theme.surfaceContainerHighest
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            ToolButton {
                objectName: "previousMonth"
                enabled: picker.canGoBack
                contentItem: MaterialIcon { name: "chevron_left"; color: Theme.onSurface; opacity: parent.enabled ? 1 : 0.3 }
                onClicked: picker.showMonth(-1)
            }

            Label {
                objectName: "shownMonth"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: picker.pickerLocale.standaloneMonthName(picker.shownMonth, Locale.LongFormat) + " " + picker.shownYear
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.onSurface
            }

            ToolButton {
                objectName: "nextMonth"
                enabled: picker.canGoOn
                contentItem: MaterialIcon { name: "chevron_right"; color: Theme.onSurface; opacity: parent.enabled ? 1 : 0.3 }
                onClicked: picker.showMonth(1)
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: picker.pickerLocale
            delegate: Label {
                required property string shortName
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onSurfaceVariant
                font.pixelSize: 12
            }
        }

        MonthGrid {
            id: grid

            objectName: "days"
            Layout.fillWidth: true
            implicitWidth: 7 * 40
            month: picker.shownMonth
            year: picker.shownYear
            locale: picker.pickerLocale

            delegate: Rectangle {
                id: dayCell

                required property var model
                readonly property bool inMonth: model.month === picker.shownMonth
                readonly property bool enabledDay: picker.selectable(model.year, model.month, model.day)
                readonly property bool chosen: picker.dayNumber(model.year, model.month, model.day) === picker.dayNumberOf(picker.selectedDate)

                objectName: inMonth ? "day_" + model.day : ""
                implicitWidth: 40
                implicitHeight: 36
                radius: 18
                color: chosen ? Theme.primary : "transparent"

                Label {
                    anchors.centerIn: parent
                    text: dayCell.model.day
                    color: dayCell.chosen ? Theme.onPrimary : Theme.onSurface
                    opacity: !dayCell.inMonth ? 0.25 : dayCell.enabledDay ? 1 : 0.35
                    font.pixelSize: 14
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: dayCell.inMonth && dayCell.enabledDay
                    onClicked: picker.pick(dayCell.model.year, dayCell.model.month, dayCell.model.day)
                }
            }
        }

        Button {
            id: cancelButton

            objectName: "pickerCancel"
            Layout.alignment: Qt.AlignRight
            flat: true
            text: Lang.action_cancel
            contentItem: Label {
                text: cancelButton.text
                color: Theme.onSurface
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: picker.close()
        }
    }
}
