import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The totals footer under an order: the amount due (the unsent lines included) and, when
// `showInfo`, an info button whose popup lists the order total, the amount paid and the amount
// due as the back end counts it. It shows what its inputs say and asks nobody.
Item {
    id: footer

    property real orderTotal: 0
    property real orderDue: 0
    property real paid: 0
    // The price of the lines not yet sent; null counts 0.
    property var unpaidTotal: null
    property bool showInfo: false
    // Passed by callers; not shown.
    property string discountPriceText: ""

    implicitHeight: 48

    FooterAmounts {
        id: amounts

        orderTotal: footer.orderTotal
        orderDue: footer.orderDue
        paid: footer.paid
        unpaidTotal: footer.unpaidTotal
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfaceContainerHighest
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 12
        spacing: 6

        ToolButton {
            id: infoButton

            objectName: "footerInfoButton"
            visible: footer.showInfo
            contentItem: MaterialIcon { name: "info"; size: 24; color: Theme.primary }
            onClicked: infoMenu.open()

            Menu {
                id: infoMenu

                objectName: "footerInfoMenu"
                y: -implicitHeight

                component InfoRow: MenuItem {
                    property string label
                    property string amount

                    contentItem: RowLayout {
                        spacing: 0

                        Label {
                            text: label + ": "
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.onSurface
                        }
                        Label {
                            objectName: "infoAmount"
                            text: amount
                            font.pixelSize: 14
                            color: Theme.onSurface
                        }
                    }
                }

                InfoRow { objectName: "infoTotal"; label: StringHelper.sanitizeUppercase(Lang.order_total); amount: amounts.totalText + " " }
                InfoRow { objectName: "infoPaid"; label: Lang.payment_title_paid; amount: amounts.paidText }
                InfoRow { objectName: "infoDue"; label: Lang.payment_title_due; amount: amounts.popupDueText }
            }
        }

        Item { Layout.fillWidth: true }

        Label {
            text: Lang.payment_title_due + ":"
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.onSurface
        }

        Label {
            objectName: "footerDue"
            text: amounts.dueText
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.onSurface
        }
    }
}
