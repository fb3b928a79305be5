import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The title row of the customer dialogs: the title and, at its right, a close button.
RowLayout {
    id: header

    property alias title: titleLabel.text
    // The dialog's name; the parts are named after it ("createCustomerTitle", "...Close").
    property string dialogName: ""

    signal close()

    Layout.fillWidth: true
    spacing: 8

    Label {
        id: titleLabel

        objectName: header.dialogName + "Title"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        font.pixelSize: 16
        font.bold: true
        elide: Text.ElideRight
        color: Theme.onSurface
    }

    ToolButton {
        objectName: header.dialogName + "Close"
        Accessible.name: DialogHost.dismissLabel
        contentItem: MaterialIcon { name: "close"; color: Theme.onSurface }
        onClicked: header.close()
    }
}
