import QtQuick
import QtQuick.Controls
import Pellory

// One receipt of the day on the colour of its status: cancelled in the error colour, an invoice
// purple, a retail receipt in the secondary colour, any other document grey. Day and time on top,
// the number, customer, table and payment method in the middle, the total and the order origin
// at the bottom. A day shows hundreds of these, so the card is flat: plain texts placed by anchors.
Item {
    id: card

    required property var receiptId
    required property var receiptNumber
    required property var dtStamp
    required property real totalPrice
    required property string orderOriginText
    required property string customerName
    required property string tableText
    required property string paymentTypeText
    required property int tone

    readonly property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                           ? AppViewModel.defaultLanguage.code : ""
    readonly property color cardColor: tone === ReceiptCardsModel.Cancelled ? Theme.error
                                     : tone === ReceiptCardsModel.Invoice ? "#7B1FA2"   // purple 700
                                     : tone === ReceiptCardsModel.Retail ? Theme.secondary
                                     : "#9E9E9E"                                        // grey 500
    readonly property color textColor: Theme.contentColorOn(cardColor)
    readonly property bool hasStamp: dtStamp !== undefined && dtStamp !== null

    signal tapped()

    objectName: "receiptCard"

    Rectangle {
        objectName: "receiptCardFill"
        anchors.fill: parent
        radius: 4
        color: card.cardColor
    }

    // The tap's highlight.
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.primary
        opacity: tapArea.pressed ? 0.45 : 0
    }

    Text {
        id: dayText

        objectName: "receiptDay"
        visible: card.hasStamp
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 6
        text: card.hasStamp ? StringHelper.formatDate(card.dtStamp, "dayOnly", card.languageCode) : ""
        color: card.textColor
        font.pixelSize: 12
    }

    Text {
        objectName: "receiptTime"
        visible: card.hasStamp
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        text: card.hasStamp ? StringHelper.formatDate(card.dtStamp, "", card.languageCode) : ""
        color: card.textColor
        font.pixelSize: 12
    }

    // The middle lines share what the top and bottom rows leave, so a small card never stacks
    // them over the total.
    Item {
        id: middle

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: card.hasStamp ? dayText.bottom : parent.top
        anchors.bottom: totalText.top
        anchors.leftMargin: 6
        anchors.rightMargin: 6
    }

    Column {
        anchors.left: middle.left
        anchors.right: middle.right
        anchors.verticalCenter: middle.verticalCenter
        spacing: 0

        Text {
            objectName: "receiptNumber"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: "#" + (card.receiptNumber !== undefined && card.receiptNumber !== null ? card.receiptNumber : "—")
            color: card.textColor
            font.bold: true
            font.pixelSize: 17
        }

        Text {
            objectName: "receiptCustomer"
            width: parent.width
            visible: card.customerName !== ""
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: card.customerName
            color: card.textColor
            font.pixelSize: 13
        }

        Text {
            objectName: "receiptTable"
            width: parent.width
            visible: card.tableText !== ""
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: Lang.order_table + ": " + card.tableText
            color: card.textColor
            font.pixelSize: 13
        }

        Text {
            objectName: "receiptPayment"
            width: parent.width
            visible: card.paymentTypeText !== ""
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: card.paymentTypeText
            color: card.textColor
            font.pixelSize: 13
        }
    }

    Text {
        id: totalText

        objectName: "receiptTotal"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 6
        text: StringHelper.formatCurrency(card.totalPrice)
        color: card.textColor
        font.pixelSize: 14
    }

    Rectangle {
        objectName: "receiptOrigin"
        visible: card.orderOriginText !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        // Never over the total.
        width: Math.min(originText.implicitWidth + 10, card.width - totalText.width - 16)
        height: originText.implicitHeight + 4
        radius: 3
        color: "white"

        Text {
            id: originText

            anchors.centerIn: parent
            // On the narrow cards of an 850 px screen the order type ("Εστιατόριο") shrinks a
            // little rather than lose its end; it elides only below 10 px.
            width: Math.min(implicitWidth, parent.width - 6)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            text: card.orderOriginText
            color: "black"
            font.pixelSize: 12
        }
    }

    MouseArea {
        id: tapArea

        anchors.fill: parent
        onClicked: card.tapped()
    }
}
