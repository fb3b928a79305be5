import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// One size of a product: its name in the current language on a button (filled while
// highlighted), its price under it.
ColumnLayout {
    id: sizeButton

    required property var size
    property bool highlighted: false

    signal tapped()

    readonly property var sizeName: size !== undefined && size.sizeText !== undefined ? StringHelper.getText(size.sizeText) : undefined

    spacing: 2

    Button {
        id: button

        objectName: "sizeButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 70
        text: sizeButton.sizeName !== undefined && sizeButton.sizeName.text !== undefined ? sizeButton.sizeName.text : ""
        highlighted: sizeButton.highlighted
        flat: !sizeButton.highlighted
        padding: 8
        background: Rectangle {
            implicitHeight: 38
            radius: 6
            color: sizeButton.highlighted ? Theme.primary : "transparent"
            border.color: Theme.primary
            border.width: 1
        }
        contentItem: Label {
            text: button.text
            color: sizeButton.highlighted ? Theme.onPrimary : Theme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        onClicked: sizeButton.tapped()
    }

    Label {
        objectName: "sizePrice"
        Layout.alignment: Qt.AlignHCenter
        text: sizeButton.size !== undefined && sizeButton.size.price !== undefined ? StringHelper.formatCurrency(sizeButton.size.price) : ""
        font.pixelSize: 12
        color: Theme.onSurfaceVariant
    }
}
