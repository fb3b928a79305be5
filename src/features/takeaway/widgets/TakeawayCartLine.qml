import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// One line of the takeaway cart until the shared order-line tiles take its place: quantity,
// product and size, extras and comments, the line's price; a tap opens the line for editing,
// + adds one more of it and the bin removes it.
Rectangle {
    id: row

    // An orderProductModel and its catalogueProductModel (undefined when the catalogue lacks it).
    required property var item
    property var product
    // 3: a roomier row for a line with comments, extras or a tag.
    property int visualDensity: 0

    readonly property var extras: item.orderProductModifiers !== undefined ? item.orderProductModifiers : []
    readonly property string comments: item.comments !== undefined ? item.comments : ""
    readonly property bool pricing: OrderViewModel.loadItemPrice !== undefined && OrderViewModel.loadItemPrice === item.cartId

    signal tapped()

    function extraText(extra) {
        const name = extra.modifierText !== undefined ? StringHelper.getText(extra.modifierText) : undefined
        if (name === undefined || name.text === undefined)
            return ""
        const qualifier = extra.qualifierText !== undefined ? StringHelper.getText(extra.qualifierText) : undefined
        return (extra.quantity > 1 ? extra.quantity + "x " : "") + name.text
               + (qualifier !== undefined && qualifier.text ? " " + qualifier.text : "")
    }

    implicitHeight: content.implicitHeight + (visualDensity > 0 ? 20 : 12)
    color: Theme.surfaceContainerLowest
    border.color: Theme.outlineVariant
    border.width: 0.5

    TapHandler { onTapped: row.tapped() }

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 10
        anchors.rightMargin: 4
        spacing: 8

        Label {
            objectName: "lineQuantity"
            text: (row.item.quantity !== undefined ? row.item.quantity : 1) + "x"
            font.pixelSize: 15
            font.bold: true
            color: Theme.onSurface
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            ProductTitle {
                objectName: "lineTitle"
                visible: row.product !== undefined
                Layout.fillWidth: true
                product: row.product
                item: row.item
            }

            // A product the catalogue no longer lists: its id, so the line can still be told apart.
            Label {
                visible: row.product === undefined
                Layout.fillWidth: true
                text: row.item.productId !== undefined ? row.item.productId : ""
                font.pixelSize: 14
                font.bold: true
                color: Theme.onSurface
                elide: Text.ElideRight
            }

            Label {
                visible: row.extras.length > 0
                Layout.fillWidth: true
                text: row.extras.map(row.extraText).filter(text => text !== "").join(", ")
                font.pixelSize: 12
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }

            Label {
                visible: row.comments !== ""
                Layout.fillWidth: true
                text: row.comments
                font.pixelSize: 12
                font.italic: true
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }

        Label {
            objectName: "linePrice"
            visible: !row.pricing
            text: row.item.totalProductsPrice !== undefined ? StringHelper.formatCurrency(row.item.totalProductsPrice) : "-"
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.onSurface
        }

        BusyIndicator {
            visible: row.pricing
            running: visible
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }

        ToolButton {
            objectName: "lineOneMore"
            Layout.preferredWidth: 36
            contentItem: MaterialIcon { name: "add"; size: 20; color: Theme.tertiary }
            onClicked: OrderViewModel.copyTakeawayProduct(row.item.cartId)
        }

        ToolButton {
            objectName: "lineRemove"
            Layout.preferredWidth: 36
            contentItem: MaterialIcon { name: "delete"; size: 20; color: Theme.error }
            onClicked: OrderViewModel.removeFromCartAsync(row.item.cartId, false)
        }
    }
}
