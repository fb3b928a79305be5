import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The layout of one order line (kind "order": led by its status block), also used by the unit
// pickers (kind "split": coloured by selection, no status block):
//
//     [qty] 12:05                                   Dine in · Starters
//           <leading> Pork souvlaki (Large)                    €14.00
//           Extra cheese, Double Bacon(2)
//           [TAG]                                           [comments]
//
// Inputs: `item` (orderProductModel), `product` (its catalogueProductModel, undefined when the
// catalogue lacks it), `isSelected`, `leading` (a bold text before the name, "" for none),
// `kind`, `density` (0, or 3 for a line with extras: a taller tile), and for other kinds than
// "order" `defaultColor` / `selectedColor`, and `borderColor` / `borderWidth` for a frame.
Rectangle {
    id: inner

    property var item
    property var product
    property bool isSelected: false
    property string leading: ""
    property string kind: "order"
    property real density: 0
    property color defaultColor: "transparent"
    property color selectedColor: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0

    readonly property bool orderKind: kind === "order"
    readonly property bool dineIn: AppViewModel.mode === AppMode.dineIn
    readonly property bool hasTag: item !== undefined && item.tagText !== undefined && item.tagText !== null && item.tagText !== ""
    readonly property bool hasComments: item !== undefined && item.comments !== undefined && item.comments !== null
    readonly property real padding: 4 + density * 2

    objectName: "productTileInner"
    implicitHeight: Math.max(column.implicitHeight + 2 * padding, 44)
    color: orderKind ? "transparent" : (isSelected ? selectedColor : defaultColor)
    border.color: borderColor
    border.width: borderWidth

    ProductColor {
        id: block
        visible: inner.orderKind
        item: inner.item
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 38
    }

    ColumnLayout {
        id: column

        anchors.left: inner.orderKind ? block.right : parent.left
        anchors.leftMargin: inner.orderKind ? 5 : 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: inner.padding
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: 5

            ProductTime { time: inner.item ? inner.item.dtInitial : undefined }
            // A line whose placement got no answer: the back end may hold it already.
            Label {
                objectName: "lineUnconfirmed"
                visible: inner.orderKind && inner.item !== undefined
                         && OrderViewModel.unconfirmedCartIds.indexOf(inner.item.cartId) >= 0
                text: Lang.line_unconfirmed
                color: Theme.error
                font.pixelSize: 11
                font.bold: true
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "orderTypeName"
                text: OrderLineDisplay.orderTypeName(inner.item, AppViewModel.initialData)
                textFormat: Text.PlainText
                visible: text !== ""
                color: Theme.onSurfaceVariant
                font.pixelSize: 11
                font.bold: inner.dineIn
                elide: Text.ElideRight
                Layout.maximumWidth: column.width / 2
            }
            PlateOrder {
                visible: inner.dineIn && course !== undefined && course !== null
                item: inner.item
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                objectName: "tileLeading"
                visible: inner.leading !== ""
                Layout.alignment: Qt.AlignTop
                text: inner.leading
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 12
                color: Theme.isDark ? "white" : Qt.rgba(0, 0, 0, 0.54)
            }
            ProductTitle {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                product: inner.product
                item: inner.item
            }
            ProductPrice {
                Layout.alignment: Qt.AlignTop
                item: inner.item
            }
        }

        Modifiers {
            Layout.fillWidth: true
            item: inner.item
        }

        RowLayout {
            Layout.fillWidth: true
            visible: inner.hasTag || inner.hasComments

            ItemTag {
                visible: inner.hasTag
                tagText: inner.hasTag ? inner.item.tagText : ""
            }
            Item { Layout.fillWidth: true }
            ItemComments {
                visible: inner.hasComments
                productName: OrderLineDisplay.firstProductText(inner.product)
                comments: inner.hasComments ? inner.item.comments : ""
            }
        }
    }
}
