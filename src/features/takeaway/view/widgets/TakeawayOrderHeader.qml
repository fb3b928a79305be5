import QtQuick
import QtQuick.Layouts
import Pellory

// The cart order's controls in the breadcrumbs of tablets and desktops: comments, customer and
// the order type of the whole cart, centred.
Item {
    id: header

    objectName: "takeawayOrderHeader"
    implicitWidth: tools.implicitWidth
    implicitHeight: 40

    TakeawayOrderTools {
        id: tools

        anchors.centerIn: parent
        height: 40
    }
}
