import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The bar between the top navigation and the page on the wide layout. On the left the trail to
// the current place: the mode, then the table category and the table (dine-in) or the catalogue
// category (takeaway); each crumb but the takeaway category leads back to its level. On the right,
// as wide as the order column, the tools of the current order.
Item {
    id: crumbs

    readonly property string mode: AppViewModel.mode
    readonly property bool dineIn: mode === AppMode.dineIn
    readonly property bool takeaway: mode === AppMode.takeaway
    readonly property var tableData: TableCategoryViewModel.selectedTableData
    readonly property bool tableShown: tableData !== undefined && tableData !== null
    readonly property bool cartFilled: OrderViewModel.currentTakeawayOrders.length > 0
    readonly property real orderBoxWidth: {
        const width = AppViewModel.preferences.rightColumnWidth
        return width !== undefined && width > 0 ? width : 300
    }
    readonly property string tableName: {
        if (!tableShown || tableData.text === undefined)
            return ""
        const text = StringHelper.getText(tableData.text)
        return text !== undefined && text.text !== undefined ? text.text : ""
    }

    // Opens `screen` in the shared bottom sheet.
    function openSheet(screen) {
        DialogHost.bottomSheetAsync(screen, {})
    }

    // The table's order beside the catalogue: it keeps the table, so nothing is at stake.
    function tableTapped() {
        DineInSession.openTable(tableData.id)
        if (!ProductCategoryViewModel.hasProductCategories)
            ProductCategoryViewModel.resetCatalogueAsync()
    }

    function openOrderActions() {
        OrderSettingsViewModel.setType("main")
        AppViewModel.setOrderSettingAction()
        openSheet("OrderSettingsMobileView")
    }

    function showOnHold() {
        OrderViewModel.getOnHoldTakeAwayOrdersAsync()
        openSheet("OnholdList")
    }

    function newOrder() {
        if (cartFilled)
            DialogHost.showDialog("TakeawayNewOrderDialog", {})
    }

    implicitHeight: Math.max(trail.implicitHeight, orderBox.implicitHeight, 40) + 10

    // A white icon on a shared tile.
    component IconTile: InkWellWidget {
        id: tile

        property string glyph

        implicitWidth: 44
        implicitHeight: 44
        widget: Component {
            MaterialIcon { name: tile.glyph; size: 20; color: "white" }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.topMargin: 5
        anchors.rightMargin: 5
        anchors.bottomMargin: 5
        spacing: 0

        Row {
            id: trail

            objectName: "trail"
            Layout.alignment: Qt.AlignVCenter

            BreadButton {
                objectName: "crumbMode"
                visible: crumbs.dineIn || crumbs.takeaway
                isFirstButton: true
                // The flows' names as the top bar gives them, in the user's language.
                text: crumbs.takeaway ? Lang.nav_takeaway : Lang.nav_dine_in
                // The store decides where a crumb leads, and asks before unsent lines are lost.
                onClicked: AppViewModel.openModeCrumbAsync()
            }

            BreadButton {
                objectName: "crumbTableCategory"
                visible: crumbs.dineIn && TableCategoryViewModel.selectedTableCategoryName !== undefined
                         && TableCategoryViewModel.selectedTableCategory !== undefined
                text: TableCategoryViewModel.selectedTableCategoryName !== undefined ? TableCategoryViewModel.selectedTableCategoryName : ""
                onClicked: AppViewModel.openTableCategoryCrumbAsync()
            }

            BreadButton {
                objectName: "crumbTable"
                visible: crumbs.dineIn && crumbs.tableShown
                text: crumbs.tableName
                onClicked: crumbs.tableTapped()
            }

            // Names where the takeaway catalogue stands; leads nowhere.
            BreadButton {
                objectName: "crumbProductCategory"
                visible: crumbs.takeaway && ProductCategoryViewModel.selectedProductCategoryName !== undefined
                text: ProductCategoryViewModel.selectedProductCategoryName !== undefined ? ProductCategoryViewModel.selectedProductCategoryName : ""
            }
        }

        Item { Layout.fillWidth: true }

        RowLayout {
            id: orderBox

            objectName: "orderBox"
            Layout.preferredWidth: crumbs.orderBoxWidth
            Layout.maximumWidth: crumbs.orderBoxWidth
            Layout.leftMargin: 5
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            FilledActionButton {
                objectName: "backButton"
                visible: crumbs.dineIn && crumbs.tableShown && AppViewModel.selectedIndex === MainPage.OrderSettings
                text: Lang.action_back
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isWide: true })
                onClicked: AppViewModel.backToOrderAsync()
            }

            FrameSlot {
                objectName: "orderTopHeader"
                slotName: "OrderTopHeader"
                Layout.fillWidth: crumbs.dineIn
                Layout.preferredWidth: crumbs.dineIn ? -1 : 0
                reservedHeight: crumbs.dineIn && crumbs.tableShown ? 40 : 0
                sourceComponent: Component { OrderTopHeader {} }
            }

            ToolButton {
                objectName: "moreButton"
                visible: crumbs.dineIn && crumbs.tableShown && AppViewModel.selectedIndex !== MainPage.OrderSettings
                contentItem: MaterialIcon { name: "more_vert"; size: 24; color: Theme.onSurface }
                onClicked: crumbs.openOrderActions()
            }

            RowLayout {
                objectName: "takeawayGroup"
                visible: crumbs.takeaway && !OrderViewModel.loadingOrder && !OrderSettingsViewModel.isServiceRequestLoading
                Layout.fillWidth: true
                spacing: 0

                FrameSlot {
                    objectName: "takeawayOrderHeader"
                    slotName: "TakeawayOrderHeader"
                    visible: !OrderViewModel.isLoading && crumbs.cartFilled
                    Layout.fillWidth: true
                    reservedHeight: 44
                    sourceComponent: Component { TakeawayOrderHeader {} }
                }

                Item { Layout.fillWidth: true; visible: !(OrderViewModel.isLoading === false && crumbs.cartFilled) }
                Item { implicitWidth: 10 }

                IconTile {
                    objectName: "onHoldTile"
                    color: Theme.secondary
                    glyph: "update"
                    onTapped: crumbs.showOnHold()
                }

                Item { implicitWidth: 10 }

                IconTile {
                    objectName: "newOrderTile"
                    color: Theme.primary
                    glyph: "add"
                    onTapped: crumbs.newOrder()
                }
            }
        }
    }
}
