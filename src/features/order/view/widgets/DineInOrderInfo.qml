import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The facts of the selected table's order as the back end last returned them, one card each,
// with the button that adds, changes or removes the value: table name, order numbers, persons,
// comments, total, discount and customer. Most buttons show only while the order has lines.
Item {
    id: info

    objectName: "dineInOrderInfo"

    DineInOrderFacts { id: facts }
    OrderScreenOpeners { id: openers }

    readonly property real customerWidth: {
        const width = AppViewModel.preferences.rightColumnWidth
        return (width !== undefined && width > 0 ? width : 300) - 70
    }

    // A square button 35 by 35: tertiary with an icon to add or change, the error colour to remove.
    component CardButton: AbstractButton {
        id: cardButton

        property string glyph: "add"
        property bool removes: false

        implicitWidth: 35
        implicitHeight: 35
        background: Rectangle {
            radius: 6
            color: cardButton.removes ? Theme.error : Theme.tertiary
            opacity: cardButton.pressed ? 0.8 : 1
        }
        contentItem: MaterialIcon {
            name: cardButton.removes ? "delete" : cardButton.glyph
            size: 20
            color: cardButton.removes ? Theme.onError : Theme.onTertiary
        }
    }

    // A card: a bold label with its value, an optional second line, and a button.
    component InfoCard: Rectangle {
        id: card

        property string label
        property string value: ""
        property string below: ""
        property int belowLines: 1
        property real belowWidth: -1
        property Component extra: null
        default property alias buttons: buttonSlot.data
        property bool tappable: false

        signal tapped()

        Layout.fillWidth: true
        implicitHeight: Math.max(texts.implicitHeight, 35) + 20
        radius: 8
        color: Theme.surfaceContainerHighest
        // The dark page has the cards' own colour.
        border.color: Theme.outlineVariant
        border.width: Theme.isDark ? 1 : 0

        MouseArea {
            anchors.fill: parent
            enabled: card.tappable
            onClicked: card.tapped()
        }

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            ColumnLayout {
                id: texts

                Layout.fillWidth: true
                spacing: 2

                RowLayout {
                    spacing: 5

                    Label {
                        Layout.fillWidth: card.extra === null
                        text: "<b>" + card.label + "</b>" + card.value
                        textFormat: Text.StyledText
                        font.pixelSize: 16
                        color: Theme.onSurface
                        wrapMode: Text.WordWrap
                    }

                    Loader {
                        active: card.extra !== null
                        visible: active
                        sourceComponent: card.extra
                    }
                }

                Label {
                    objectName: "cardBelow"
                    Layout.fillWidth: card.belowWidth < 0
                    Layout.maximumWidth: card.belowWidth < 0 ? -1 : card.belowWidth
                    visible: card.below !== ""
                    text: card.below
                    font.pixelSize: 16
                    color: Theme.onSurface
                    wrapMode: Text.WordWrap
                    maximumLineCount: card.belowLines
                    elide: Text.ElideRight
                }
            }

            Row {
                id: buttonSlot

                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    Label {
        objectName: "noInfo"
        anchors.centerIn: parent
        visible: !facts.hasTable
        text: Lang.order_no_info
        font.pixelSize: 16
        color: Theme.onSurface
    }

    Flickable {
        anchors.fill: parent
        visible: facts.hasTable
        contentHeight: cards.implicitHeight + 20
        clip: true

        ColumnLayout {
            id: cards

            x: 10
            y: 10
            width: parent.width - 20
            spacing: 10

            InfoCard {
                objectName: "tableCard"
                label: Lang.order_table + ": "
                value: facts.tableName
                below: facts.hasTempText ? "(" + facts.tempText + ")" : ""

                CardButton {
                    objectName: "tableNameButton"
                    visible: facts.hasLines
                    glyph: facts.hasTempText ? "refresh" : "add"
                    onClicked: OrderSettingsDialogs.tableName(facts.tempText)
                }
            }

            InfoCard {
                objectName: "orderNumberCard"
                label: Lang.order_number + ": "
                value: facts.orderNumberText
            }

            InfoCard {
                objectName: "dailyOrderNumberCard"
                label: Lang.order_number_daily + ": "
                value: facts.dailyOrderNumberText
            }

            InfoCard {
                objectName: "personsCard"
                label: Lang.order_number_of_persons + ": "
                value: facts.personsText
                tappable: facts.hasLines
                onTapped: OrderSettingsDialogs.persons(facts.persons)

                CardButton {
                    objectName: "personsButton"
                    visible: facts.hasLines
                    removes: facts.personsSet
                    onClicked: {
                        if (facts.personsSet)
                            OrderSettingsViewModel.updateNumberOfPersonsAsync(0)
                        else
                            OrderSettingsDialogs.persons(facts.persons)
                    }
                }
            }

            InfoCard {
                objectName: "commentsCard"
                label: Lang.order_comments + ":"
                value: facts.hasOrder && !facts.hasComments ? " -" : ""
                below: facts.comments
                belowLines: 4
                tappable: facts.hasOrder
                onTapped: OrderSettingsDialogs.comments("")

                CardButton {
                    objectName: "commentsButton"
                    visible: facts.hasOrder
                    removes: facts.hasComments
                    onClicked: {
                        if (facts.hasComments)
                            OrderSettingsViewModel.updateOrderCommentsAsync("")
                        else
                            OrderSettingsDialogs.comments("")
                    }
                }
            }

            InfoCard {
                objectName: "totalCard"
                label: Lang.order_total + ": "
                value: facts.totalText
                extra: facts.totalBeforeDiscountsText !== "" ? struckTotal : null

                Component {
                    id: struckTotal

                    Label {
                        objectName: "totalBeforeDiscounts"
                        text: facts.totalBeforeDiscountsText
                        font.pixelSize: 16
                        font.strikeout: true
                        color: Theme.error
                    }
                }
            }

            InfoCard {
                objectName: "discountCard"
                label: Lang.order_dicsount + ": "
                value: facts.discountSet ? "" : facts.discountText
                below: facts.discountSet ? facts.discountText : ""

                CardButton {
                    objectName: "discountButton"
                    visible: facts.hasLines
                    removes: facts.discountSet
                    onClicked: {
                        if (facts.discountSet)
                            OrderSettingsViewModel.setOrderDiscountAsync("order", undefined, true)
                        else
                            OrderSettingsDialogs.discount("order")
                    }
                }
            }

            InfoCard {
                objectName: "customerCard"
                label: Lang.order_customer + ": "
                below: facts.hasCustomer && facts.hasLines ? facts.customerName : ""
                belowWidth: info.customerWidth
                tappable: facts.hasLines
                onTapped: openers.linkCustomer()

                CardButton {
                    objectName: "customerButton"
                    visible: facts.hasLines
                    removes: facts.hasCustomer
                    onClicked: {
                        if (facts.hasCustomer)
                            OrderSettingsViewModel.unlinkCustomerAsync()
                        else
                            openers.linkCustomer()
                    }
                }
            }
        }
    }
}
