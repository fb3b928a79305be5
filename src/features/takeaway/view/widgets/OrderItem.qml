import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// One tab of the on-hold list: a card per order (number, start, call name, time waited, total).
// Pending orders take the tertiary colour, orders of a known customer purple, the rest the
// secondary colour. A tap takes the order up as the cart, asking first when that would lose lines.
GridView {
    id: grid

    property var orders: []
    property bool isPending: false

    readonly property real maxExtent: width < 500 ? 300 : 200
    readonly property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                           ? AppViewModel.defaultLanguage.code : ""

    function resume(order) {
        OrderViewModel.resumeOnHoldOrderAsync(order).then(resumed => {
            if (!resumed)
                return
            if (AppViewModel.isMobile)
                AppViewModel.navigateAsync(MainPage.TakeawayCart)
            else
                DialogHost.closeTop()
        })
    }

    clip: true
    model: orders
    cellWidth: width / Math.max(1, StringHelper.gridColumns(width, maxExtent))
    cellHeight: 120
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        id: cell

        required property var modelData
        readonly property var takeawayPart: modelData.takeAwayData
        readonly property string callName: TakeawayRules.callName(modelData)
        readonly property bool hasCustomer: modelData.customer !== undefined

        objectName: "onHoldCard"
        width: grid.cellWidth
        height: grid.cellHeight

        Rectangle {
            objectName: "cardFace"
            anchors.fill: parent
            anchors.margins: 1.5
            radius: 6
            // Purple 700 of the material palette for an order of a known customer.
            color: grid.isPending ? Theme.tertiary : cell.hasCustomer ? "#7B1FA2" : Theme.secondary

            TapHandler { onTapped: grid.resume(cell.modelData) }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 2

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        objectName: "cardNumber"
                        text: "#" + (cell.takeawayPart !== undefined && cell.takeawayPart.orderNumber !== undefined ? cell.takeawayPart.orderNumber : "-")
                        font.pixelSize: 14
                        font.bold: true
                        color: "white"
                    }

                    Item { Layout.fillWidth: true }

                    Label {
                        objectName: "cardStart"
                        text: cell.modelData.dtInitial !== undefined
                              ? StringHelper.formatDate(cell.modelData.dtInitial, "dayMonthTime", grid.languageCode) : ""
                        font.pixelSize: 12
                        color: "white"
                    }
                }

                Label {
                    objectName: "cardCallName"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: cell.callName !== ""
                    text: cell.callName
                    font.pixelSize: 16
                    font.bold: true
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                Item { Layout.fillHeight: true; visible: cell.callName === "" }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 10

                    Row {
                        spacing: 2
                        MaterialIcon { name: "timelapse"; size: 16; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            objectName: "cardWaited"
                            text: " " + (cell.modelData.dtInitial !== undefined
                                         ? StringHelper.getTimeDifference(StringHelper.now(), cell.modelData.dtInitial, true) : "-")
                            font.pixelSize: 13
                            color: "white"
                        }
                    }

                    Row {
                        spacing: 2
                        MaterialIcon { name: "credit_card"; size: 16; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            objectName: "cardTotal"
                            text: " " + (cell.modelData.totalPrice !== undefined ? StringHelper.formatCurrency(cell.modelData.totalPrice) : "-")
                            font.pixelSize: 13
                            font.bold: true
                            color: "white"
                        }
                    }
                }
            }
        }
    }
}
