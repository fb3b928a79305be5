import QtQuick
import QtQuick.Controls
import Pellory

// Page 7 of the main screen: the order list, a placeholder for now.
Item {
    objectName: "orderList"

    Label {
        anchors.centerIn: parent
        text: "OrderList"
        font.pixelSize: 16
        color: Theme.onSurface
    }
}
