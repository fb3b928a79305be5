import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The discount sheet: the discounts the back end offers the user for the whole order, one to
// choose, and APPLY. While the store loads it shows the busy indicator; a list that does not let
// the user discount the order shows the no-rights text instead. APPLY closes the sheet and hands
// the chosen discount to the store, which tells a refusal as a notice.
Item {
    id: panel

    // The kind handed on to the store; "order" is the whole order.
    property string discountType: "order"
    // The discount type chosen in the list, or undefined.
    property var selectedDiscount: undefined

    readonly property var discount: OrderSettingsViewModel.discount
    readonly property bool loading: OrderSettingsViewModel.isServiceRequestLoading
    readonly property bool hasList: discount !== undefined && discount !== null
    readonly property bool mayDiscount: hasList && discount.discountOnTotalOrder === true
    readonly property var types: hasList && discount.discountTypes ? discount.discountTypes : []

    signal closeRequested()

    function apply() {
        const chosen = panel.selectedDiscount
        panel.closeRequested()
        OrderSettingsViewModel.resetDiscountsAsync()
        OrderSettingsViewModel.setOrderDiscountAsync(panel.discountType, chosen, false)
    }

    // Without a list and with no request running the list is asked for again; after a failed
    // load only once a second, so a back end that refuses at once is not asked in a loop.
    function askWhenMissing() {
        if (!panel.loading && !panel.hasList && !retry.running)
            retry.start()
    }

    objectName: "orderDiscount"
    implicitWidth: 400
    implicitHeight: column.implicitHeight + 24

    Component.onCompleted: OrderSettingsViewModel.getDiscountsAsync()

    Timer {
        id: retry

        interval: 1000
        onTriggered: {
            if (!panel.loading && !panel.hasList)
                OrderSettingsViewModel.getDiscountsAsync()
        }
    }

    Connections {
        target: OrderSettingsViewModel
        function onIsServiceRequestLoadingChanged() { panel.askWhenMissing() }
        function onDiscountChanged() { panel.askWhenMissing() }
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            color: Theme.surfaceContainerHighest

            Label {
                objectName: "discountTitle"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                text: (panel.discountType === "order" ? Lang.discount_order : Lang.discount_product).toUpperCase()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 16
                font.bold: true
                color: Theme.onSurface
            }
        }

        Item {
            objectName: "discountBusy"
            visible: panel.loading
            Layout.fillWidth: true
            Layout.preferredHeight: 120

            LoaderWidget {
                anchors.centerIn: parent
                trackColor: Theme.primary
            }
        }

        Label {
            objectName: "discountNoRights"
            visible: panel.hasList && !panel.mayDiscount
            Layout.fillWidth: true
            Layout.margins: 16
            text: Lang.discount_no_rights_order
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: Theme.onSurface
        }

        ColumnLayout {
            objectName: "discountList"
            visible: !panel.loading && panel.mayDiscount && panel.types.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            spacing: 4

            Label {
                text: Lang.discount_list
                font.pixelSize: 12
                color: Theme.primary
            }

            ComboBox {
                id: choice

                objectName: "discountChoice"
                Layout.fillWidth: true
                model: panel.types.map(type => type.text)
                displayText: panel.selectedDiscount === undefined ? "" : panel.selectedDiscount.text
                Material.accent: Theme.primary
                Material.foreground: Theme.onSurface
                // The sheet sits at the bottom of the window: the list opens upwards, over the
                // title, on a surface of its own.
                popup: Popup {
                    y: -height - 4
                    width: choice.width
                    implicitHeight: Math.min(entries.contentHeight, 320) + topPadding + bottomPadding
                    padding: 4

                    background: Rectangle {
                        radius: 4
                        color: Theme.surfaceContainerHigh
                        border.color: Theme.outlineVariant
                    }

                    contentItem: ListView {
                        id: entries

                        objectName: "discountEntries"
                        clip: true
                        implicitHeight: contentHeight
                        model: choice.popup.visible ? choice.delegateModel : null
                        currentIndex: choice.highlightedIndex
                        ScrollIndicator.vertical: ScrollIndicator {}
                    }
                }

                delegate: ItemDelegate {
                    required property int index
                    required property string modelData

                    width: choice.width - 8
                    text: modelData
                    highlighted: choice.highlightedIndex === index
                    Material.foreground: Theme.onSurface
                    font.pixelSize: 15
                }

                onActivated: index => panel.selectedDiscount = panel.types[index]
                // Nothing is chosen until the user picks (a new list would otherwise choose its first).
                onCountChanged: Qt.callLater(() => { if (panel.selectedDiscount === undefined) choice.currentIndex = -1 })
                Component.onCompleted: currentIndex = -1
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 10
        }

        FilledActionButton {
            objectName: "discountApply"
            visible: panel.selectedDiscount !== undefined
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: Lang.discount_apply
            fillColor: Theme.tertiary
            textColor: Theme.onTertiary
            onClicked: panel.apply()
        }
    }
}
