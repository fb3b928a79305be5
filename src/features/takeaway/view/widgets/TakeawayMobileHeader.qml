import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Above every page of a phone while the takeaway cart holds an order: the order's comments,
// customer and order type at the left, NEW at the right. NEW asks before the cart's order is
// dropped; with an empty cart it does nothing.
ColumnLayout {
    id: header

    readonly property bool hidden: OrderSettingsViewModel.isServiceRequestLoading || OrderViewModel.loadingOrder

    function newOrder() {
        if (OrderViewModel.currentTakeawayOrders.length > 0)
            DialogHost.showDialog("TakeawayNewOrderDialog", {})
    }

    objectName: "takeawayMobileHeader"
    spacing: 0

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 45

        RowLayout {
            anchors.fill: parent
            visible: !header.hidden
            spacing: 0

            TakeawayOrderTools {
                Layout.alignment: Qt.AlignVCenter
            }

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "newOrderButton"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredHeight: 35
                text: " " + Lang.takeaway_new + " "
                fillColor: Theme.primary
                textColor: Theme.onPrimary
                onClicked: header.newOrder()
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.outlineVariant
    }
}
