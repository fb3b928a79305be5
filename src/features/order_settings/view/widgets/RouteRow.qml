import QtQuick
import QtQuick.Layouts
import Pellory

// A sheet's route row, centred: the source box, the middle icon and the target box. The target
// box is grey with a small table icon until a target is chosen.
RowLayout {
    id: route

    property alias source: sourceBox
    property string middleIcon: "arrow_forward"
    property color middleColor: Theme.secondary
    property bool hasTarget: false
    property string targetText: ""

    spacing: 10

    Item { Layout.fillWidth: true }

    RouteBox {
        id: sourceBox

        objectName: "routeSource"
        Layout.maximumWidth: (route.width - 60) / 2
    }

    MaterialIcon {
        name: route.middleIcon
        size: 26
        color: route.middleColor
    }

    RouteBox {
        objectName: "routeTarget"
        Layout.maximumWidth: (route.width - 60) / 2
        color: route.hasTarget ? Theme.secondary : "grey"
        iconColor: "white"
        iconSize: route.hasTarget ? 26 : 22
        text: route.hasTarget ? route.targetText : ""
    }

    Item { Layout.fillWidth: true }
}
