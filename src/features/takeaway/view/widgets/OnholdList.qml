import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The takeaway orders parked on the back end, as last loaded, in two tabs: ON HOLD and PENDING
// (payment started before the order had a name). Page 19 on a phone; on wider screens the content
// of the bottom sheet that the breadcrumbs' on-hold button opens.
Item {
    id: list

    readonly property var onHold: TakeawayRules.ordersOfTab(OrderViewModel.onHoldOrders, false)
    readonly property var pending: TakeawayRules.ordersOfTab(OrderViewModel.onHoldOrders, true)
    readonly property bool mobile: AppViewModel.isMobile

    // After a failed load the lists are empty but nobody knows how many orders wait: "?" rather
    // than a "0" that reads as none.
    function countText(orders) {
        return OrderViewModel.onHoldLoadFailed ? "?" : String(orders.length)
    }

    // As a sheet's content.
    signal closeRequested()

    objectName: "onholdList"
    implicitWidth: 800
    implicitHeight: 560

    LoaderWidget {
        objectName: "onHoldBusy"
        anchors.centerIn: parent
        visible: OrderViewModel.isLoading
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !OrderViewModel.isLoading
        spacing: 0

        Label {
            objectName: "onHoldTitle"
            visible: !list.mobile
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            text: StringHelper.sanitizeUppercase(Lang.onhold_takeaway_orders)
            font.pixelSize: 18
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }

        TabBar {
            id: tabs

            objectName: "onHoldTabs"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            currentIndex: 0
            Material.accent: Theme.primary
            Material.foreground: Theme.onSurface
            background: Rectangle { color: Theme.surface }

            Repeater {
                model: [
                    { icon: "save", text: " " + Lang.navbar_order_onhold + " (" + list.countText(list.onHold) + ")" },
                    { icon: "pause", text: " " + Lang.onhold_pending + " (" + list.countText(list.pending) + ")" }
                ]

                TabButton {
                    required property var modelData

                    objectName: "onHoldTab"
                    height: 50
                    text: modelData.text
                    contentItem: Item {
                        implicitWidth: tabLabel.implicitWidth + 24
                        implicitHeight: 50

                        Row {
                            anchors.centerIn: parent
                            spacing: 4

                            MaterialIcon {
                                name: modelData.icon
                                size: 18
                                color: Theme.onSurface
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Label {
                                id: tabLabel

                                text: modelData.text
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                color: Theme.onSurface
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 3
            currentIndex: tabs.currentIndex

            OrderItem {
                objectName: "onHoldGrid"
                orders: list.onHold
                isPending: false
            }

            OrderItem {
                objectName: "pendingGrid"
                orders: list.pending
                isPending: true
            }
        }
    }
}
