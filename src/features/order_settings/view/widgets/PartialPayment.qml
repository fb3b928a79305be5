import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The partial-payment chooser: single units of the sent lines are picked, and PARTIAL PAYMENT
// hands one unit of quantity 1 per picked unit to the order store, which closes this sheet and
// opens the payment screen for them (a dialog on wide screens, a sheet on phones). Nothing is sent
// from here.
Item {
    id: panel

    signal closeRequested()

    function pay() {
        if (picker.selectedCount === 0)
            return
        OrderViewModel.setPartialPaymentProducts(picker.partialUnits(), !StringHelper.isMobile(Window.width))
    }

    objectName: "partialPayment"
    implicitWidth: 1200
    implicitHeight: Window.height > 0 ? Window.height : 800

    UnitPicker {
        id: picker

        Component.onCompleted: takeSentLines()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 10
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 52
            color: Theme.surfaceContainerHighest

            Label {
                anchors.centerIn: parent
                text: StringHelper.sanitizeUppercase(Lang.payment_partial_payment)
                font.pixelSize: 18
                font.bold: true
                color: Theme.onSurface
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 56
            color: Theme.surface

            RouteBox {
                objectName: "partialCounter"
                anchors.centerIn: parent
                color: picker.selectedCount > 0 ? Theme.secondary : "grey"
                icon: "restaurant"
                text: picker.selectedCount + " / " + picker.totalProducts
            }
        }

        Item { Layout.preferredHeight: 5 }

        SelectProducts {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            picker: picker
        }

        FilledButton {
            objectName: "partialPay"
            visible: picker.selectedCount > 0
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 8
            text: Lang.payment_partial_payment
            onClicked: panel.pay()
        }
    }
}
