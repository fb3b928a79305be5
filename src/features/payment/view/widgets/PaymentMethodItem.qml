import QtQuick
import QtQuick.Controls
import Pellory

// One payment-type button of PaymentMethods: the type's name and, while the branch has a single
// terminal, " - " and that terminal's name on card types. A tap reports the type's id, also
// when it is already the chosen one.
AbstractButton {
    id: item

    // {id, name, suffix, isCreditCard} of the payment type shown.
    property var paymentItem: ({})
    // The id of the chosen payment type.
    property string paymentMethod: ""

    signal setPaymentMethod(string id)

    readonly property bool selected: paymentItem.id !== undefined && paymentItem.id === paymentMethod
    readonly property color nearBlack: Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
    readonly property color textColor: selected ? Theme.onPrimary : AppViewModel.isDark ? "white" : nearBlack
    readonly property var look: Theme.buttonStyle(selected ? Theme.primary : AppViewModel.isDark ? nearBlack : Theme.surfaceContainerHighest,
                                                  { isLarge: true })

    objectName: "paymentMethod_" + (paymentItem.id || "")
    leftPadding: look.leftPadding + 4
    rightPadding: look.rightPadding + 4
    topPadding: look.topPadding
    bottomPadding: look.bottomPadding
    onClicked: item.setPaymentMethod(paymentItem.id || "")

    background: Rectangle {
        implicitHeight: 48
        radius: item.look.radius
        color: item.look.background
        opacity: item.pressed ? 0.8 : 1
    }

    contentItem: Label {
        objectName: "paymentMethodLabel"
        text: (item.paymentItem.name || "") + (item.paymentItem.suffix || "")
        color: item.textColor
        font.pixelSize: 15
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
