import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The create-customer dialog (being built): its header and close button.
Item {
    id: dialog

    property var receiptId: undefined
    property var setMode: undefined

    signal closeRequested()

    objectName: "createCustomer"
    implicitWidth: 400
    implicitHeight: 120

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12

        Label {
            objectName: "createCustomerTitle"
            Layout.fillWidth: true
            text: Lang.action_customer_create + " " + (dialog.receiptId !== undefined ? "(" + Lang.company + ")" : "")
            font.bold: true
            color: Theme.onSurface
        }

        ToolButton {
            objectName: "createCustomerClose"
            contentItem: MaterialIcon { name: "close"; color: Theme.onSurface }
            onClicked: dialog.closeRequested()
        }
    }
}
