import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The payment panel, the PAYMENT tab of the payment screen on every layout: what is due, the
// payment type and terminal, the amount tendered and the tip on the keypad, the change, and the
// pay controls; for chosen units their list and sum. While a payment runs or after it ended it
// shows the processing, manual-confirmation, completed or failed face instead. Every rule lives in
// PaymentPanelState; this only shows it and forwards taps.
Item {
    id: view

    // The amount due as the payment screen works it out.
    property real totalPrice: 0
    property bool isPartialPayment: false
    readonly property alias panel: panelState

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property color dimmed: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.6)
    readonly property bool hasTypes: panelState.paymentTypes.length > 0

    function money(value) {
        return StringHelper.formatCurrency(value)
    }

    function confirmManually() {
        DialogHost.showDialog("PaymentConfirmDialog", {}, true).then(result => {
            if (result === true)
                panelState.confirmManually()
        })
    }

    // The phone's drop-downs, drawn here so that box and arrow show wherever the terminal
    // renders.
    component DropDown: ComboBox {
        id: dropDown

        implicitHeight: 44
        font.pixelSize: 15

        background: Rectangle {
            radius: 4
            color: Theme.surfaceContainerHighest
            border.width: 1
            border.color: dropDown.activeFocus ? Theme.primary
                                               : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.3)
        }
        contentItem: Label {
            leftPadding: 12
            rightPadding: 36
            text: dropDown.displayText
            font: dropDown.font
            color: Theme.onSurface
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        indicator: MaterialIcon {
            x: dropDown.width - width - 8
            y: (dropDown.height - height) / 2
            name: "arrow_drop_down"
            size: 24
            color: Theme.onSurface
        }
        // One option per entry, named after the drop-down; an entry marked "enabled: false"
        // shows but cannot be chosen.
        delegate: Component {
            ItemDelegate {
                required property var modelData
                required property int index

                // The entry's id: a payment type's id or a terminal's terminalId.
                readonly property string choiceId: modelData.id !== undefined ? modelData.id
                                                 : modelData.terminalId !== undefined ? modelData.terminalId : ""

                objectName: dropDown.objectName + "Option"
                width: ListView.view ? ListView.view.width : dropDown.width
                text: modelData[dropDown.textRole]
                font: dropDown.font
                enabled: modelData.enabled !== false
                highlighted: dropDown.highlightedIndex === index
            }
        }
    }

    PaymentPanelState {
        id: panelState

        dueTotal: view.totalPrice
        isPartialPayment: view.isPartialPayment
    }

    // ---- the faces while a payment runs or after it ended -------------------------------------

    ColumnLayout {
        objectName: "processingFace"
        anchors.centerIn: parent
        width: parent.width
        visible: panelState.face === "processing" || panelState.face === "manual"
        spacing: 0

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.payment_processing
            font.pixelSize: 18
            color: Theme.onSurface
        }
        Item { Layout.preferredHeight: 20 }
        LoaderWidget { Layout.alignment: Qt.AlignHCenter }
        Item {
            Layout.preferredHeight: 20
            visible: panelState.face === "manual"
        }
        FilledActionButton {
            objectName: "confirmManually"
            Layout.alignment: Qt.AlignHCenter
            visible: panelState.face === "manual"
            text: "  " + Lang.payment_manually.toUpperCase() + "  "
            fillColor: Theme.primary
            styleOptions: ({ isLarge: true })
            fontSize: 16
            onClicked: view.confirmManually()
        }
    }

    ColumnLayout {
        objectName: "completedFace"
        anchors.centerIn: parent
        width: parent.width
        visible: panelState.face === "completed"
        spacing: 0

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "check_circle"
            size: 80
            color: Theme.tertiary
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.payment_completed
            font.pixelSize: 20
            color: Theme.onSurface
        }
        // What to hand back, and what is left for the next payment.
        Label {
            objectName: "completedChange"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            visible: panelState.handBackValue > 0
            text: Lang.payment_title_change + " " + view.money(panelState.handBackValue)
            font.pixelSize: 26
            font.weight: Font.Bold
            color: Theme.tertiary
        }
        Label {
            objectName: "completedStillDue"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            visible: panelState.showStillDue
            text: Lang.payment_still_due + " " + (panelState.stillDueCalculating ? "calculating..." : view.money(view.totalPrice))
            font.pixelSize: 20
            font.weight: Font.Bold
            color: Theme.onSurface
        }
        Item { Layout.preferredHeight: 40 }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            FilledActionButton {
                objectName: "closePayment"
                text: "  " + Lang.action_close.toUpperCase() + "  "
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isLarge: true })
                fontSize: 16
                onClicked: panelState.closePayment()
            }
            FilledActionButton {
                objectName: "continuePayment"
                visible: panelState.showContinue
                text: "  " + Lang.payment_continue.toUpperCase() + "  "
                fillColor: Theme.primary
                styleOptions: ({ isLarge: true })
                fontSize: 16
                onClicked: panelState.continuePayment()
            }
        }
    }

    ColumnLayout {
        objectName: "failedFace"
        anchors.centerIn: parent
        width: parent.width
        visible: panelState.face === "failed"
        spacing: 8

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "error"
            size: 80
            color: Theme.error
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.payment_failed
            font.pixelSize: 20
            color: Theme.onSurface
        }
        // The back end did not answer: the card may have been charged all the same. Said here,
        // on the face the cashier reads, so that "failed" is not taken as "pay again".
        Label {
            objectName: "failedUnconfirmed"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width - 40
            visible: PaymentViewModel.paymentUnconfirmed
            text: Lang.payment_unconfirmed
            font.pixelSize: 16
            color: Theme.error
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    // ---- the main face ------------------------------------------------------------------------

    ColumnLayout {
        objectName: "mainFace"
        anchors.fill: parent
        visible: panelState.face === "main"
        spacing: 8

        // Phone: the payment type and the terminal as drop-downs.
        RowLayout {
            Layout.fillWidth: true
            visible: panelState.narrow && view.hasTypes

            Label {
                text: Lang.payment_methods + " : "
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            DropDown {
                objectName: "paymentTypeChoice"
                Layout.fillWidth: true
                model: panelState.paymentTypes
                textRole: "name"
                currentIndex: panelState.paymentTypeIndex
                displayText: currentIndex >= 0 ? currentText : ""
                onActivated: index => panelState.choosePaymentType(index)
            }
        }

        // Phone: the terminal choice of a card type. Its row is kept while a type without a terminal
        // is chosen, so that choosing one or the other never moves the keys below.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: terminalRow.implicitHeight
            visible: panelState.narrow && view.hasTypes && panelState.terminalChoices.length > 0

            RowLayout {
                id: terminalRow

                width: parent.width
                visible: panelState.showTerminalChoices

                Label {
                    text: Lang.payment_select_pos + " : "
                    font.weight: Font.Medium
                    color: Theme.onSurface
                }
                DropDown {
                    objectName: "terminalChoice"
                    Layout.fillWidth: true
                    model: panelState.terminalChoices
                    textRole: "label"
                    currentIndex: panelState.terminalChoiceIndex
                    onActivated: index => panelState.chooseTerminal(index)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.hasTypes
            spacing: 16

            // Wide: the payment types with PAY NOW below them.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                visible: !panelState.narrow && !panelState.posIsOpen
                spacing: 10

                PaymentMethods {
                    objectName: "paymentMethods"
                    Layout.fillWidth: true
                    paymentTypes: panelState.paymentTypes
                    paymentMethod: panelState.paymentMethod
                    terminals: panelState.terminals
                    terminalId: panelState.selectedPOS
                    onSetPaymentMethod: id => panelState.setPaymentMethod(id)
                    onSetTerminalId: id => panelState.setTerminalId(id)
                }

                AbstractButton {
                    id: payNow

                    objectName: "payNow"
                    Layout.fillWidth: true
                    Layout.rightMargin: 5
                    visible: !view.isPartialPayment
                    padding: 14
                    onClicked: panelState.payNow()

                    background: Rectangle {
                        radius: 4
                        color: panelState.canPayNow ? Theme.secondary : view.dimmed
                        opacity: payNow.pressed ? 0.8 : 1
                    }
                    contentItem: RowLayout {
                        spacing: 20
                        Item { Layout.fillWidth: true }
                        Label {
                            objectName: "payNowLabel"
                            text: Lang.payment_now
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            color: panelState.canPayNow ? Theme.onSecondary : Theme.surface
                        }
                        Label {
                            objectName: "payNowTotal"
                            text: view.money(panelState.totalPrice)
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            color: panelState.canPayNow ? Theme.onSecondary : Theme.surface
                        }
                        Item { Layout.fillWidth: true }
                    }
                }

                Item { Layout.fillHeight: true }
            }

            // Wide, while the terminal chooser is open: one tile per terminal.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                visible: !panelState.narrow && panelState.showTerminalList
                spacing: 8

                RowLayout {
                    ToolButton {
                        objectName: "terminalListBack"
                        contentItem: MaterialIcon { name: "arrow_back"; color: Theme.onSurface }
                        onClicked: panelState.closeTerminalList()
                    }
                    Label {
                        text: Lang.payment_select_pos
                        font.weight: Font.Bold
                        color: Theme.onSurface
                    }
                }

                Repeater {
                    model: panelState.showTerminalList ? panelState.terminalTiles : []

                    AbstractButton {
                        id: tile

                        required property var modelData
                        readonly property color errorHalf: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.5)

                        objectName: "terminalTile_" + modelData.terminalId
                        Layout.fillWidth: true
                        padding: 12
                        onClicked: panelState.chooseTerminalTile(modelData.terminalId)

                        background: Rectangle {
                            radius: 4
                            border.width: 1
                            color: tile.modelData.selected ? Theme.tertiary : !tile.modelData.available ? tile.errorHalf : Theme.surface
                            border.color: tile.modelData.selected ? Theme.tertiary : !tile.modelData.available ? tile.errorHalf
                                          : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.5)
                        }
                        contentItem: RowLayout {
                            Label {
                                Layout.fillWidth: true
                                text: tile.modelData.title
                                elide: Text.ElideRight
                                color: tile.modelData.selected ? Theme.onTertiary : !tile.modelData.available ? tile.errorHalf : Theme.onSurface
                            }
                            MaterialIcon {
                                visible: tile.modelData.selected
                                name: "check"
                                color: Theme.onTertiary
                            }
                        }
                    }
                }

                Item { Layout.fillHeight: true }
            }

            // On a phone the amount column stands in the middle.
            Item {
                Layout.fillWidth: true
                visible: panelState.narrow
            }

            // The amount column.
            ColumnLayout {
                objectName: "amountColumn"
                Layout.fillWidth: panelState.narrow
                Layout.fillHeight: true
                Layout.maximumWidth: panelState.amountColumnWidth(view.windowWidth)
                Layout.preferredWidth: panelState.amountColumnWidth(view.windowWidth)
                spacing: 0

                RowLayout {
                    objectName: "dueRow"
                    Layout.fillWidth: true
                    visible: !view.isPartialPayment

                    Label {
                        text: Lang.payment_title_total
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: Theme.onSurface
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        objectName: "dueAmount"
                        text: panelState.calculating ? "calculating..." : view.money(view.totalPrice)
                        font.pixelSize: 18
                        font.weight: Font.Bold
                        color: Theme.onSurface
                    }
                }

                // CHANGE keeps its height while it shows nothing, so that the keys below never move
                // under a finger as it comes and goes.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: changeRow.implicitHeight
                    visible: !view.isPartialPayment

                    RowLayout {
                        id: changeRow

                        objectName: "changeRow"
                        width: parent.width
                        visible: panelState.showChange

                        Label {
                            text: Lang.payment_title_change
                            font.pixelSize: 16
                            font.weight: Font.Medium
                            color: Theme.tertiary
                        }
                        Item { Layout.fillWidth: true }
                        Label {
                            objectName: "changeAmount"
                            text: view.money(panelState.changeValue)
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            color: Theme.tertiary
                        }
                    }
                }

                Label {
                    Layout.fillWidth: true
                    visible: view.isPartialPayment
                    text: Lang.products
                    font.weight: Font.Bold
                    color: Theme.onSurface
                }

                Item {
                    Layout.preferredHeight: 10
                    visible: view.isPartialPayment
                }

                ListView {
                    objectName: "unitRows"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: view.isPartialPayment
                    clip: true
                    spacing: 6
                    model: view.isPartialPayment ? panelState.unitRows : []

                    delegate: ColumnLayout {
                        id: unitRow

                        required property var modelData
                        required property int index

                        objectName: "unitRow_" + index
                        width: ListView.view.width
                        spacing: 2

                        RowLayout {
                            Layout.fillWidth: true
                            ProductTime { time: unitRow.modelData.line.dtInitial }
                            Item { Layout.fillWidth: true }
                            PlateOrder { item: unitRow.modelData.line }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            ProductTitle {
                                Layout.fillWidth: true
                                product: unitRow.modelData.product
                                item: unitRow.modelData.line
                            }
                            Label {
                                objectName: "unitPrice"
                                text: view.money(unitRow.modelData.price)
                                font.weight: Font.Medium
                                color: Theme.onSurface
                            }
                        }
                    }
                }

                Item { Layout.preferredHeight: 10 }

                // AMOUNT / TIP: which one the keypad edits.
                RowLayout {
                    Layout.fillWidth: true
                    visible: !view.isPartialPayment
                    spacing: 4

                    Repeater {
                        model: [{ key: "amount", tip: false }, { key: "tip", tip: true }]

                        AbstractButton {
                            id: toggle

                            required property var modelData
                            readonly property bool active: panelState.isTipSelected === modelData.tip
                            readonly property bool overDue: !modelData.tip && panelState.amountOverDue

                            objectName: modelData.key + "Toggle"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            padding: 8
                            onClicked: modelData.tip ? panelState.selectTip() : panelState.selectAmount()

                            background: Rectangle {
                                radius: 4
                                color: toggle.active ? (toggle.overDue ? Theme.error : Theme.secondary) : Theme.surfaceContainerHighest
                            }
                            contentItem: ColumnLayout {
                                spacing: 2
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: toggle.modelData.tip ? Lang.payment_title_tip : Lang.payment_title_amount
                                    font.pixelSize: 13
                                    color: toggle.active ? Theme.onSecondary : Theme.onSurface
                                }
                                Label {
                                    objectName: toggle.modelData.key + "Value"
                                    Layout.alignment: Qt.AlignHCenter
                                    text: view.money(toggle.modelData.tip ? panelState.tipValue : panelState.amountValue)
                                    font.pixelSize: 18
                                    font.weight: Font.Bold
                                    color: toggle.active ? Theme.onSecondary : Theme.onSurface
                                }
                            }
                        }
                    }
                }

                Item {
                    Layout.preferredHeight: 10
                    visible: !view.isPartialPayment
                }

                // The tip presets show in tip mode only; their band stays in amount mode as well, so
                // that switching between AMOUNT and TIP leaves every key where it was.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: tipPresets.implicitHeight
                    visible: !view.isPartialPayment

                    RowLayout {
                        id: tipPresets

                        objectName: "tipPresets"
                        width: parent.width
                        visible: panelState.isTipSelected
                        spacing: 0

                        Repeater {
                            model: [5, 10, 15, 20]

                            NumberButton {
                                required property int modelData

                                objectName: "tipPreset_" + modelData
                                label: modelData + "%"
                                onClicked: panelState.applyTipPreset(modelData)
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "partialBox"
                    Layout.fillWidth: true
                    visible: view.isPartialPayment
                    implicitHeight: partialRow.implicitHeight + 20
                    radius: 4
                    color: Theme.surfaceContainerHighest

                    RowLayout {
                        id: partialRow

                        anchors.fill: parent
                        anchors.margins: 10
                        Label {
                            text: Lang.payment_partial_payment
                            font.weight: Font.Medium
                            color: Theme.onSurface
                        }
                        Item { Layout.fillWidth: true }
                        Label {
                            objectName: "partialSum"
                            text: panelState.calculating ? "calculating..." : view.money(panelState.partialValue)
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            color: Theme.onSurface
                        }
                    }
                }

                NumPad {
                    id: keys

                    objectName: "amountKeys"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 150
                    // Square keys at most; from the column's width rule, not from the layout's own
                    // result, which would keep the column from laying itself out again.
                    Layout.maximumHeight: panelState.amountColumnWidth(view.windowWidth)
                    visible: !view.isPartialPayment
                    amount: panelState.keypadText
                    total: view.totalPrice
                    isTip: panelState.isTipSelected
                    isDisabled: PaymentViewModel.paymentIsLoading
                    allowChange: panelState.allowChange
                    onSetAmount: text => panelState.setKeypadText(text)
                }

                Item { Layout.preferredHeight: 8 }

                AbstractButton {
                    id: payButton

                    readonly property bool ready: view.isPartialPayment ? panelState.canPayPartial : panelState.canPay

                    objectName: "payButton"
                    Layout.fillWidth: true
                    padding: 14
                    // A notice shows above the pay button, never over it.
                    Component.onCompleted: MainActions.register(payButton)
                    Component.onDestruction: MainActions.unregister(payButton)
                    onClicked: view.isPartialPayment ? panelState.payPartial() : panelState.pay()

                    background: Rectangle {
                        radius: 4
                        color: payButton.ready ? Theme.tertiary : view.dimmed
                        opacity: payButton.pressed ? 0.8 : 1
                    }
                    contentItem: Label {
                        objectName: "payButtonLabel"
                        text: Lang.payment_payment
                        font.pixelSize: 18
                        font.weight: Font.Bold
                        // Dark on the green: white on it read at 2:1 and looked disabled.
                        color: payButton.ready ? Theme.onTertiary : Theme.surface
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Item {
                    Layout.fillHeight: true
                    visible: !view.isPartialPayment
                }
            }

            Item {
                Layout.fillWidth: true
                visible: panelState.narrow
            }
        }

        Item {
            Layout.fillHeight: true
            visible: !view.hasTypes
        }
    }
}
