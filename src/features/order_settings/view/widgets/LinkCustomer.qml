import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The link-customer dialog: a search of the customers (after a pause in the typing, from 3
// characters on), one row per customer found with LINK CUSTOMER, and "+" to create one in place
// (BACK returns to the search as it was). Linking hands the customer to the order-settings store:
// the dine-in order or the takeaway cart gets it, or, opened for a receipt, the receipt becomes an
// invoice for it. The dialog does not wait for the outcome.
Item {
    id: dialog

    // The receipt to turn into an invoice; undefined for none.
    property var receiptId: undefined
    // "link" shows the search, "create" the create-customer dialog in its place.
    property string type: "link"

    readonly property bool busy: OrderSettingsViewModel.isServiceRequestLoading
    readonly property var customers: OrderSettingsViewModel.customers ? OrderSettingsViewModel.customers : []
    readonly property bool hasReceipt: receiptId !== undefined && receiptId !== null && receiptId !== ""
    // The layout follows the window, not the sheet.
    readonly property bool mobile: StringHelper.isMobile(Window.width)
    readonly property bool tablet: StringHelper.isTablet(Window.width)

    // What was typed into the create view stays until its own buttons close the sheet.
    readonly property bool holdsTypedInput: type === "create" && createLoader.item !== null && createLoader.item.holdsTypedInput === true

    signal closeRequested()

    function close() {
        search.cancel()
        closeRequested()
        // On a phone the order-settings page goes back to its main panel.
        if (mobile)
            AppViewModel.setOrderSettingAction()
    }

    function link(customer) {
        const receipt = hasReceipt ? String(receiptId) : undefined
        search.cancel()
        if (mobile) {
            closeRequested()
            AppViewModel.setOrderSettingAction()
            OrderSettingsViewModel.assignCustomerAsync(customer, receipt)
        } else {
            OrderSettingsViewModel.assignCustomerAsync(customer, receipt)
            closeRequested()
        }
    }

    function nameOf(customer) {
        const info = customer.customerInvoiceInfo
        // A company has no first name: no blank in front of its name.
        return (customer.firstName + " " + customer.lastName + " " + (info ? info.companyName : "")).trim()
    }

    objectName: "linkCustomer"
    implicitWidth: 560
    // Room for a few rows from the start, so the sheet does not jump as results come in.
    implicitHeight: type === "create" ? createLoader.implicitHeight : Math.max(400, linkView.implicitHeight + 16)

    Component.onCompleted: OrderSettingsViewModel.resetCustomers()
    Component.onDestruction: search.cancel()

    CustomerSearch { id: search }

    // A tap on empty space takes the focus away from a field, and the on-screen keyboard with it.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            dialog.forceActiveFocus()
            mouse.accepted = false
        }
    }

    ColumnLayout {
        id: linkView

        visible: dialog.type === "link"
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 12
        spacing: 8

        CustomerDialogHeader {
            id: header

            dialogName: "linkCustomer"
            title: Lang.action_customer_link.toUpperCase()
            onClose: dialog.close()
        }

        RowLayout {
            id: plusRow

            Layout.fillWidth: true
            Layout.rightMargin: 12

            Item { Layout.fillWidth: true }

            FilledActionButton {
                objectName: "linkCustomerCreate"
                fillColor: Theme.primary
                contentItem: MaterialIcon { name: "add"; color: Theme.surface }
                onClicked: dialog.type = "create"
            }
        }

        TextField {
            id: searchField

            objectName: "customerSearchField"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            placeholderText: Lang.search_customer
            leftPadding: 40
            font.pixelSize: 15
            color: Theme.onSurface
            Material.accent: Theme.primary
            onTextChanged: search.text = text

            MaterialIcon {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                color: Theme.onSurfaceVariant
            }
        }

        Label {
            id: countLine

            objectName: "customerCount"
            visible: !dialog.busy && search.searchable
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: dialog.customers.length === 0 ? Lang.no_results : Lang.results_text(dialog.customers.length) + search.text
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Theme.onSurfaceVariant
        }

        Item {
            objectName: "linkCustomerBusy"
            visible: dialog.busy && dialog.customers.length === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 120
            LoaderWidget { anchors.centerIn: parent; trackColor: Theme.primary }
        }

        ListView {
            id: results

            objectName: "customerResults"
            visible: !dialog.busy || dialog.customers.length > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(0, count * 86 - 6)
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            clip: true
            spacing: 6
            model: dialog.customers
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: Rectangle {
                id: row

                required property var modelData

                objectName: "customerRow"
                width: results.width
                height: 80
                radius: 4
                color: Theme.surfaceContainerLow
                border.color: Theme.outlineVariant

                Rectangle {
                    id: bar

                    width: 30
                    height: 80
                    radius: 4
                    color: Theme.primary

                    Label {
                        objectName: "invoiceMark"
                        visible: row.modelData.hasInvoice === true
                        anchors.centerIn: parent
                        rotation: -90
                        text: " " + Lang.receipts_invoice + " "
                        font.pixelSize: 10
                        font.bold: true
                        color: Theme.onPrimary
                    }
                }

                Label {
                    objectName: "customerName"
                    anchors.left: bar.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(dialog.mobile ? 160 : dialog.tablet ? 250 : 400, row.width - linkButton.width - 60)
                    text: dialog.nameOf(row.modelData)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 15
                    color: Theme.onSurface
                }

                FilledActionButton {
                    id: linkButton

                    objectName: "linkCustomerButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lang.action_customer_link
                    fillColor: Theme.tertiary
                    textColor: Theme.onTertiary
                    styleOptions: ({ isSmall: true })
                    fontSize: 12
                    onClicked: dialog.link(row.modelData)
                }
            }
        }
    }

    Loader {
        id: createLoader

        anchors.fill: parent
        active: dialog.type === "create"
        sourceComponent: CreateCustomer {
            receiptId: dialog.receiptId
            setMode: () => dialog.type = "link"
            onCloseRequested: dialog.closeRequested()
        }
    }
}
