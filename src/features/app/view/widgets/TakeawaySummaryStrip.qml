import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The app bar's strip for the takeaway cart: its item count (a tap opens the cart), the name of
// the order (the customer, else the call name), and the order's total at the right.
Item {
    id: strip

    readonly property var order: OrderViewModel.currentTakeawayOrders.length > 0 ? OrderViewModel.currentTakeawayOrders[0] : undefined
    readonly property var customer: order !== undefined ? order.customer : undefined
    readonly property string callName: {
        const data = order !== undefined ? order.takeAwayData : undefined
        const name = data !== undefined ? data.callName : undefined
        // The back end writes a missing call name as the text "null".
        return name !== undefined && name !== null && name !== "null" ? name : ""
    }
    readonly property bool showBadge: OrderViewModel.totalTakeawayItems > 0 && !OrderViewModel.isLoading

    function part(text) {
        return text !== undefined && text !== null ? text : ""
    }

    implicitHeight: 40

    RowLayout {
        anchors.fill: parent
        spacing: 0

        OrderCountBadge {
            objectName: "takeawayBadge"
            visible: strip.showBadge
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: 8
            count: OrderViewModel.totalTakeawayItems
            showCount: !OrderViewModel.isLoading && !OrderViewModel.loadingOrder
            onTapped: AppViewModel.navigateAsync(MainPage.TakeawayCart)
        }

        Label {
            objectName: "customerName"
            visible: strip.customer !== undefined
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200
            text: strip.customer !== undefined ? " " + strip.part(strip.customer.lastName) + " " + strip.part(strip.customer.firstName) : ""
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        Label {
            objectName: "callName"
            visible: strip.customer === undefined && strip.callName !== ""
            text: " " + strip.callName
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.onSurface
            elide: Text.ElideRight
            Layout.maximumWidth: 200
        }

        Item { Layout.fillWidth: true }

        Label {
            objectName: "takeawayTotal"
            visible: strip.order !== undefined && strip.order.totalPrice !== undefined
            text: visible ? StringHelper.formatCurrency(strip.order.totalPrice) : ""
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.onSurface
        }
    }
}
