import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The edit-customer dialog (being built): its header and close button.
Item {
    id: dialog

    property var customer: undefined
    property string customerType: "individual"

    signal closeRequested()

    objectName: "editCustomer"
    implicitWidth: 400
    implicitHeight: 120

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12

        Label {
            objectName: "editCustomerTitle"
            Layout.fillWidth: true
            text: Lang.customer_edit + " (" + (dialog.customerType === "company" ? Lang.company : Lang.individual) + ")"
            font.bold: true
            color: Theme.onSurface
        }

        ToolButton {
            objectName: "editCustomerClose"
            contentItem: MaterialIcon { name: "close"; color: Theme.onSurface }
            onClicked: dialog.closeRequested()
        }
    }
}
