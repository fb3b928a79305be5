import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The details of one receipt, loaded when the panel is made: its number, INFO rows, the lines,
// the customer and the actions its type allows (REPRINT; ALTER for a retail receipt; CANCEL for a
// retail receipt, an invoice and a self-delivery receipt; none but REPRINT once cancelled). Each
// action asks first. After ALTER and CANCEL the panel closes through refreshView.
Item {
    id: info

    property string receiptId: ""
    readonly property alias infoState: infoState

    signal refreshView()

    objectName: "receiptInfo"

    ReceiptInfoState {
        id: infoState

        receiptId: info.receiptId
        onCloseRequested: info.refreshView()
    }

    LoaderWidget {
        objectName: "receiptInfoBusy"
        anchors.centerIn: parent
        visible: infoState.display === ReceiptInfoState.Busy
    }

    Label {
        objectName: "receiptInfoNotFound"
        anchors.centerIn: parent
        visible: infoState.display === ReceiptInfoState.NotFound
        text: Lang.no_results
        color: Theme.onSurface
    }

    // The receipt scrolls; its actions stay below it, always whole on screen however long the
    // receipt is.
    ColumnLayout {
        anchors.fill: parent
        visible: infoState.display === ReceiptInfoState.Receipt
        spacing: 0

        ScrollView {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: scroller.availableWidth
                spacing: 4

                Label {
                    objectName: "receiptInfoTitle"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    horizontalAlignment: Text.AlignHCenter
                    text: infoState.title
                    font.bold: true
                    font.pixelSize: 16
                    color: Theme.onSurface
                }

                ReceiptHeader { Layout.fillWidth: true; title: Lang.order_info }

                Repeater {
                    model: infoState.infoRows
                    delegate: ReceiptRow {
                        required property var modelData
                        objectName: "infoRow"
                        title: modelData.title
                        text: modelData.text
                    }
                }

                ReceiptHeader { Layout.fillWidth: true; title: Lang.products }

                // The lines as the order screens show them in select mode: read-only, a paid line
                // dimmed. A product the catalogue lacks is named by a placeholder under its tile.
                Repeater {
                    model: infoState.lines
                    delegate: Column {
                        required property var modelData

                        Layout.fillWidth: true

                        ListProduct {
                            width: parent.width
                            list: "cart"
                            isSelectMode: true
                            isSelected: true
                            item: modelData.item
                            product: modelData.product
                            density: modelData.density
                        }

                        Label {
                            objectName: "receiptLineMissing"
                            x: 48
                            width: parent.width - 56
                            visible: modelData.product === undefined
                            text: Lang.receipts_unknown_product
                            font.italic: true
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                            color: Theme.onSurfaceVariant
                        }
                    }
                }

                ReceiptHeader { Layout.fillWidth: true; title: Lang.customer_info }

                Repeater {
                    model: infoState.customerRows
                    delegate: ReceiptRow {
                        required property var modelData
                        objectName: "customerRow"
                        title: modelData.title
                        text: modelData.text
                    }
                }

                Item { Layout.preferredHeight: 4 }
            }
        }

        GridLayout {
            objectName: "receiptActions"
            Layout.fillWidth: true
            Layout.margins: 8
            columns: 2
            rowSpacing: 6
            columnSpacing: 6

            FilledActionButton {
                objectName: "receiptReprint"
                Layout.fillWidth: true
                // REPRINT and ALTER share the row equally.
                Layout.preferredWidth: 1
                Layout.columnSpan: infoState.canAlter ? 1 : 2
                text: Lang.receipts_reprint
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isLarge: true })
                onClicked: infoState.askReprint()
            }

            FilledActionButton {
                objectName: "receiptAlter"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: infoState.canAlter
                text: Lang.receipts_alter
                fillColor: Theme.secondary
                textColor: Theme.onSecondary
                styleOptions: ({ isLarge: true })
                onClicked: infoState.askAlter()
            }

            FilledActionButton {
                objectName: "receiptCancel"
                Layout.fillWidth: true
                Layout.columnSpan: 2
                visible: infoState.canCancel
                text: Lang.action_cancel
                fillColor: Theme.error
                // The error colour is the same strong red in both themes; the dark theme's
                // on-error (a dark red) would not read on it.
                textColor: "white"
                styleOptions: ({ isLarge: true })
                onClicked: infoState.askCancel()
            }
        }
    }
}
