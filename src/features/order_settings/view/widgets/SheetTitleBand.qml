import QtQuick
import QtQuick.Controls
import Pellory

// The title band of the move, merge and split sheets and of the partial-payment chooser: the
// title in upper case, bold and centred, and (unless switched off) an X at the right that closes
// the sheet.
Rectangle {
    id: band

    property string title: ""
    property bool closable: true

    signal close()

    implicitHeight: 52
    color: "transparent"

    Label {
        objectName: "sheetTitle"
        anchors.centerIn: parent
        width: parent.width - 2 * 56
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: StringHelper.sanitizeUppercase(band.title)
        font.pixelSize: 18
        font.bold: true
        color: Theme.onSurface
    }

    ToolButton {
        objectName: "sheetClose"
        visible: band.closable
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        contentItem: MaterialIcon { name: "close"; size: 24; color: Theme.onSurface }
        onClicked: band.close()
    }
}
