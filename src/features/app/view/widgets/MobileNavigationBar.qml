import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The look of the phone's bottom bars: 65 high, one destination per position with its icon and
// an always-shown label. A marked destination draws its icon in the primary colour (grey
// otherwise); the selection indicator sits behind the icon of one position. The bars that use it
// decide what is marked and where the indicator sits.
Rectangle {
    id: bar

    // [{ id, icon, label }], in position order; `id` is the page the destination selects.
    property var destinations: []
    // Called with a position; true when that destination is marked.
    property var isMarked: position => false
    property int indicatorPosition: -1

    signal tapped(int id)

    implicitHeight: 65
    color: Theme.surfaceContainer

    // A hairline between the page and the bar.
    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.outlineVariant
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: bar.destinations

            Item {
                id: destination

                required property var modelData
                required property int index
                readonly property bool marked: bar.isMarked(index)
                readonly property bool indicated: bar.indicatorPosition === index

                objectName: "destination" + modelData.id
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    id: indicator

                    objectName: "indicator"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    width: 56
                    height: 30
                    radius: 15
                    color: Theme.secondaryContainer
                    visible: destination.indicated
                }

                MaterialIcon {
                    objectName: "icon"
                    anchors.centerIn: indicator
                    name: destination.modelData.icon
                    color: destination.marked ? Theme.primary : "#9E9E9E"
                }

                Label {
                    objectName: "label"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: indicator.bottom
                    anchors.topMargin: 4
                    width: parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    text: destination.modelData.label
                    font.pixelSize: 12
                    font.weight: destination.indicated ? Font.Bold : Font.Medium
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }

                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: destination.modelData.label
                    onClicked: bar.tapped(destination.modelData.id)
                }
            }
        }
    }
}
