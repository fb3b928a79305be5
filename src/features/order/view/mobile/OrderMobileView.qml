import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The lines of the selected table's order with everything around them: the sort header, select
// mode with its ACTIONS sheet, the supervisor's PIN panel while a permission is asked, the totals
// footer and PLACE ITEMS or PAYMENT. The first tab of the order page on every layout, and the
// ORDER tab of the wide catalogue in dine-in mode.
//
// Its select mode and sort choice last as long as it stays on screen; made anew, it starts out of
// select mode with the store's sort choice.
Item {
    id: page

    objectName: "orderMobileView"

    property bool isSelectMode: false
    property string groupType: "-"
    // Pulling the list down reloads the order (the order page); the wide catalogue has its own.
    property bool pullToRefresh: false

    readonly property bool needAccess: OrderViewModel.needAccess
    readonly property bool loading: facts.isLoading

    OrderLinesModel {
        id: lines

        groupType: page.groupType
    }

    DineInOrderFacts { id: facts }

    // On a phone the order page opens the editor of a granted copy.
    CopyEditorOpener { enabled: !AppViewModel.isMobile }

    // ---- select mode -----------------------------------------------------------------------------

    function toggleSelected() {
        OrderViewModel.toggleSelectMode()
        isSelectMode = !isSelectMode
        if (!isSelectMode)
            OrderViewModel.emptySelectedCartItems()
    }

    function leaveSelectMode() {
        isSelectMode = false
        if (OrderViewModel.isSelectMode)
            OrderViewModel.toggleSelectMode()
    }

    function lineTapped(cartId) {
        if (isSelectMode)
            OrderViewModel.setSelectedCartItems(cartId)
        else
            OrderViewModel.openLine(cartId)
    }

    function openActions() {
        if (lines.selectedCount === 0)
            return
        DialogHost.bottomSheetAsync("SelectedLinesActions", { count: lines.selectedCount }).then(choice => {
            if (choice === "delete")
                page.deleteSelected()
            else if (choice !== undefined && choice !== null)
                openers.bulkEdit(choice)
        })
    }

    // Placed lines are cancelled on the back end: asked first.
    function deleteSelected() {
        const cartIds = lines.selectedCartIds()
        const sent = OrderViewModel.sentLinesAmong(cartIds)
        if (sent === 0) {
            leaveSelectMode()
            OrderViewModel.deleteSelectedLinesAsync(cartIds)
            return
        }
        DialogHost.showDialog("DeleteSentLinesDialog", { sentCount: sent }).then(confirmed => {
            if (confirmed !== true)
                return
            if (page)
                page.leaveSelectMode()
            OrderViewModel.deleteSelectedLinesAsync(cartIds)
        })
    }

    function chooseGroupType(choice) {
        OrderViewModel.setGroupType(choice)
        groupType = choice
    }

    Component.onCompleted: {
        isSelectMode = false
        groupType = OrderViewModel.groupType
        OrderViewModel.emptySelectedCartItems()
        OrderSettingsViewModel.getDiscountsAsync()
    }

    OrderScreenOpeners { id: openers }

    LoaderWidget {
        objectName: "linesBusy"
        anchors.centerIn: parent
        visible: page.loading
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !page.loading
        spacing: 0

        // ---- a permission being asked: its title and the supervisor's PIN ----
        RowLayout {
            objectName: "accessRequest"
            visible: page.needAccess
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 4
            Layout.preferredHeight: 48

            Label {
                objectName: "accessTitle"
                Layout.fillWidth: true
                text: OrderViewModel.accessType === "removeItem" ? Lang.request_deletion
                      : OrderViewModel.accessType === "copyItem" ? Lang.request_update : ""
                font.pixelSize: 16
                font.bold: true
                color: Theme.onSurface
                elide: Text.ElideRight
            }

            ToolButton {
                objectName: "accessClose"
                contentItem: MaterialIcon { name: "close"; size: 24; color: Theme.onSurface }
                onClicked: OrderViewModel.resetNeedAccess()
            }
        }

        Rectangle {
            objectName: "pinPanel"
            visible: page.needAccess
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.primary

            Loader {
                anchors.centerIn: parent
                width: Math.min(parent.width - 20, 360)
                active: page.needAccess
                sourceComponent: Component {
                    SetPinView {
                        loginType: "requestAccess"
                        isDark: false
                        hasError: AppViewModel.authError !== undefined && AppViewModel.authError !== null
                                  && AppViewModel.authError !== ""
                    }
                }
            }
        }

        // ---- the lines ----
        OrderHeader {
            objectName: "orderHeader"
            visible: !page.needAccess
            Layout.fillWidth: true
            groupType: page.groupType === "" ? "-" : page.groupType
            choices: lines.sortChoices
            isSelectMode: page.isSelectMode
            onSetGroupType: choice => page.chooseGroupType(choice)
            onSetGroupMode: groupMode => OrderViewModel.setGroupMode(groupMode)
            onToggleSelected: page.toggleSelected()
        }

        RowLayout {
            objectName: "selectionBar"
            visible: page.isSelectMode && !page.needAccess
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 10
            Layout.bottomMargin: 6
            spacing: 8

            Label {
                objectName: "selectionTitle"
                Layout.fillWidth: true
                text: lines.selectedCount > 0 ? Lang.selected_products_title(lines.selectedCount) : Lang.select_products
                font.pixelSize: 15
                font.bold: true
                color: Theme.onSurface
                elide: Text.ElideRight
            }

            FilledActionButton {
                id: actionsButton

                readonly property bool armed: lines.selectedCount > 0

                objectName: "actionsButton"
                text: Lang.dinein_actions_cap
                fillColor: armed ? Theme.secondary : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.4)
                textColor: Theme.onSecondary
                onClicked: page.openActions()

                contentItem: RowLayout {
                    spacing: 6

                    MaterialIcon { name: "apps"; size: 20; color: Theme.onSecondary }
                    Label {
                        text: actionsButton.text
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: Theme.onSecondary
                    }
                }
            }
        }

        ListView {
            id: list

            objectName: "orderLines"
            visible: !page.needAccess && lines.count > 0 && lines.productsLoaded
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: visible ? lines : null
            boundsBehavior: page.pullToRefresh ? Flickable.DragOverBounds : Flickable.StopAtBounds
            reuseItems: true

            delegate: Column {
                id: row

                required property int index
                required property var line
                required property var product
                required property string groupTitle
                required property real density
                required property string cartId
                required property bool selected

                width: ListView.view.width

                GroupTitle {
                    width: parent.width
                    title: row.groupTitle
                }

                ListProduct {
                    width: parent.width
                    item: row.line
                    product: row.product
                    density: row.density
                    isSelectMode: page.isSelectMode
                    isSelected: page.isSelectMode && row.selected
                    onAction: page.lineTapped(row.cartId)
                }
            }

            PullToRefresh {
                flickable: list
                enabled: page.pullToRefresh
                refresh: () => OrderViewModel.getOrderAsync()
            }
        }

        // Keeps the footer and the bar at the bottom while no list shows.
        Item {
            visible: !page.needAccess && !list.visible
            Layout.fillHeight: true
        }

        OrderInfoFooter {
            objectName: "orderFooter"
            visible: facts.showFooter
            Layout.fillWidth: true
            orderTotal: facts.orderTotal
            orderDue: facts.orderDue
            paid: facts.paid
            unpaidTotal: facts.unsentTotal
            showInfo: facts.showPaymentInfo
        }

        OrderActions {
            objectName: "orderActions"
            visible: !page.isSelectMode && !page.needAccess && barAction !== ""
            Layout.fillWidth: true
            barAction: lines.barAction
        }
    }
}
