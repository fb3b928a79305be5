import QtQuick
import QtQuick.Layouts
import Pellory

// Three small cards in the breadcrumbs for the open dine-in order: persons, comments and
// customer, each coloured when set. Shown only in dine-in mode while the table's order has
// lines; each opens its dialog (the customer card the link sheet, also with a customer linked).
Item {
    id: header

    objectName: "orderTopHeader"

    DineInOrderFacts { id: facts }
    OrderScreenOpeners { id: openers }

    implicitHeight: facts.showTopHeader ? 40 : 0
    implicitWidth: cards.implicitWidth

    component HeaderCard: InkWellWidget {
        id: card

        property bool set: false
        property string glyph
        property real glyphSize: 20
        property string caption: ""
        property real captionSize: 12
        property real captionWidth: -1

        color: set ? Theme.tertiary : "#9E9E9E"
        implicitHeight: 40
        implicitWidth: content.implicitWidth + 16
        widget: Component {
            Item {
                Row {
                    id: row

                    anchors.centerIn: parent
                    spacing: 2

                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.glyph
                        size: card.glyphSize
                        color: Theme.onPrimary
                    }

                    Text {
                        objectName: "headerCardCaption"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.caption !== ""
                        width: card.captionWidth > 0 ? Math.min(implicitWidth, card.captionWidth) : implicitWidth
                        text: card.caption
                        color: Theme.onPrimary
                        font.pixelSize: card.captionSize
                        clip: true
                    }
                }
            }
        }

        // What the content needs, for the card's width.
        Row {
            id: content

            visible: false
            spacing: 2
            MaterialIcon { name: card.glyph; size: card.glyphSize }
            Text {
                visible: card.caption !== ""
                width: card.captionWidth > 0 ? Math.min(implicitWidth, card.captionWidth) : implicitWidth
                text: card.caption
                font.pixelSize: card.captionSize
            }
        }
    }

    Row {
        id: cards

        anchors.centerIn: parent
        visible: facts.showTopHeader
        spacing: 5

        HeaderCard {
            objectName: "topPersonsCard"
            set: facts.personsSet
            glyph: "group"
            glyphSize: 22
            caption: facts.persons > 0 ? facts.persons + " " : ""
            captionSize: 14
            onTapped: OrderSettingsDialogs.persons(facts.persons)
        }

        HeaderCard {
            objectName: "topCommentsCard"
            set: facts.hasComments
            glyph: "article"
            onTapped: OrderSettingsDialogs.comments(facts.comments)
        }

        HeaderCard {
            objectName: "topCustomerCard"
            set: facts.hasCustomer
            glyph: facts.customerIsCompany ? "business" : "person"
            caption: facts.customerInitials
            captionWidth: facts.customerInitials.indexOf(" ") >= 0 ? 30 : 28
            onTapped: openers.linkCustomer()
        }
    }
}
