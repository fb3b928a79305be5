import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The facts of the cart's order (page 20, and the ORDER tab beside the takeaway catalogue): call
// name, numbers, lines, comments, total and customer, one card each; then DESTROY ORDER and
// ABANDON ORDER while nothing has been paid on it.
Item {
    id: info

    readonly property var order: OrderViewModel.currentTakeawayOrders.length > 0 ? OrderViewModel.currentTakeawayOrders[0] : undefined
    readonly property var takeAwayData: order !== undefined ? order.takeAwayData : undefined
    readonly property bool mobile: StringHelper.isMobile(width)
    readonly property bool nothingPaid: order !== undefined && (order.paidAmount === undefined || order.paidAmount === 0)
    readonly property bool showsBeforeDiscount: order !== undefined && order.totalPriceBeforeDiscounts !== undefined
                                                && order.totalPriceBeforeDiscounts > 0
                                                && order.totalPriceBeforeDiscounts !== order.totalPrice

    function orText(value) {
        return value !== undefined && value !== null ? String(value) : "-"
    }

    // Asks with `message`; Ok runs `then`.
    function confirm(message, then) {
        DialogHost.showDialog("TakeawayOrderConfirm", { message: message }).then(result => {
            if (result === true)
                then()
        })
    }

    objectName: "takeawayOrderInfo"

    Label {
        objectName: "noInfo"
        anchors.centerIn: parent
        visible: info.order === undefined
        text: Lang.order_no_info
        font.pixelSize: 16
        color: Theme.onSurface
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: info.order !== undefined && OrderSettingsViewModel.isServiceRequestLoading
    }

    component InfoCard: Rectangle {
        id: card

        property string label
        property string value: ""
        property bool valueBelow: false
        default property alias extra: more.data

        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 20
        radius: 6
        color: Theme.surfaceContainerLowest
        border.color: Theme.outlineVariant
        border.width: 0.5

        ColumnLayout {
            id: body

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 12
            spacing: 4

            Label {
                Layout.fillWidth: true
                textFormat: Text.StyledText
                text: "<b>" + card.label + "</b>" + (card.valueBelow ? "" : card.value)
                font.pixelSize: 14
                color: Theme.onSurface
                wrapMode: Text.Wrap
            }

            Label {
                visible: card.valueBelow
                Layout.fillWidth: true
                text: card.value
                font.pixelSize: 14
                color: Theme.onSurface
                wrapMode: Text.Wrap
            }

            ColumnLayout {
                id: more

                Layout.fillWidth: true
                spacing: 4
            }
        }
    }

    component CardButton: ToolButton {
        property bool removes: false

        implicitWidth: 36
        implicitHeight: 36
        contentItem: MaterialIcon { name: parent.removes ? "delete" : "add"; size: 22; color: parent.removes ? Theme.error : Theme.tertiary }
    }

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: info.mobile ? 10 : 0
        anchors.rightMargin: info.mobile ? 10 : 0
        visible: info.order !== undefined && !OrderSettingsViewModel.isServiceRequestLoading
        contentHeight: cards.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: cards

            width: parent.width
            y: 10
            spacing: 8

            InfoCard {
                objectName: "callNameCard"
                visible: info.takeAwayData !== undefined
                label: Lang.order_name + ": "
                valueBelow: true
                value: info.takeAwayData !== undefined && info.takeAwayData.callName !== undefined ? info.takeAwayData.callName : "-"
            }

            InfoCard {
                objectName: "orderNumberCard"
                label: Lang.order_number + ": "
                value: info.orText(info.takeAwayData !== undefined ? info.takeAwayData.orderNumber : undefined)
            }

            InfoCard {
                objectName: "dailyNumberCard"
                label: Lang.order_number_daily + ": "
                value: info.orText(info.takeAwayData !== undefined ? info.takeAwayData.dailyOrderNumber : undefined)
            }

            InfoCard {
                objectName: "linesCard"
                label: Lang.order_number_of_products + ": "
                value: info.order !== undefined && info.order.orderProducts !== undefined ? String(info.order.orderProducts.length) : "0"
            }

            InfoCard {
                id: commentsCard

                readonly property var comments: info.order !== undefined ? info.order.comments : undefined

                objectName: "commentsCard"
                label: Lang.order_comments + ":"
                value: comments === undefined ? " -" : ""

                CardButton {
                    objectName: commentsCard.comments !== undefined && commentsCard.comments !== "" ? "deleteComments" : "addComments"
                    parent: commentsCard
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    removes: commentsCard.comments !== undefined && commentsCard.comments !== ""
                    onClicked: {
                        if (removes)
                            OrderSettingsViewModel.updateOrderCommentsAsync("")
                        else
                            OrderSettingsDialogs.comments("")
                    }
                }

                Label {
                    objectName: "commentsText"
                    visible: commentsCard.comments !== undefined
                    Layout.fillWidth: true
                    text: commentsCard.comments !== undefined ? commentsCard.comments : ""
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: Theme.onSurface
                }
            }

            InfoCard {
                objectName: "totalCard"
                label: Lang.order_total + ": "
                value: info.order !== undefined && info.order.totalPrice !== undefined ? StringHelper.formatCurrency(info.order.totalPrice) : "-"

                Label {
                    objectName: "totalBeforeDiscount"
                    visible: info.showsBeforeDiscount
                    text: info.showsBeforeDiscount ? StringHelper.formatCurrency(info.order.totalPriceBeforeDiscounts) : ""
                    font.strikeout: true
                    font.pixelSize: 14
                    color: Theme.error
                }
            }

            InfoCard {
                id: customerCard

                readonly property var customer: info.order !== undefined ? info.order.customer : undefined

                objectName: "customerCard"
                label: Lang.order_customer + ": "

                CardButton {
                    objectName: customerCard.customer !== undefined ? "unlinkCustomer" : "linkCustomer"
                    parent: customerCard
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    removes: customerCard.customer !== undefined
                    onClicked: {
                        if (removes)
                            OrderSettingsViewModel.unlinkCustomerAsync()
                        else
                            CustomerDialogs.link()
                    }
                }

                Label {
                    objectName: "customerName"
                    visible: customerCard.customer !== undefined
                    Layout.fillWidth: true
                    text: customerCard.customer !== undefined ? customerCard.customer.lastName + " " + customerCard.customer.firstName : ""
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    color: Theme.onSurface
                }
            }

            FilledActionButton {
                objectName: "destroyOrder"
                visible: info.nothingPaid
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.preferredHeight: 48
                text: Lang.takeaway_destroy
                fillColor: Theme.error
                textColor: "white"
                onClicked: info.confirm(Lang.order_destroy_confirm_message, () => OrderViewModel.destroyTakeawayOrderAsync())
            }

            FilledActionButton {
                objectName: "abandonOrder"
                visible: info.nothingPaid
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: Lang.takeaway_abandon
                fillColor: Theme.onSurface
                textColor: Theme.surface
                // An order never stored only leaves the cart; the store knows which it is.
                onClicked: info.confirm(Lang.order_delete_confirm_message, () => OrderViewModel.abandonTakeawayOrderAsync())
            }
        }
    }
}
