import QtQuick
import QtQuick.Controls
import Pellory

// A line's tag. While a table's lines are loaded it is a small chip that opens the sheet of that
// tag's lines (their balance, PARTIAL PAYMENT); elsewhere (the takeaway cart, receipts) plain text.
Item {
    id: tag

    property string tagText: ""
    readonly property bool tableLines: OrderViewModel.orderProducts !== undefined && OrderViewModel.orderProducts.length > 0

    objectName: "itemTag"
    implicitWidth: tableLines ? chip.width : plain.implicitWidth
    implicitHeight: tableLines ? chip.height : plain.implicitHeight

    Label {
        id: plain
        objectName: "tagPlain"
        visible: !tag.tableLines
        text: tag.tagText
        textFormat: Text.PlainText
        color: Theme.onSurface
        font.pixelSize: 12
    }

    AbstractButton {
        id: chip

        objectName: "tagChip"
        visible: tag.tableLines
        height: 20
        width: chipText.implicitWidth + 16
        onClicked: OrderLineDialogs.tagSheet(tag.tagText)

        background: Rectangle {
            radius: 10
            color: Theme.tertiary
        }
        contentItem: Label {
            id: chipText
            text: tag.tagText
            textFormat: Text.PlainText
            color: Theme.onTertiary
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
