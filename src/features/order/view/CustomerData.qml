import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The customer panel of an order: the customer's name, contact data and visits, and EDIT
// CUSTOMER. It loads the customer of `customerId` when made and again after a customer was saved
// (the order-settings store asks for it); a failed load leaves it empty.
Item {
    id: panel

    objectName: "customerData"

    property string customerId: ""

    CustomerPanelState {
        id: panelState

        customerId: panel.customerId
    }

    OrderScreenOpeners { id: openers }

    LoaderWidget {
        objectName: "customerBusy"
        anchors.centerIn: parent
        visible: panelState.busy
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        visible: !panelState.busy && panelState.hasCustomer
        spacing: 10

        ListView {
            objectName: "customerRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: panelState.rows

            header: Label {
                objectName: "customerLastName"
                width: ListView.view.width
                bottomPadding: 10
                text: panelState.lastName
                font.pixelSize: 18
                font.bold: true
                color: Theme.onSurface
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            delegate: ReceiptRow {
                required property var modelData

                objectName: "customerRow"
                x: (ListView.view.width - width) / 2
                title: modelData.title
                text: modelData.value
            }
        }

        FilledActionButton {
            objectName: "editCustomerButton"
            Layout.fillWidth: true
            text: Lang.customer_edit
            fillColor: Theme.primary
            textColor: Theme.onPrimary
            onClicked: openers.editCustomer(panelState.customer)
        }
    }
}
