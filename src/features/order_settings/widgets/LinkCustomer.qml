import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The link-customer dialog (being built): its header and close button.
Item {
    id: dialog

    property var receiptId: undefined

    signal closeRequested()

    objectName: "linkCustomer"
    implicitWidth: 400
    implicitHeight: 120

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12

        Label {
            objectName: "linkCustomerTitle"
            Layout.fillWidth: true
            text: Lang.action_customer_link.toUpperCase()
            font.bold: true
            color: Theme.onSurface
        }

        ToolButton {
            objectName: "linkCustomerClose"
            contentItem: MaterialIcon { name: "close"; color: Theme.onSurface }
            onClicked: dialog.closeRequested()
        }
    }
}
