import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The controls of the cart's whole order in the takeaway headers: the comments tile, the customer
// tile and the order-type menu. A tile is grey while the order has no comments (no customer) and
// in the tertiary colour once it has; while the order store is busy the cart counts as empty.
RowLayout {
    id: tools

    readonly property bool busy: OrderViewModel.isLoading || OrderViewModel.loadingOrder
    readonly property var order: !busy && OrderViewModel.currentTakeawayOrders.length > 0 ? OrderViewModel.currentTakeawayOrders[0] : undefined
    readonly property bool hasComments: order !== undefined && order.comments !== undefined && order.comments !== ""
    readonly property bool hasCustomer: order !== undefined && order.customer !== undefined
    readonly property var orderTypes: AppViewModel.initialData !== undefined ? ProductOptions.orderTypes() : []

    spacing: 6

    component ToolTile: InkWellWidget {
        id: tile

        property string glyph
        property bool lit: false

        implicitWidth: 44
        implicitHeight: 40
        color: lit ? Theme.tertiary : "grey"
        widget: Component {
            MaterialIcon { name: tile.glyph; size: 20; color: "white" }
        }
    }

    // An entry of the order-type menu in the theme's colours.
    component MenuEntry: MenuItem {
        id: entry

        contentItem: Label {
            text: entry.text
            font: entry.font
            color: entry.enabled ? Theme.onSurface : Theme.onSurfaceVariant
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    ToolTile {
        objectName: "commentsTile"
        glyph: "note"
        lit: tools.hasComments
        onTapped: {
            if (OrderViewModel.currentTakeawayOrders.length > 0) {
                const comments = OrderViewModel.currentTakeawayOrders[0].comments
                OrderSettingsDialogs.comments(comments !== undefined ? comments : "")
            }
        }
    }

    ToolTile {
        objectName: "customerTile"
        glyph: tools.hasCustomer && tools.order.customer.isCompany ? "business" : "person"
        lit: tools.hasCustomer
        onTapped: {
            if (OrderViewModel.currentTakeawayOrders.length > 0)
                CustomerDialogs.link()
        }
    }

    ToolButton {
        objectName: "orderTypeMenuButton"
        visible: tools.orderTypes.length > 0
        implicitWidth: 40
        implicitHeight: 40
        contentItem: MaterialIcon { name: "more_vert"; size: 24; color: Theme.onSurface }
        onClicked: orderTypeMenu.open()

        Menu {
            id: orderTypeMenu

            objectName: "orderTypeMenu"
            width: 300
            height: Math.min(330, implicitHeight)
            x: parent.width - width
            y: parent.height

            background: Rectangle {
                implicitWidth: 300
                color: Theme.surfaceContainerHighest
                border.color: Theme.outlineVariant
                radius: 4
            }

            MenuEntry {
                objectName: "orderTypeHeading"
                enabled: false
                text: Lang.order_type_update + " "
                font.bold: true
            }

            Repeater {
                model: tools.orderTypes

                MenuEntry {
                    required property var modelData

                    objectName: "orderTypeEntry"
                    text: modelData.name
                    onTriggered: OrderViewModel.updateTakeawayOrderTypeAsync(modelData.id)
                }
            }
        }
    }
}
