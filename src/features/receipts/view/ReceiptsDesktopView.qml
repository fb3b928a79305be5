import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The receipts page on tablets and desktops: the filters (250 wide) with SEARCH, the day's
// receipt cards under a title with their count, and the chosen receipt's details (330 wide).
Item {
    id: view

    objectName: "receiptsDesktopView"

    readonly property alias pageState: pageState

    component TitleBar: Rectangle {
        property alias text: titleText.text

        Layout.fillWidth: true
        implicitHeight: 44
        color: Theme.surfaceContainerHighest

        Label {
            id: titleText

            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 15
            color: Theme.onSurface
        }
    }

    ReceiptsPageState {
        id: pageState
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.preferredWidth: 250
            Layout.maximumWidth: 250
            Layout.fillHeight: true
            spacing: 0

            TitleBar {
                objectName: "filtersTitle"
                text: Lang.receipts_filters
            }

            ReceiptsFilters {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            FilledActionButton {
                objectName: "receiptsSearch"
                Layout.fillWidth: true
                Layout.margins: 8
                text: Lang.receipts_search
                fillColor: Theme.primary
                textColor: Theme.onPrimary
                styleOptions: ({ isLarge: true })
                onClicked: pageState.search()
            }
        }

        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.outlineVariant
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            TitleBar {
                objectName: "receiptsTitle"
                text: pageState.title
            }

            ReceiptsGrid {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 4
                listState: pageState.listState
                onSelected: receiptId => pageState.setReceiptId(receiptId)
            }
        }

        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.outlineVariant
        }

        Loader {
            id: details

            objectName: "receiptDetails"
            Layout.preferredWidth: 330
            Layout.maximumWidth: 330
            Layout.fillHeight: true
            // A new panel for every selection: it loads its receipt afresh.
            active: pageState.receiptId !== undefined
            sourceComponent: Component {
                ReceiptInfo {
                    receiptId: pageState.receiptId
                    onRefreshView: pageState.refreshView()
                }
            }
        }
    }
}
