import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The catalogue of tablets and desktops, in three columns: the categories; the products with
// the search field; the current order in three tabs (its lines, its information, its customer).
// Made anew, it loads the selected table's order and the table plan (dine-in) and the catalogue.
Item {
    id: view

    objectName: "productCategoriesDesktopView"

    readonly property var preferences: AppViewModel.preferences
    readonly property string mode: AppViewModel.mode
    readonly property bool dineIn: mode === AppMode.dineIn
    readonly property bool takeaway: mode === AppMode.takeaway
    readonly property bool showProducts: ProductCategoryViewModel.selectedProductCategory !== undefined
                                         || ProductCategoryViewModel.isSearching

    // The takeaway cart's order, whatever the mode: its name titles the order column.
    readonly property var cartOrder: OrderViewModel.currentTakeawayOrders.length > 0 ? OrderViewModel.currentTakeawayOrders[0] : undefined
    readonly property var cartCustomer: cartOrder !== undefined ? cartOrder.customer : undefined
    readonly property string cartName: {
        if (cartOrder === undefined || OrderViewModel.loadingOrder)
            return ""
        if (cartCustomer !== undefined)
            return StringHelper.sanitizeUppercase(part(cartCustomer.lastName) + " " + part(cartCustomer.firstName)).trim()
        const data = cartOrder.takeAwayData
        return data !== undefined ? StringHelper.sanitizeUppercase(part(data.callName)) : ""
    }
    readonly property bool cartInvoice: cartCustomer !== undefined && cartCustomer.hasInvoice === true
                                        && cartName !== ""

    // The customer id of the order the third tab shows, "" for none.
    readonly property string customerId: {
        if (dineIn) {
            const table = TableCategoryViewModel.selectedTableData
            const order = table !== undefined ? table.dineInOrder : undefined
            return order !== undefined ? part(order.customerId) : ""
        }
        if (takeaway)
            return cartOrder !== undefined ? part(cartOrder.customerId) : ""
        return ""
    }

    signal pulledDown()

    function part(text) {
        return text !== undefined && text !== null ? text : ""
    }

    Component.onCompleted: {
        if (AppViewModel.mode === AppMode.dineIn) {
            OrderViewModel.getOrderAsync()
            TableCategoryViewModel.getTableCategoriesAsync()
        }
        ProductCategoryViewModel.getProductCategoriesAsync()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ProductCategoryIndex {
            objectName: "categoryColumn"
            Layout.preferredWidth: view.preferences.leftColumnWidth > 0 ? view.preferences.leftColumnWidth : 300
            Layout.fillHeight: true
            onPulledDown: view.pulledDown()
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.outlineVariant
        }

        ColumnLayout {
            objectName: "productColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Label {
                objectName: "productsHeader"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                text: categoriesModel.count > 0 && ProductCategoryViewModel.selectedProductCategory !== undefined
                      && !ProductCategoryViewModel.isSearching ? categoriesModel.selectedFirstText : Lang.products
                font.pixelSize: 14
                font.bold: true
                color: Theme.onSurface
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight

                CategoryGridModel { id: categoriesModel }
            }

            SearchWidget {
                objectName: "catalogueSearch"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 5
                isSearching: ProductCategoryViewModel.isSearching
                onAction: text => ProductCategoryViewModel.productSearch(text)
                onSetIsSearching: searching => ProductCategoryViewModel.setIsSearching(searching)
            }

            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: view.showProducts ? productsGrid : chooseCategory
            }
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.outlineVariant
        }

        // The current order.
        ColumnLayout {
            objectName: "orderColumn"
            Layout.preferredWidth: view.preferences.rightColumnWidth > 0 ? view.preferences.rightColumnWidth : 300
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                color: Theme.surfaceContainerHighest

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    spacing: 6

                    Rectangle {
                        objectName: "invoiceBadge"
                        visible: view.cartInvoice
                        Layout.preferredWidth: invoiceLabel.implicitWidth + 10
                        Layout.preferredHeight: 20
                        radius: 4
                        color: Theme.secondary

                        Label {
                            id: invoiceLabel

                            anchors.centerIn: parent
                            text: Lang.receipts_invoice
                            font.pixelSize: 11
                            font.bold: true
                            color: Theme.onSecondary
                        }
                    }

                    Label {
                        objectName: "orderTitle"
                        Layout.fillWidth: true
                        text: view.cartName
                        font.pixelSize: 14
                        font.bold: true
                        color: Theme.onSurface
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                }
            }

            TabBar {
                id: tabs

                objectName: "orderTabs"
                Layout.fillWidth: true
                currentIndex: 0
                Material.accent: Theme.primary
                Material.foreground: Theme.onSurface
                background: Rectangle { color: Theme.surface }

                Repeater {
                    model: [" " + Lang.products, " " + Lang.order_cap, " " + StringHelper.sanitizeUppercase(Lang.order_customer)]

                    TabButton {
                        required property string modelData

                        text: modelData
                        font.pixelSize: 12
                    }
                }
            }

            // Each tab by mode; the elements of the order screens fill their slots.
            StackLayout {
                objectName: "orderTabPages"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabs.currentIndex

                Item {
                    LoaderWidget {
                        anchors.centerIn: parent
                        visible: view.dineIn && OrderViewModel.isLoading
                    }

                    FrameSlot {
                        objectName: "dineInLinesSlot"
                        anchors.fill: parent
                        visible: view.dineIn && !OrderViewModel.isLoading
                        slotName: "OrderMobileView"
                        reservedHeight: parent.height
                        active: view.dineIn
                        sourceComponent: Component { OrderMobileView {} }
                    }

                    FrameSlot {
                        objectName: "takeawayCartSlot"
                        anchors.fill: parent
                        visible: view.takeaway
                        active: view.takeaway
                        slotName: "TakeawayOrder"
                        reservedHeight: parent.height
                        sourceComponent: Component { TakeawayOrder {} }
                    }
                }

                Item {
                    FrameSlot {
                        anchors.fill: parent
                        visible: view.dineIn
                        slotName: "DineInOrderInfo"
                        reservedHeight: parent.height
                        active: view.dineIn
                        sourceComponent: Component { DineInOrderInfo {} }
                    }

                    FrameSlot {
                        anchors.fill: parent
                        visible: view.takeaway
                        active: view.takeaway
                        slotName: "TakeawayOrderInfo"
                        reservedHeight: parent.height
                        sourceComponent: Component { TakeawayOrderInfo {} }
                    }
                }

                Item {
                    FrameSlot {
                        objectName: "customerSlot"
                        anchors.fill: parent
                        visible: view.customerId !== ""
                        slotName: "CustomerData"
                        reservedHeight: parent.height
                        active: view.customerId !== ""
                        // Made anew for each customer: a panel loads the customer it was made with.
                        sourceComponent: view.customerId !== "" ? customerPanel : null
                    }
                }
            }
        }
    }

    Component {
        id: customerPanel

        CustomerData { customerId: view.customerId }
    }

    Component {
        id: productsGrid

        ProductCategoryDetails {
            onPulledDown: view.pulledDown()
        }
    }

    Component {
        id: chooseCategory

        Item {
            Label {
                objectName: "selectCategory"
                anchors.centerIn: parent
                width: parent.width - 20
                text: Lang.select_product_category
                font.pixelSize: 15
                color: Theme.onSurface
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
