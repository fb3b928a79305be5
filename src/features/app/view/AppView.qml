import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Pellory

// The main screen (route "/app"): one of 21 pages, chosen by AppViewModel.selectedIndex, in the
// chrome of the screen class. Mobile (below 850): app bar on top, the bottom bar of the mode
// below. Wide: top navigation, breadcrumbs, the page, footer. Both show the offline banner and the
// notices that any store sets, and carry the menu drawer (start edge) and the settings drawer
// (end edge).
//
// The pages are made once and shared by both layouts; only the chrome around them changes.
Item {
    id: frame

    objectName: "appView"

    readonly property bool mobile: StringHelper.isMobile(width)
    readonly property bool offline: Connectivity.offline
    // The root stack keeps the frames of earlier log-ins; only the one on top takes notices. A
    // route's page over it (the payment screen on a phone) is no frame: the notices still come
    // here, and show over that page.
    readonly property bool isTopFrame: {
        const view = StackView.view
        if (!view)
            return true
        if (view.currentItem === frame)
            return true
        for (let i = view.depth - 1; i >= 0; --i) {
            const item = view.get(i, StackView.DontLoad)
            if (item === frame)
                return true
            if (item && item.objectName === frame.objectName)
                return false
        }
        return false
    }

    // The item the dine-in bottom bar marks while no table is chosen; -1 once it navigated.
    property int notIndex: 0

    readonly property string mode: AppViewModel.mode
    readonly property bool tableChosen: TableCategoryViewModel.selectedTable !== undefined
    readonly property bool takeawayCartFilled: mode === AppMode.takeaway && OrderViewModel.currentTakeawayOrders.length > 0
    // The mobile app bar grows for its summary strip of the table or the takeaway order.
    readonly property real appBarHeight: (mode === AppMode.dineIn && tableChosen)
                                         || (takeawayCartFilled && !OrderViewModel.isLoading) ? 90 : 70

    readonly property alias pages: pageStack
    readonly property alias snackBars: snackBars

    // The drawers, set by their own elements (a Drawer each); the app bar and the top navigation
    // open them through these functions. Typed by the template: a styled Drawer is no styled Popup.
    property T.Popup menuDrawer: null
    property T.Popup settingsDrawer: null

    function openMenuDrawer() {
        if (menuDrawer)
            menuDrawer.open()
    }

    function openSettingsDrawer() {
        if (settingsDrawer)
            settingsDrawer.open()
    }

    // The settings buttons (app bar, top navigation) close an open settings drawer, else open it.
    function toggleSettingsDrawer() {
        if (settingsDrawer && settingsDrawer.opened)
            settingsDrawer.close()
        else
            openSettingsDrawer()
    }

    function closeDrawers() {
        if (menuDrawer)
            menuDrawer.close()
        if (settingsDrawer)
            settingsDrawer.close()
    }

    function takeawayBarTapped(id) {
        AppViewModel.navigateAsync(id)
    }

    // Hands the pending notice to the snack-bar queue and clears it from the store at once, so
    // each notice shows once.
    function takeNotice() {
        if (!isTopFrame)
            return
        const notice = AppViewModel.snackMessage
        if (notice === undefined || notice === null)
            return
        snackBars.enqueue(notice.message, notice.type, notice.duration)
        AppViewModel.setSnackMessage(null)
    }

    focus: true
    // The system's back action does nothing on the main screen.
    Keys.onBackPressed: event => event.accepted = true

    onIsTopFrameChanged: {
        takeNotice()
        if (isTopFrame)
            AppViewModel.setIsOffline(offline)
    }
    onOfflineChanged: if (isTopFrame) AppViewModel.setIsOffline(offline)

    Component.onCompleted: {
        AppViewModel.setIsOffline(offline)
        takeNotice()
        // The login loads the branch data itself; a frame opened without it loads it here.
        if (!AppViewModel.initializeStarted && AppViewModel.initialData === undefined)
            AppViewModel.initializeAsync()
    }

    Connections {
        target: AppViewModel

        function onSnackMessageChanged() {
            frame.takeNotice()
        }
    }

    Rectangle {
        anchors.fill: parent
        // Grey 100 of the material palette in the light theme.
        color: AppViewModel.isDark ? Theme.surfaceContainerHighest : "#F5F5F5"
    }

    ColumnLayout {
        id: body

        anchors.fill: parent
        // Room for an on-screen keyboard.
        anchors.bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
        spacing: 0

        // Mobile: AppBarWidget with page "main".
        FrameSlot {
            id: appBarSlot

            slotName: "AppBarWidget"
            visible: frame.mobile
            reservedHeight: frame.appBarHeight
            Layout.preferredHeight: frame.appBarHeight
            placeholderColor: Theme.surface
            sourceComponent: Component { AppBarWidget { page: "main"; scaffoldKey: frame } }
        }

        OfflineBanner {
            objectName: "offlineBanner"
            Layout.fillWidth: true
            visible: frame.offline
            mobile: frame.mobile
        }

        // Wide: Topnav on the lowest surface-container colour.
        FrameSlot {
            id: topNavSlot

            slotName: "Topnav"
            visible: !frame.mobile
            reservedHeight: 50
            placeholderColor: Theme.surfaceContainerLowest
            sourceComponent: Component { Topnav { scaffold: frame } }
        }

        // Wide: Breadcrumbs.
        FrameSlot {
            id: breadcrumbsSlot

            slotName: "Breadcrumbs"
            visible: !frame.mobile
            reservedHeight: 50
            sourceComponent: Component { Breadcrumbs {} }
        }

        // Mobile: TakeawayMobileHeader above the page while the takeaway cart holds an order.
        FrameSlot {
            id: takeawayHeaderSlot

            slotName: "TakeawayMobileHeader"
            visible: frame.mobile && frame.takeawayCartFilled
            reservedHeight: 46
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            sourceComponent: Component { TakeawayMobileHeader {} }
        }

        // The 21 pages, by index. A page not built yet is a stand-in; its real page replaces
        // the stand-in's line.
        StackLayout {
            id: pageStack

            objectName: "pages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: AppViewModel.selectedIndex

            TableCategoriesView {}                             // 0 table plan
            // The catalogue pages are made when shown: each opening starts them afresh.
            Loader {                                           // 1 catalogue
                active: StackLayout.isCurrentItem
                sourceComponent: Component { ProductCategoriesView {} }
            }
            Loader {                                           // 2 dine-in order
                active: StackLayout.isCurrentItem
                sourceComponent: Component { OrderView {} }
            }
            OrderSettingsView { type: "main" }                 // 3 order actions
            Loader {                                           // 4 takeaway catalogue
                active: StackLayout.isCurrentItem
                sourceComponent: Component { Takeaway {} }
            }
            Delivery {}                                        // 5
            // Made when shown: each visit starts at today's receipts without filters.
            Loader {                                           // 6 receipts
                active: StackLayout.isCurrentItem
                sourceComponent: Component { Receipts {} }
            }
            OrderList {}                                       // 7
            Reports {}                                         // 8
            NotAvailable {}                                    // 9
            NotAvailable {}                                    // 10
            NotAvailable {}                                    // 11
            NotAvailable {}                                    // 12
            NotAvailable {}                                    // 13
            NotAvailable {}                                    // 14
            NotAvailable {}                                    // 15
            NotAvailable {}                                    // 16
            Dashboard {}                                       // 17
            Loader {                                           // 18 takeaway cart
                active: StackLayout.isCurrentItem
                sourceComponent: Component { TakeawayOrder {} }
            }
            OnholdList {}                                      // 19 orders on hold
            TakeawayOrderInfo {}                               // 20 takeaway order info
        }

        FrameSlot {
            id: footerSlot

            slotName: "Footer"
            visible: !frame.mobile
            reservedHeight: 36
            sourceComponent: Component { Footer { isOffline: frame.offline } }
        }

        // Mobile: the takeaway bar in mode "Takeaway", the dine-in bar in mode "dineIn" (given
        // notIndex while no table is chosen, -1 once one is, and the selected index); nothing
        // in any other mode.
        FrameSlot {
            id: takeawayBarSlot

            slotName: "bottomNavigationBarTakeaway"
            visible: frame.mobile && frame.mode === AppMode.takeaway
            reservedHeight: 65
            placeholderColor: Theme.surface
            sourceComponent: Component {
                BottomNavigationBarTakeaway {
                    index: AppViewModel.selectedIndex
                    onTapped: id => frame.takeawayBarTapped(id)
                }
            }
        }

        FrameSlot {
            id: dineInBarSlot

            slotName: "bottomNavigationBar"
            // The bar itself shows only on pages 0 to 3.
            visible: frame.mobile && frame.mode === AppMode.dineIn && (!item || item.shown)
            reservedHeight: 65
            placeholderColor: Theme.surface
            sourceComponent: Component {
                BottomNavigationBar {
                    count: frame.tableChosen ? -1 : frame.notIndex
                    index: AppViewModel.selectedIndex
                    // The store decides: without a table it only moves the mark.
                    onTapped: id => AppViewModel.openDineInBarItemAsync(id, mark => frame.notIndex = mark)
                }
            }
        }
    }

    // The menu drawer at the start edge; its taps close it before they act.
    Drawer {
        id: menuDrawerPopup

        objectName: "menuDrawer"
        edge: Qt.LeftEdge
        width: Math.min(304, frame.width * 0.85)
        height: frame.height
        padding: 0
        Component.onCompleted: frame.menuDrawer = menuDrawerPopup

        DrawerWidget {
            anchors.fill: parent
            onCloseRequested: menuDrawerPopup.close()
        }
    }

    // Floating over the page, above the footer or the bottom bar and the page's main action.
    SnackBarQueue {
        id: snackBars

        objectName: "snackBars"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: body.anchors.bottomMargin
                              + (footerSlot.visible ? footerSlot.height : 0)
                              + (takeawayBarSlot.visible ? takeawayBarSlot.height : 0)
                              + (dineInBarSlot.visible ? dineInBarSlot.height : 0)
        fullWidth: frame.mobile
        shown: frame.isTopFrame
    }

    // The PIN again, over everything, once the back end has ended the login.
    SessionEndedPanel {
        objectName: "sessionEnded"
        active: frame.isTopFrame && AppViewModel.sessionEnded
    }

    EndDrawerHost {
        id: settingsDrawerHost

        objectName: "settingsDrawer"
        Component.onCompleted: frame.settingsDrawer = settingsDrawerHost
    }
}
