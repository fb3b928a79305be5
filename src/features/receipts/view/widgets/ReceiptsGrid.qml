import QtQuick
import QtQuick.Controls
import Pellory

// The day's receipts as square cards (at most 200 wide, 300 on a screen below 500), in the order
// the back end sent them; the busy indicator while the store searches, reprints or cancels; "No
// results found" for a day without receipts and "This action cannot be completed" for a search
// that failed, so a failure never passes for an empty day.
Item {
    id: grid

    // A ReceiptsPageState.ListState value.
    property int listState: ReceiptsPageState.NoResults
    readonly property real maxExtent: (Window.width || width) < 500 ? 300 : 200
    readonly property alias cards: cards

    signal selected(string receiptId)

    LoaderWidget {
        objectName: "receiptsBusy"
        anchors.centerIn: parent
        visible: grid.listState === ReceiptsPageState.Busy
    }

    Label {
        objectName: "receiptsEmpty"
        anchors.centerIn: parent
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: grid.listState === ReceiptsPageState.NoResults || grid.listState === ReceiptsPageState.Failed
        text: grid.listState === ReceiptsPageState.Failed ? Lang.error_action : Lang.receipts_no_results
        color: grid.listState === ReceiptsPageState.Failed ? Theme.error : Theme.onSurface
        font.pixelSize: 14
    }

    GridView {
        id: cards

        objectName: "receiptCards"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        // The spacing after the last column falls outside.
        width: parent.width + StringHelper.gridSpacing
        clip: true
        visible: grid.listState === ReceiptsPageState.Cards
        boundsBehavior: Flickable.DragOverBounds
        model: ReceiptCardsModel {}
        reuseItems: true
        cellWidth: (grid.width + StringHelper.gridSpacing) / StringHelper.gridColumns(grid.width, grid.maxExtent)
        cellHeight: cellWidth

        delegate: ReceiptCard {
            width: cards.cellWidth - StringHelper.gridSpacing
            height: cards.cellHeight - StringHelper.gridSpacing
            onTapped: grid.selected(receiptId)
        }

        ScrollBar.vertical: ScrollBar {}
    }
}
