import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// One line of a receipt's order, read-only: the status block with the quantity, the time and the
// order type, the product with its size, the modifiers, and the tag and comments. A paid line is
// dimmed, as the order screens' select mode shows it. A product the catalogue lacks shows a
// placeholder name.
Item {
    id: tile

    // An orderProductModel, its catalogueProductModel (undefined when the catalogue lacks it), the
    // order type's name, the modifiers as one text and the density (3 for a line with extras).
    property var item
    property var product
    property string orderTypeName: ""
    property string modifiersText: ""
    property int density: 0

    readonly property int status: item && item.orderProductStatus !== undefined ? item.orderProductStatus : 0
    readonly property bool hasTag: item && item.tagText !== undefined && item.tagText !== null && item.tagText !== ""
    readonly property bool hasComments: item && item.comments !== undefined && item.comments !== null

    objectName: "receiptLine"
    implicitHeight: Math.max(44, body.implicitHeight + 10 + density * 2)
    opacity: status === 5 ? 0.3 : 1

    Rectangle {
        id: block

        objectName: "receiptLineStatus"
        width: 38
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 5
        color: StringHelper.productStatusColor(tile.status)

        Text {
            anchors.centerIn: parent
            text: tile.item && tile.item.quantity !== undefined ? tile.item.quantity : ""
            color: Theme.onPrimary
            font.bold: true
            font.letterSpacing: -1
            font.pixelSize: String(text).length >= 4 ? 14 : String(text).length === 3 ? 16.5 : 18
        }
    }

    ColumnLayout {
        id: body

        anchors.left: block.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 5
        anchors.rightMargin: 10
        anchors.topMargin: 5
        spacing: 1

        RowLayout {
            Layout.fillWidth: true

            ProductTime { time: tile.item ? tile.item.dtInitial : undefined }
            Item { Layout.fillWidth: true }
            Label {
                text: tile.orderTypeName
                font.pixelSize: 11
                color: Theme.onSurfaceVariant
            }
        }

        ProductTitle {
            objectName: "receiptLineTitle"
            Layout.fillWidth: true
            visible: tile.product !== undefined
            product: tile.product
            item: tile.item
        }

        Label {
            objectName: "receiptLineMissing"
            Layout.fillWidth: true
            visible: tile.product === undefined
            text: Lang.receipts_unknown_product
            font.italic: true
            font.pixelSize: 14
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
        }

        Label {
            Layout.fillWidth: true
            visible: tile.modifiersText !== ""
            text: tile.modifiersText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.onSurface
        }

        Label {
            Layout.fillWidth: true
            visible: tile.hasTag || tile.hasComments
            text: [tile.hasTag ? tile.item.tagText : "", tile.hasComments ? tile.item.comments : ""]
                  .filter(t => t !== "").join(" · ")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.italic: true
            color: Theme.onSurfaceVariant
        }
    }
}
