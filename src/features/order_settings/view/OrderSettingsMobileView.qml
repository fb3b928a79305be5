import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The actions on the selected table's open order: a title bar and a grid of coloured tiles, 3
// columns on phones and 5 from 850 wide, square up to 150 high. Shown in the shared bottom sheet from the more-actions
// buttons, and as page 3 of the main screen (shownAsSheet false). Which tiles show follows the
// table (OrderActionTiles).
//
// Closing: tiles that act at once (analysis, partial payment), the move and split sheets once they
// have acted, and the order-type and delete dialogs after their confirmation close this sheet;
// on page 3 nothing closes, so the main screen stays. The merge, customer sheets and the other
// dialogs open over it and leave it open.
Item {
    id: view

    property bool shownAsSheet: true

    signal closeRequested()

    // Closes this sheet; as page 3 there is nothing to close.
    function closeSheet() {
        if (view.shownAsSheet)
            view.closeRequested()
    }

    // Opens `screen` in a sheet over this one; when it reports that it acted, this sheet closes
    // too.
    function openOver(screen) {
        DialogHost.bottomSheetAsync(screen, {}).then(result => {
            if (result === "acted")
                view.closeSheet()
        })
    }

    function partialPayment() {
        view.closeSheet()
        DialogHost.bottomSheetAsync("PartialPayment", {})
    }

    function orderAnalysis() {
        view.closeSheet()
        OrderSettingsViewModel.getOrderAnalysisAsync()
    }

    readonly property int columns: tiles.columns(width)
    readonly property real cell: width / columns
    // Square up to a finger-sized tile; on an upright tablet (three columns of 266) the rows stop
    // at this height, so all thirteen tiles, DELETE ORDER last, fit on the screen.
    readonly property real rowHeight: Math.min(cell, 150)

    objectName: "orderSettingsMobileView"
    implicitWidth: 1200
    implicitHeight: titleBar.height + Math.ceil(tiles.tiles.length / columns) * rowHeight + 8

    OrderActionTiles { id: tiles }

    Rectangle {
        anchors.fill: parent
        color: view.shownAsSheet ? "transparent" : Theme.surface
    }

    RowLayout {
        id: titleBar

        anchors.left: parent.left
        anchors.right: parent.right
        height: 52

        Label {
            objectName: "actionsTitle"
            Layout.leftMargin: 16
            Layout.fillWidth: true
            text: Lang.dinein_actions_cap
            font.pixelSize: 18
            font.bold: true
            color: Theme.onSurface
        }

        ToolButton {
            objectName: "actionsClose"
            visible: view.shownAsSheet
            Layout.rightMargin: 4
            contentItem: MaterialIcon { name: "close"; size: 24; color: Theme.onSurface }
            onClicked: view.closeRequested()
        }
    }

    LoaderWidget {
        objectName: "actionsBusy"
        visible: tiles.busy
        anchors.centerIn: grid
    }

    GridView {
        id: grid

        objectName: "actionsGrid"
        visible: !tiles.busy
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: (width) / view.columns
        cellHeight: Math.min(cellWidth, 150)
        model: tiles.tiles

        delegate: Loader {
            id: cellLoader

            required property string modelData

            objectName: "tile_" + modelData
            width: grid.cellWidth
            height: grid.cellHeight
            sourceComponent: {
                switch (modelData) {
                case "orderAnalysis": return analysisTile
                case "orderType": return orderTypeTile
                case "partialPayment": return partialTile
                case "persons": return personsTile
                case "comments": return commentsTile
                case "tableName": return tableNameTile
                case "linkCustomer": return linkTile
                case "createCustomer": return createTile
                case "receiptLanguage": return languageTile
                case "move": return moveTile
                case "split": return splitTile
                case "merge": return mergeTile
                case "deleteOrder": return deleteTile
                }
                return null
            }
        }
    }

    Component {
        id: analysisTile
        InkWellWidget { hexColor: "#A94027"; label: Lang.action_order_analysis; icon: "list"; iconSize: 30; onTapped: view.orderAnalysis() }
    }
    Component {
        id: orderTypeTile
        ActionOrderType { onUpdated: view.closeSheet() }
    }
    Component {
        id: partialTile
        InkWellWidget { hexColor: "#dd9900"; label: Lang.action_partial_payment; icon: "payment"; iconSize: 30; onTapped: view.partialPayment() }
    }
    Component {
        id: personsTile
        TablePersons { persons: tiles.persons }
    }
    Component {
        id: commentsTile
        OrderComments { comments: tiles.comments }
    }
    Component {
        id: tableNameTile
        TableName { tableName: tiles.tableName }
    }
    Component {
        id: linkTile
        InkWellWidget { hexColor: "#b66b3e"; label: Lang.action_customer_link; icon: "link"; iconSize: 30; onTapped: CustomerDialogs.link() }
    }
    Component {
        id: createTile
        InkWellWidget { hexColor: "#9A9747"; label: Lang.action_customer_create; icon: "person_add"; iconSize: 30; onTapped: CustomerDialogs.create() }
    }
    Component {
        id: languageTile
        ReceiptLanguage {}
    }
    Component {
        id: moveTile
        InkWellWidget { hexColor: "#3d76da"; label: Lang.action_transfer_order; icon: "table_restaurant"; iconSize: 25; onTapped: view.openOver("ActionMove") }
    }
    Component {
        id: splitTile
        InkWellWidget { hexColor: "#b48b2e"; label: Lang.action_split_order; icon: "account_tree"; iconSize: 25; onTapped: view.openOver("ActionSplit") }
    }
    Component {
        id: mergeTile
        InkWellWidget { hexColor: "#697289"; label: Lang.action_merge_order; icon: "account_tree"; iconSize: 25; onTapped: view.openOver("ActionMerge") }
    }
    Component {
        id: deleteTile
        CancelOrder { onConfirmed: view.closeSheet() }
    }
}
