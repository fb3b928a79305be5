import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The cart's totals until the shared totals footer of the order pages takes its place: the amount
// due at the right (the order total while nothing is due), and an info button with the order
// total, the amount paid and the amount due.
Rectangle {
    id: footer

    property real orderTotal: 0
    property real orderDue: 0
    property real paid: 0
    property bool showInfo: true
    property string discountPriceText: ""

    readonly property real shownDue: orderDue > 0 ? orderDue : orderTotal

    component InfoRow: MenuItem {
        id: row

        enabled: false
        contentItem: Label {
            text: row.text
            font.pixelSize: 14
            color: Theme.onSurface
            verticalAlignment: Text.AlignVCenter
        }
    }

    implicitHeight: 50
    color: Theme.surfaceContainerLowest

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 12
        spacing: 6

        ToolButton {
            objectName: "footerInfo"
            visible: footer.showInfo
            contentItem: MaterialIcon { name: "info_outline"; size: 22; color: Theme.onSurfaceVariant }
            onClicked: infoMenu.open()

            Menu {
                id: infoMenu

                objectName: "footerInfoMenu"
                y: -implicitHeight

                background: Rectangle {
                    implicitWidth: 240
                    color: Theme.surfaceContainerHighest
                    border.color: Theme.outlineVariant
                    radius: 4
                }

                InfoRow { text: StringHelper.sanitizeUppercase(Lang.order_total) + ": " + StringHelper.formatCurrency(footer.orderTotal) + " " }
                InfoRow { text: Lang.payment_title_paid + ": " + StringHelper.formatCurrency(footer.paid) }
                InfoRow { text: Lang.payment_title_due + ": " + StringHelper.formatCurrency(footer.shownDue) }
            }
        }

        Item { Layout.fillWidth: true }

        Label {
            text: Lang.payment_title_due + ":"
            font.pixelSize: 14
            color: Theme.onSurfaceVariant
        }

        Label {
            objectName: "footerDue"
            text: StringHelper.formatCurrency(footer.shownDue)
            font.pixelSize: 22
            font.bold: true
            color: Theme.onSurface
        }
    }
}
