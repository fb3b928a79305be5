import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The branch's payment types to choose from, two per entry: the first two stacked at full width,
// each with the strip of card terminals under it while it is the chosen card type; the others in
// rows of two. It keeps no state: every tap goes to the host, which passes the choice back in.
ColumnLayout {
    id: methods

    // [{id, name, suffix, isCreditCard}] in the order given.
    property var paymentTypes: []
    property string paymentMethod: ""
    // The real terminals [{label, terminalId}] and the chosen one's terminalId.
    property var terminals: []
    property string terminalId: ""

    signal setPaymentMethod(string id)
    signal setTerminalId(string terminalId)

    // The rows below the first entry: [[type 2k, type 2k+1?], ...].
    readonly property var laterRows: {
        const rows = []
        for (let i = 2; i < paymentTypes.length; i += 2)
            rows.push(paymentTypes.slice(i, i + 2))
        return rows
    }

    spacing: 0

    Label {
        Layout.fillWidth: true
        Layout.bottomMargin: 10
        text: Lang.payment_methods
        font.weight: Font.Bold
        font.pixelSize: 15
        color: Theme.onSurface
    }

    Repeater {
        // Entry 0: the first two types stacked, each with its strip.
        model: methods.paymentTypes.slice(0, 2)

        ColumnLayout {
            id: stacked

            required property var modelData

            Layout.fillWidth: true
            spacing: 0

            PaymentMethodItem {
                Layout.fillWidth: true
                Layout.rightMargin: 5
                Layout.bottomMargin: 10
                paymentItem: stacked.modelData
                paymentMethod: methods.paymentMethod
                onSetPaymentMethod: id => methods.setPaymentMethod(id)
            }

            Flow {
                id: strip

                objectName: "terminalStrip"
                Layout.fillWidth: true
                Layout.bottomMargin: visible ? 10 : 0
                visible: stacked.modelData.isCreditCard === true && stacked.modelData.id === methods.paymentMethod
                         && methods.terminals.length > 0
                spacing: 10

                Repeater {
                    // (methods is gone while the list is torn down)
                    model: strip.visible && methods ? methods.terminals : []

                    AbstractButton {
                        id: terminal

                        required property var modelData
                        readonly property bool chosen: modelData.terminalId === methods.terminalId
                        // Out of service: shown in the error colour, and a tap does nothing.
                        readonly property bool available: modelData.available !== false
                        readonly property color tint: chosen ? Theme.primary : available ? Theme.onSurface : Theme.error

                        objectName: "terminal_" + modelData.terminalId
                        enabled: available
                        opacity: available ? 1 : 0.5
                        padding: 6
                        rightPadding: 15
                        onClicked: methods.setTerminalId(modelData.terminalId)

                        background: Rectangle {
                            color: "transparent"
                            radius: 4
                            border.width: 1
                            border.color: terminal.tint
                            opacity: terminal.pressed ? 0.6 : 1
                        }

                        contentItem: Row {
                            spacing: 4

                            MaterialIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "check"
                                size: 20
                                color: terminal.chosen ? Theme.primary : Theme.surface
                            }

                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: terminal.modelData.label
                                color: terminal.tint
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }
        }
    }

    Repeater {
        model: methods.laterRows

        RowLayout {
            id: pair

            required property var modelData

            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: pair.modelData

                PaymentMethodItem {
                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.rightMargin: 5
                    Layout.bottomMargin: 10
                    paymentItem: modelData
                    paymentMethod: methods.paymentMethod
                    onSetPaymentMethod: id => methods.setPaymentMethod(id)
                }
            }
        }
    }
}
