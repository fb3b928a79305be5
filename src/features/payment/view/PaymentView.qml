import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The payment screen: a header naming the order and what is due, the PAYMENT tab (the panel) and,
// while something is left to pay, the HISTORY tab. PaymentScreen.open() shows it as the page of
// the route "/payment", in a dialog or in a bottom sheet; closing it pops whichever it is.
Item {
    id: view

    objectName: "paymentView"

    // PaymentScreen.Opener, and "route", "dialog" or "sheet" (set by the opener).
    property int opener: PaymentScreen.TableOrder
    property string frame: "route"

    // A dialog or sheet closes on this; a route's page is popped by the router.
    signal closeRequested()

    // No tap outside, drag or close control ends the screen while a card payment is pending.
    readonly property bool barrierDismissible: screen.dismissible
    readonly property bool dragDismissible: screen.dismissible
    readonly property color barrierColor: opener === PaymentScreen.TableOrder
        ? Qt.rgba(0, 0, 0, 0.7)
        : Qt.rgba(Theme.surfaceContainerHighest.r, Theme.surfaceContainerHighest.g, Theme.surfaceContainerHighest.b, 0.9)

    readonly property real windowWidth: Window.width > 0 ? Window.width : 1280
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800
    readonly property size dialogSize: PaymentScreen.dialogSize(opener, windowWidth, windowHeight)
    readonly property alias viewState: screen
    readonly property alias tabs: tabBar

    implicitWidth: frame === "dialog" ? dialogSize.width : windowWidth
    implicitHeight: frame === "dialog" ? dialogSize.height : frame === "sheet" ? windowHeight * 0.92 : windowHeight

    PaymentViewState {
        id: screen

        opener: view.opener
        frame: view.frame
    }

    Connections {
        target: PaymentScreen

        function onCloseRequested() {
            if (view.frame !== "route")
                view.closeRequested()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        radius: view.frame === "dialog" ? 4 : 0
    }

    LoaderWidget {
        objectName: "paymentLoading"
        anchors.centerIn: parent
        visible: screen.isLoading
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        visible: !screen.isLoading
        spacing: 0

        Rectangle {
            objectName: "paymentHeader"
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            implicitHeight: Math.max(headerText.implicitHeight, closeControl.implicitHeight) + 20
            color: Theme.surfaceContainerHighest

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10

                Flow {
                    id: headerText

                    Layout.fillWidth: true

                    Label {
                        objectName: "headerLead"
                        text: screen.headerLead
                        font.weight: 700
                        font.pixelSize: 16
                        lineHeight: 2.0
                        color: Theme.onSurface
                    }
                    Label {
                        objectName: "headerRest"
                        width: Math.min(implicitWidth, headerText.width)
                        text: AppViewModel.isMobile ? screen.headerNarrow : screen.headerWide
                        wrapMode: Text.Wrap
                        font.pixelSize: 16
                        lineHeight: 2.0
                        color: Theme.onSurface
                    }
                }

                ToolButton {
                    id: closeControl

                    objectName: "paymentClose"
                    visible: screen.showClose
                    contentItem: MaterialIcon { name: "close"; color: Theme.onSurface }
                    onClicked: PaymentScreen.closeButtonAsync()
                }
            }
        }

        // The tabs. Their buttons stay put: a bar rebuilt when HISTORY goes would drop the
        // panel for a moment, and a panel made anew starts over the payment it has just shown.
        RowLayout {
            id: tabBar

            property int currentIndex: 0
            readonly property int count: screen.showHistory ? 2 : 1

            objectName: "paymentTabs"
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: 50
            Layout.maximumHeight: 50
            spacing: 0
            onCountChanged: if (currentIndex >= count) currentIndex = 0

            Repeater {
                model: [{ key: "payment", icon: "payment" }, { key: "history", icon: "history" }]

                TabButton {
                    id: tab

                    required property var modelData
                    required property int index

                    objectName: modelData.key + "Tab"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    visible: index < tabBar.count
                    checked: tabBar.currentIndex === index
                    onClicked: tabBar.currentIndex = index

                    contentItem: RowLayout {
                        spacing: 0
                        Item { Layout.fillWidth: true }
                        MaterialIcon {
                            name: tab.modelData.icon
                            size: 20
                            color: tab.checked ? Theme.primary : Theme.onSurface
                        }
                        Label {
                            text: " " + (tab.modelData.key === "payment" ? Lang.payment_payment : Lang.payment_title_history)
                            font.weight: Font.Medium
                            color: tab.checked ? Theme.primary : Theme.onSurface
                        }
                        Item { Layout.fillWidth: true }
                    }
                    background: Rectangle {
                        color: "transparent"
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            color: tab.checked ? Theme.primary : "transparent"
                        }
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 10
            currentIndex: tabBar.currentIndex

            // A fresh panel each time the PAYMENT tab shows. The busy view only hides it: the
            // store raises and lowers its flag within one answer, and a panel made anew then
            // would start over the payment it has just shown.
            Loader {
                objectName: "panelLoader"
                active: tabBar.currentIndex === 0

                sourceComponent: PaymentMobileView {
                    totalPrice: screen.dueAmount
                    isPartialPayment: screen.isPartialPayment
                }
            }

            PaymentHistory {
                objectName: "paymentHistory"
                historyItems: screen.historyItems
                order: screen.order
            }
        }
    }
}
