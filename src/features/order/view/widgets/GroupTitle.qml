import QtQuick
import QtQuick.Controls
import Pellory

// The heading of the group that starts at a line of the dine-in order ("TO BE SENT", a course,
// a tag); nothing when `title` is empty. The lines model decides where headings stand.
Item {
    id: heading

    property string title: ""

    visible: title !== ""
    implicitHeight: visible ? label.implicitHeight + 12 : 0

    Label {
        id: label

        objectName: "groupTitle"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: heading.title
        // The medium title style.
        font.pixelSize: 16
        font.weight: Font.Medium
        font.letterSpacing: 0.15
        color: Theme.onSurface
        elide: Text.ElideRight
    }
}
