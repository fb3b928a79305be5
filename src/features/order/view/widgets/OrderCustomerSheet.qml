import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The customer of the open order in a sheet, for phones, which have no customer column beside
// the order: the customer panel (contact data, visits, EDIT CUSTOMER) under a title with a close
// button.
Item {
    id: sheet

    // The id of the customer linked to the order.
    property string customerId: ""

    signal closeRequested()

    objectName: "orderCustomerSheet"
    implicitWidth: 560
    implicitHeight: 520

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 4
        spacing: 0

        CustomerDialogHeader {
            dialogName: "orderCustomer"
            title: Lang.order_customer
            onClose: sheet.closeRequested()
        }

        // Made once the opener has given the id: the panel loads its customer when it is made.
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: sheet.customerId !== ""
            sourceComponent: CustomerData { customerId: sheet.customerId }
        }
    }
}
