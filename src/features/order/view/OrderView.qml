import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The dine-in order page (page 2 of the main screen): three header tiles (persons, comments,
// customer) with the order-settings button, then two tabs, the lines and the order information.
// Made each time the page is shown: it loads the table's order and ends a permission request
// left from before. While the store loads with lines shown, only the busy indicator shows; the
// lines tab then comes back made anew (out of select mode), on the tab that was shown.
Item {
    id: view

    objectName: "orderView"

    DineInOrderFacts { id: facts }
    OrderScreenOpeners { id: openers }
    CopyEditorOpener {}

    // The tab shown; kept while the busy indicator stands in for the page, so that a change made
    // from the information tab comes back to it.
    property int currentTab: 0

    readonly property bool busy: facts.hasShownLines && (facts.loadingOrder || facts.isLoading)
    readonly property bool waitingWithoutLines: OrderViewModel.needAccess && !facts.hasShownLines

    // The page's content is made once the loads it starts show (a moment later), so that it is
    // not made only to give way to the busy indicator at once.
    property bool started: false

    Component.onCompleted: {
        OrderViewModel.getOrderAsync()
        OrderViewModel.resetNeedAccess()
        Qt.callLater(() => view.started = true)
    }

    // A header tile: an icon and an optional text on the tertiary colour when set, else grey.
    component HeaderTile: InkWellWidget {
        id: tile

        property bool set: false
        property string glyph
        property string caption: ""

        color: set ? Theme.tertiary : "#9E9E9E"
        implicitWidth: Math.max(64, captionMetrics.width + 52)
        implicitHeight: 46
        widget: Component {
            Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: tile.glyph
                        size: 22
                        color: Theme.onPrimary
                    }

                    Text {
                        objectName: "tileCaption"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.caption !== ""
                        text: tile.caption
                        color: Theme.onPrimary
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        TextMetrics {
            id: captionMetrics

            font.pixelSize: 14
            font.weight: Font.DemiBold
            text: tile.caption
        }
    }

    LoaderWidget {
        objectName: "orderBusy"
        anchors.centerIn: parent
        visible: view.busy || (view.waitingWithoutLines && (facts.loadingOrder || facts.isLoading))
    }

    Loader {
        anchors.fill: parent
        active: view.started && !view.busy && !view.waitingWithoutLines
        sourceComponent: pageContent
    }

    Component {
        id: pageContent

        ColumnLayout {
            spacing: 0

            RowLayout {
                objectName: "orderHeaderTiles"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                Layout.leftMargin: 8
                Layout.rightMargin: 2
                spacing: 10

                HeaderTile {
                    objectName: "personsTile"
                    set: facts.persons !== 0
                    glyph: "group"
                    caption: facts.persons > 0 ? facts.persons + " " : ""
                    onTapped: if (facts.hasOrder) OrderSettingsDialogs.persons(facts.persons)
                }

                HeaderTile {
                    objectName: "commentsTile"
                    set: facts.hasComments
                    glyph: "article"
                    onTapped: if (facts.hasOrder) OrderSettingsDialogs.comments(facts.comments)
                }

                HeaderTile {
                    objectName: "customerTile"
                    set: facts.hasCustomer
                    glyph: facts.customerIsCompany ? "business" : "person"
                    caption: facts.customerInitials
                    // A phone has no customer column: a linked customer is shown, to be edited.
                    onTapped: {
                        if (!facts.hasOrder)
                            return
                        if (StringHelper.isMobile(Window.width) && facts.hasCustomer && facts.customerId !== "")
                            openers.showCustomer(facts.customerId)
                        else
                            openers.linkCustomer()
                    }
                }

                Item { Layout.fillWidth: true }

                ToolButton {
                    objectName: "moreButton"
                    contentItem: MaterialIcon { name: "more_vert"; size: 24; color: Theme.onSurface }
                    onClicked: openers.orderSettings()
                }
            }

            TabBar {
                id: tabs

                objectName: "orderPageTabs"
                Layout.fillWidth: true
                currentIndex: view.currentTab
                onCurrentIndexChanged: view.currentTab = currentIndex
                Material.accent: Theme.primary
                background: Rectangle { color: Theme.surface }

                Repeater {
                    model: [{ glyph: "dining", text: " " + Lang.products }, { glyph: "info", text: " " + Lang.order_cap }]

                    TabButton {
                        id: tab

                        required property var modelData

                        objectName: "orderPageTab"
                        text: modelData.text
                        contentItem: Item {
                            implicitWidth: tabRow.implicitWidth
                            implicitHeight: tabRow.implicitHeight

                            Row {
                                id: tabRow

                                anchors.centerIn: parent
                                spacing: 4

                                MaterialIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: tab.modelData.glyph
                                    size: 20
                                    color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
                                }

                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tab.text
                                    font.pixelSize: 14
                                    font.weight: Font.Medium
                                    color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
                                }
                            }
                        }
                    }
                }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabs.currentIndex

                OrderMobileView { pullToRefresh: true }
                DineInOrderInfo {}
            }
        }
    }
}
