import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The sheet of one tag's lines on the table: each line with its quantity and price (the lines not
// sent yet in grey, their price struck through), the balance of the sent ones, and while there is
// one, PARTIAL PAYMENT: it closes the sheet and opens the payment screen on the sent lines'
// units (in a dialog on wide screens, a sheet on a phone).
Item {
    id: sheet

    property string tagText: ""

    signal closeRequested()

    objectName: "tagBottomSheet"
    implicitWidth: 500
    implicitHeight: column.implicitHeight + 32

    TagLines {
        id: lines
        tagText: sheet.tagText
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Label {
            objectName: "tagTitle"
            Layout.fillWidth: true
            text: sheet.tagText
            textFormat: Text.PlainText
            color: Theme.onSurface
            font.pixelSize: 18
            font.bold: true
        }

        Repeater {
            model: lines.rows

            RowLayout {
                required property var modelData
                required property int index

                objectName: "tagLine_" + index
                Layout.fillWidth: true
                readonly property color textColor: modelData.sent ? Theme.onSurface : "grey"

                Label {
                    objectName: "tagLineName"
                    Layout.fillWidth: true
                    text: (parent.modelData.name !== "" ? parent.modelData.name : "—") + " x " + parent.modelData.quantity
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: parent.textColor
                    font.pixelSize: 14
                }
                Label {
                    objectName: "tagLinePrice"
                    visible: parent.modelData.price !== undefined && parent.modelData.price !== null
                    text: visible ? StringHelper.formatCurrency(parent.modelData.price) : ""
                    color: parent.textColor
                    font.pixelSize: 14
                    font.strikeout: !parent.modelData.sent
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: Lang.order_balance + ": " + sheet.tagText
                textFormat: Text.PlainText
                color: Theme.onSurface
                font.pixelSize: 14
                font.bold: true
            }
            Label {
                objectName: "tagBalance"
                text: StringHelper.formatCurrency(lines.balance)
                color: Theme.onSurface
                font.pixelSize: 14
                font.bold: true
            }
        }

        FilledButton {
            objectName: "tagPartialPayment"
            Layout.fillWidth: true
            visible: lines.balance > 0
            text: Lang.payment_partial_payment + " " + StringHelper.formatCurrency(lines.balance)
            onClicked: OrderViewModel.setPartialPaymentProducts(lines.units, !StringHelper.isMobile(sheet.Window.window ? sheet.Window.window.width : sheet.width))
        }
    }
}
