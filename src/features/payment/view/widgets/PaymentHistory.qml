import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The HISTORY tab: what the order costs, what is paid and what is due, as the back end worked
// them out, above one card per payment made on the order, cancelled ones in the error colour.
Item {
    id: history

    // The order's payments (paymentHistoryModel values) and the order itself; either may be
    // undefined.
    property var historyItems
    property var order

    readonly property bool hasItems: historyItems !== undefined && historyItems !== null && historyItems.length > 0
    readonly property real screenWidth: Window.width > 0 ? Window.width : width
    readonly property real cardExtent: screenWidth < 500 ? 300 : 200
    readonly property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                           ? AppViewModel.defaultLanguage.code : ""

    function money(value) {
        return StringHelper.formatCurrency(value === undefined || value === null ? 0 : value)
    }

    Label {
        objectName: "noHistory"
        anchors.centerIn: parent
        visible: !history.hasItems
        text: "no history"
        color: Theme.onSurface
    }

    ColumnLayout {
        anchors.fill: parent
        visible: history.hasItems
        spacing: 6

        Rectangle {
            objectName: "historySummary"
            Layout.fillWidth: true
            visible: history.order !== undefined && history.order !== null
            implicitHeight: summary.implicitHeight + 20
            radius: 4
            color: Theme.surfaceContainerHighest

            Flow {
                id: summary

                // One line when it fits, centred; wrapped when narrow.
                readonly property real lineWidth: totalLabel.implicitWidth + paidLabel.implicitWidth + dueLabel.implicitWidth + 2 + 4 * spacing

                anchors.centerIn: parent
                width: Math.min(lineWidth, parent.width - 20)
                spacing: 5

                component Rule: Rectangle {
                    width: 1
                    height: 18
                    color: Theme.onSurface
                }

                Label {
                    id: totalLabel

                    objectName: "historyTotal"
                    text: Lang.order_total.toUpperCase() + ": " + history.money(history.order ? history.order.totalPrice : 0)
                    color: Theme.onSurface
                }
                Rule {}
                Label {
                    id: paidLabel

                    objectName: "historyPaid"
                    text: Lang.payment_title_paid + ": " + history.money(history.order ? history.order.paidAmount : 0)
                    color: Theme.onSurface
                }
                Rule {}
                Label {
                    id: dueLabel

                    objectName: "historyDue"
                    text: Lang.payment_title_due + ": " + history.money(history.order ? history.order.remainingPrice : 0)
                    color: Theme.onSurface
                }
            }
        }

        GridView {
            id: grid

            objectName: "historyGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: history.hasItems ? history.historyItems : []
            cellWidth: width / Math.max(1, Math.ceil(width / (history.cardExtent + 3)))
            cellHeight: 150

            delegate: Item {
                id: cell

                required property var modelData
                required property int index
                readonly property bool cancelled: modelData.isCancelled === true

                width: grid.cellWidth
                height: grid.cellHeight
                objectName: "historyCard_" + index

                Rectangle {
                    id: card

                    objectName: "historyCardFill"
                    anchors.fill: parent
                    anchors.margins: 5 + 1.5
                    radius: 5
                    color: cell.cancelled ? Theme.error : Theme.tertiary

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 0

                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                objectName: "historyDate"
                                text: cell.modelData.dtStamp ? StringHelper.formatDate(cell.modelData.dtStamp, "dayOnly", history.languageCode) : ""
                                color: Theme.contentColorOn(card.color)
                            }
                            Item { Layout.fillWidth: true }
                            Label {
                                objectName: "historyTime"
                                text: cell.modelData.dtStamp ? StringHelper.formatDate(cell.modelData.dtStamp, "", history.languageCode) : ""
                                color: Theme.contentColorOn(card.color)
                            }
                        }

                        Item { Layout.fillHeight: true }

                        Label {
                            objectName: "historyType"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: StringHelper.sanitizeUppercase(cell.modelData.paymentTypeText || "")
                            font.pixelSize: 17
                            color: Theme.contentColorOn(card.color)
                        }

                        Label {
                            objectName: "historyAmount"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: history.money(cell.modelData.amount)
                            font.pixelSize: 20
                            font.weight: Font.Medium
                            color: Theme.contentColorOn(card.color)
                        }

                        Item { Layout.fillHeight: true }

                        Label {
                            objectName: "historyTip"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 20
                            horizontalAlignment: Text.AlignHCenter
                            visible: (cell.modelData.tipAmount || 0) > 0
                            text: StringHelper.sanitizeUppercase(Lang.payment_title_tip) + ": " + history.money(cell.modelData.tipAmount)
                            font.pixelSize: 17
                            color: Theme.contentColorOn(card.color)
                        }
                        Item {
                            Layout.preferredHeight: 20
                            visible: !((cell.modelData.tipAmount || 0) > 0)
                        }
                    }
                }
            }
        }
    }
}
