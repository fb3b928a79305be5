import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The filters column: DAY (a box with the chosen day and the picker's button), then ORDER TYPE,
// RECEIPT TYPE and PAYMENT METHOD, each a box of check boxes that scrolls within itself. Each
// choice reaches the receipts store at once; only SEARCH searches.
Item {
    id: filters

    objectName: "receiptsFilters"

    readonly property alias filterState: filterState
    readonly property alias picker: picker

    component SectionTitle: Label {
        Layout.fillWidth: true
        Layout.topMargin: 10
        font.bold: true
        font.pixelSize: 14
        color: Theme.onSurface
        elide: Text.ElideRight
    }

    // One section's bordered box of check boxes, 150 high.
    component ChoiceBox: Rectangle {
        id: box

        // [{label, value or id}] and the ticked values or ids.
        property var choices: []
        property var ticked: []
        property string key: "value"
        // Names each check box for tests and accessibility: "<prefix>_<value or id>".
        property string prefix: ""

        signal toggled(var choice)

        Layout.fillWidth: true
        Layout.preferredHeight: 150
        color: "transparent"
        border.color: Theme.outline
        border.width: 1
        radius: 4

        ListView {
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: box.choices
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: CheckBox {
                required property var modelData

                objectName: box.prefix + "_" + modelData[box.key]
                width: ListView.view.width
                Material.foreground: Theme.onSurface
                Material.accent: Theme.primary
                text: modelData.label
                checked: box.ticked.indexOf(modelData[box.key]) >= 0
                onToggled: box.toggled(modelData[box.key])
            }
        }
    }

    ReceiptFiltersState {
        id: filterState
    }

    ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroller.availableWidth - 16
            x: 8
            spacing: 6

            SectionTitle { text: StringHelper.sanitizeUppercase(Lang.receipts_date) }

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 40
                    color: "transparent"
                    border.color: Theme.outline
                    border.width: 1
                    radius: 4

                    Label {
                        objectName: "dayBox"
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: filterState.dayText
                        color: Theme.onSurface
                    }
                }

                ToolButton {
                    objectName: "dayButton"
                    contentItem: MaterialIcon { name: "calendar_today"; size: 22; color: Theme.primary }
                    onClicked: picker.open()
                }
            }

            SectionTitle { text: StringHelper.sanitizeUppercase(Lang.product_order_type) }

            ChoiceBox {
                objectName: "originsBox"
            prefix: "origin"
                visible: filterState.hasOrigins
                choices: filterState.origins
                ticked: filterState.selectedOrigins
                onToggled: value => filterState.setSelectedOrigin(value)
            }

            SectionTitle { text: StringHelper.sanitizeUppercase(Lang.receipts_type) }

            ChoiceBox {
                objectName: "typesBox"
            prefix: "type"
                choices: filterState.types
                ticked: filterState.selectedTypes
                onToggled: value => filterState.setSelectedType(value)
            }

            SectionTitle { text: StringHelper.sanitizeUppercase(Lang.payment_method) }

            ChoiceBox {
                objectName: "paymentsBox"
            prefix: "payment"
                visible: filterState.hasPayments
                key: "id"
                choices: filterState.payments
                ticked: filterState.selectedPayments
                onToggled: id => filterState.setSelectedPayment(id)
            }

            Item { Layout.preferredHeight: 8 }
        }
    }

    // Opens at today, whatever day is chosen, within 1 January 2025 and today.
    DayPicker {
        id: picker

        objectName: "receiptsDayPicker"
        languageCode: filterState.pickerLanguage
        firstDate: filterState.firstDay
        lastDate: filterState.lastDay
        selectedDate: filterState.lastDay
        onPicked: day => filterState.pickDay(day)
    }
}
