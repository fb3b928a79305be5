import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The top bar of the phone layout. The main frame shows it with page "main"; the product screen
// with "productView", or "productEdit" while a line of the order is edited. It shows a leading
// button (back or menu) chosen by mode and page, the title of the page, the settings button on
// the main frame, and under the title the summary strip of the chosen table or takeaway cart.
//
// It fills the height it is given: the frame gives 70, or 90 while a strip is expected.
Rectangle {
    id: bar

    // The frame whose drawers the bar opens (AppView: openMenuDrawer(), toggleSettingsDrawer());
    // none on the product screen, which has neither button.
    property var scaffoldKey: null
    // "main", "productView" or "productEdit".
    property string page: "main"

    readonly property bool productPage: page === "productView" || page === "productEdit"
    readonly property string mode: AppViewModel.mode
    readonly property int selectedIndex: AppViewModel.selectedIndex
    readonly property bool tableCategoryOpen: TableCategoryViewModel.selectedTableCategory !== undefined

    readonly property string title: productPage ? productTitle() : page === "main" ? getAppTitle(selectedIndex) : ""

    // Which leading button shows: the first rule that matches decides.
    //   "takeawayBack"  takeaway flow past the catalogue
    //   "dineInBack"    dine-in flow past the table plan
    //   "menu"          neither flow, or the table plan's category list (product pages: "pop")
    //   "categoryBack"  the table plan showing a category's tables
    readonly property string leadingRule: {
        if (mode === AppMode.takeaway && selectedIndex > MainPage.Catalogue)
            return "takeawayBack"
        if (mode === AppMode.dineIn && selectedIndex > MainPage.TablePlan)
            return "dineInBack"
        if (mode !== AppMode.dineIn || !tableCategoryOpen)
            return productPage ? "pop" : "menu"
        return "categoryBack"
    }
    readonly property bool leadingIsMenu: leadingRule === "menu"
    // The dine-in back button's tooltip carries a trailing space, as it always has.
    readonly property string leadingTooltip: leadingIsMenu ? "Menu" : leadingRule === "dineInBack" ? "Back " : "Back"

    readonly property string strip: {
        if (productPage)
            return ""
        if (mode === AppMode.dineIn && TableCategoryViewModel.selectedTable !== undefined
                && TableCategoryViewModel.selectedTableData !== undefined)
            return "table"
        if (mode === AppMode.takeaway && !OrderViewModel.isLoading && OrderViewModel.currentTakeawayOrders.length > 0)
            return "takeaway"
        return ""
    }

    // The title of page `index` of the main frame.
    function getAppTitle(index) {
        switch (index) {
        case MainPage.TablePlan: return Lang.tables
        case MainPage.Catalogue: return StringHelper.sanitizeUppercase(Lang.appbar_catalogue)
        case MainPage.DineInOrder: return StringHelper.sanitizeUppercase(Lang.appbar_order)
        case MainPage.OrderSettings: return StringHelper.sanitizeUppercase(Lang.appbar_order_actions)
        case MainPage.TableCatalogue: return StringHelper.sanitizeUppercase(Lang.appbar_takeaway)
        case MainPage.TakeawayCart: return StringHelper.sanitizeUppercase(Lang.appbar_takeaway_order)
        case MainPage.OnHoldList: return StringHelper.sanitizeUppercase(Lang.navbar_order_onhold)
        case MainPage.TakeawayOrderInfo: return Lang.order_info
        default: return ""
        }
    }

    function productTitle() {
        const product = ProductViewModel.product
        const texts = product !== undefined ? product.text : undefined
        if (!texts || texts.length === 0 || texts[0].text === undefined)
            return ""
        return texts[0].text
    }

    // The bar reports which button was tapped on which page; the store decides where back leads.
    function leadingTapped() {
        switch (leadingRule) {
        case "takeawayBack":
            AppViewModel.takeawayBackAsync(page)
            break
        case "dineInBack":
            AppViewModel.dineInBackAsync(page)
            break
        case "pop":
            AppRouter.pop()
            break
        case "menu":
            if (scaffoldKey)
                scaffoldKey.openMenuDrawer()
            break
        case "categoryBack":
            TableCategoryViewModel.resetTableView(false)
            break
        }
    }

    function settingsTapped() {
        if (scaffoldKey)
            scaffoldKey.toggleSettingsDrawer()
    }

    implicitHeight: strip === "" ? 70 : 90
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ToolButton {
                id: leadingButton

                objectName: "leadingButton"
                Layout.preferredWidth: 35
                Layout.leftMargin: 4
                padding: 0
                ToolTip.text: bar.leadingTooltip
                ToolTip.visible: hovered
                ToolTip.delay: 600
                Accessible.name: bar.leadingTooltip
                contentItem: MaterialIcon {
                    objectName: "leadingIcon"
                    name: bar.leadingIsMenu ? "menu" : "chevron_left"
                    size: 30
                    color: Theme.primary
                }
                onClicked: bar.leadingTapped()
            }

            Label {
                objectName: "appBarTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: bar.title
                // Title-medium.
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Theme.onSurface
                elide: Text.ElideRight
            }

            ToolButton {
                objectName: "settingsButton"
                visible: !bar.productPage
                Layout.rightMargin: 4
                Accessible.name: "Settings"
                contentItem: MaterialIcon {
                    name: "settings"
                    color: Theme.primary
                }
                onClicked: bar.settingsTapped()
            }
        }

        TableSummaryStrip {
            objectName: "tableStrip"
            visible: bar.strip === "table"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 10
        }

        TakeawaySummaryStrip {
            objectName: "takeawayStrip"
            visible: bar.strip === "takeaway"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 10
        }
    }
}
