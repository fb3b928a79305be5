import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The tile of one sent line in the unit picker: its time and order type over "k/q ", the
// product's name with its size, and the line's price, in a frame whose bar from the left shows
// the share of its units that are chosen. A line whose product the catalogue lacks shows a
// placeholder name.
Rectangle {
    id: tile

    // An orderProductModel and its catalogueProductModel (undefined when unknown).
    property var item
    property var product
    property string prefix: ""
    // The catalogue's name, or the placeholder when unknown.
    property string name: ""
    property real share: 0
    property bool allChosen: false

    // The name of the line's order type in the current language; "" when unknown.
    property string orderTypeName: ""

    signal tapped()

    implicitHeight: content.implicitHeight + 16
    radius: 12
    color: Theme.surface
    border.color: "grey"
    border.width: 1
    clip: true

    // The chosen share, with a hard edge.
    Rectangle {
        objectName: "unitShareBar"
        x: 1
        y: 1
        width: Math.max(0, (parent.width - 2) * tile.share)
        height: parent.height - 2
        radius: tile.share >= 1 ? 11 : 0
        color: Qt.rgba(Theme.secondary.r, Theme.secondary.g, Theme.secondary.b, 0.5)
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 2

        RowLayout {
            Layout.fillWidth: true

            ProductTime { time: tile.item ? tile.item.dtInitial : undefined }
            Item { Layout.fillWidth: true }
            Label {
                visible: tile.orderTypeName !== ""
                text: tile.orderTypeName
                font.pixelSize: 11
                font.bold: AppViewModel.mode === AppMode.dineIn
                color: Theme.onSurfaceVariant
            }
            PlateOrder { visible: AppViewModel.mode === AppMode.dineIn && course !== undefined && course !== null; item: tile.item }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                objectName: "unitPrefix"
                Layout.alignment: Qt.AlignTop
                text: tile.prefix
                font.pixelSize: 12
                font.bold: true
                color: AppViewModel.isDark ? "white" : Qt.rgba(0, 0, 0, 0.54)
            }

            ProductTitle {
                objectName: "unitTitle"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                visible: tile.product !== undefined && tile.product !== null
                product: tile.product
                item: tile.item
            }

            Label {
                objectName: "unitPlaceholder"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                visible: !tile.product
                text: tile.name
                font.pixelSize: 14
                font.bold: true
                font.italic: true
                wrapMode: Text.Wrap
                color: Theme.onSurface
            }

            Label {
                Layout.alignment: Qt.AlignTop
                text: tile.item && tile.item.totalProductsPrice !== undefined ? StringHelper.formatCurrency(tile.item.totalProductsPrice) : ""
                font.pixelSize: 14
                color: Theme.onSurface
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: tile.tapped()
    }
}
