import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// A plain row for one line of the dine-in order: status block with the quantity, time, name and
// price. The order page shows its lines through it until the full line tile replaces it.
Item {
    id: row

    property var item
    property var product
    property real density: 0
    property bool isSelectMode: false
    property bool isSelected: false
    property var action: null

    readonly property int status: item && item.orderProductStatus !== undefined ? item.orderProductStatus : -1
    readonly property string name: {
        const text = product ? StringHelper.getText(product.text) : undefined
        return text !== undefined && text.text !== undefined ? text.text : ""
    }
    readonly property real price: status === 0 ? (item.tmpPrice !== undefined ? item.tmpPrice : 0)
                                               : (item && item.totalProductsPrice !== undefined ? item.totalProductsPrice : 0)

    implicitHeight: 52 + density * 4
    opacity: isSelectMode && !(isSelected && status !== 5) ? 0.3 : 1

    MouseArea {
        anchors.fill: parent
        onClicked: if (row.status !== 5 && row.action) row.action()
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 5

        Rectangle {
            Layout.preferredWidth: 38
            Layout.fillHeight: true
            color: StringHelper.productStatusColor(row.status)

            Label {
                anchors.centerIn: parent
                text: row.item && row.item.quantity !== undefined ? row.item.quantity : ""
                color: Theme.onPrimary
                font.bold: true
                font.pixelSize: 18
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                text: row.item && row.item.dtInitial !== undefined ? StringHelper.formatDate(row.item.dtInitial, "time", "") : ""
                font.pixelSize: 11
                color: Theme.outline
            }

            RowLayout {
                Layout.fillWidth: true

                Label {
                    objectName: "lineName"
                    Layout.fillWidth: true
                    text: row.name
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }

                Label {
                    text: StringHelper.formatCurrency(row.price)
                    font.pixelSize: 14
                    font.strikeout: row.status === 5
                    color: Theme.onSurface
                }
            }
        }
    }
}
