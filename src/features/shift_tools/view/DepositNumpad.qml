import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The cashier-deposit dialog: the amount is keyed in cents on the shared keypad and DEPOSIT
// closes the dialog and records it (AppViewModel.cashierDeposit tells the outcome as a notice).
// Every opening starts at 0.00; CANCEL, or a tap beside the dialog, sends nothing.
CustomDialog {
    id: deposit

    // The amount as a text of digits counting cents; its value in currency units comes from the
    // money helper ("01250" is 12.5).
    property string amount: "0"
    readonly property real value: StringHelper.amountOfCents(amount)
    readonly property real barrierOpacity: 0.54

    signal closeRequested()

    function submit() {
        deposit.closeRequested()
        AppViewModel.cashierDepositAsync(deposit.value)
    }

    dialogHeight: 500

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "depositTitle"
            Layout.fillWidth: true
            text: Lang.tool_cashier_deposit_title
            font.weight: Font.Bold
            font.pixelSize: 16
            lineHeight: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
            background: Rectangle { color: Theme.surfaceContainerHighest }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: amountText.implicitHeight + 12
            radius: 4
            color: Theme.surface

            Label {
                id: amountText

                objectName: "depositAmount"
                anchors.centerIn: parent
                text: StringHelper.formatCurrency(deposit.value)
                font.pixelSize: 28
                color: Theme.onSurface
            }
        }

        NumPad {
            objectName: "depositKeys"
            Layout.fillWidth: true
            Layout.fillHeight: true
            amount: deposit.amount
            total: 0
            isTip: false
            isDisabled: false
            allowChange: true
            hideTotal: true
            onSetAmount: text => deposit.amount = text
        }

        RowLayout {
            Layout.fillWidth: true

            Button {
                id: depositCancelButton

                objectName: "depositCancel"
                flat: true
                text: Lang.tool_cashier_deposit_cancel
                // Readable on the dialog's own colour in both themes.
                contentItem: Label {
                    text: depositCancelButton.text
                    color: Theme.onSurface
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: deposit.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "depositAction"
                text: Lang.tool_cashier_deposit_action
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isWide: true })
                onClicked: deposit.submit()
            }
        }
    }
}
