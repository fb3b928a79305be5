import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryOrderLinesTest
import PelloryTestSupport
import "lines.js" as Lines

// The order lines at 400x800 (a phone) and 1280x800, light and dark, saved under the build
// folder's screenshots/ for review: the tiles of every state, select mode, a swipe under way,
// each bulk edit dialog and the tag sheet.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var window: root.Window.window
    property bool selectMode: false

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    ListView {
        id: list

        objectName: "gallery"
        anchors.fill: parent
        anchors.margins: 8
        spacing: 2
        model: OrderViewModel.orderProducts
        delegate: ListProduct {
            required property var modelData
            width: ListView.view.width
            item: modelData
            product: OrderLineDisplay.product(modelData.productId, ProductCategoryViewModel.hasProductList)
            density: OrderLineDisplay.density(modelData)
            isSelectMode: root.selectMode
            isSelected: OrderViewModel.selectedCartItems.indexOf(modelData.cartId) >= 0
            onAction: OrderViewModel.setSelectedCartItems(modelData.cartId)
        }
    }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "OrderLineScreenshots"
        when: windowShown

        function cleanup() {
            while (DialogHost.openCount > 0) {
                const open = DialogHost.openCount
                DialogHost.closeTop()
                tryVerify(() => DialogHost.openCount < open)
            }
            tryCompare(PaymentScreen, "isOpen", false)
            root.selectMode = false
        }

        function setUp(wide, dark, language) {
            OrderLinesTestControl.reset()
            if (language !== "en")
                OrderLinesTestControl.loadLanguage(language)
            root.width = wide ? 1280 : 400
            root.height = 800
            root.window.width = root.width
            root.window.height = root.height
            AppStoreControl.set("isMobile", !wide)
            AppStoreControl.set("isDark", dark)
            OrderLinesTestControl.setProducts(Lines.products())
            OrderLinesTestControl.chooseTable("t-5", Lines.gallery(), 4)
            OrderLinesTestControl.setTableTags(["Terrace", "Birthday", "Window"])
            waitForRendering(list)
        }

        property string language: "en"

        function shoot(name, wide, dark) {
            wait(350)  // a popup's entry animation
            verify(OrderLinesTestControl.saveWindow(list, "order_lines_" + name + "_" + (wide ? "1280x800" : "400x800")
                                                    + (dark ? "_dark" : "_light") + (language === "en" ? "" : "_" + language) + ".png"))
        }

        function shown(name) {
            let item = null
            tryVerify(() => (item = findChild(root.Overlay.overlay, name)) !== null && item.visible && item.width > 0, 5000, name)
            return item
        }

        function test_screens_data() {
            const rows = []
            for (const wide of [false, true])
                for (const dark of [false, true])
                    rows.push({ tag: (wide ? "1280" : "400") + (dark ? " dark" : " light"), wide: wide, dark: dark, language: "en" })
            // The longest texts, on the narrowest screen.
            rows.push({ tag: "400 light el", wide: false, dark: false, language: "el" })
            return rows
        }

        function test_screens(data) {
            language = data.language
            setUp(data.wide, data.dark, data.language)
            shoot("tiles", data.wide, data.dark)

            // A repeat swipe held half-way.
            const row = list.itemAtIndex(0)
            const delegate = findChild(row, "swipeRow")
            mousePress(delegate, 20, 20)
            for (let x = 40; x <= delegate.width * 0.35; x += 20)
                mouseMove(delegate, x, 20)
            shoot("swipe_repeat", data.wide, data.dark)
            mouseRelease(delegate, delegate.width * 0.35, 20)
            tryCompare(delegate.swipe, "position", 0)

            root.selectMode = true
            OrderViewModel.setSelectedCartItems("c-new")
            OrderViewModel.setSelectedCartItems("c-sent")
            OrderViewModel.setSelectedCartItems("c-paid")
            shoot("select_mode", data.wide, data.dark)

            OrderLineDialogs.plateOrder()
            shown("plateOrderCombo")
            shoot("dialog_plate_order", data.wide, data.dark)
            cleanup()

            OrderLineDialogs.orderType()
            shown("orderTypeCombo")
            shoot("dialog_order_type", data.wide, data.dark)
            cleanup()

            OrderLineDialogs.orderTag()
            const input = shown("tagInput")
            mouseClick(input)
            for (const key of ["v", "i", "p", ",", "v", "i", "p", ","])
                keyClick(key)
            shoot("dialog_order_tag", data.wide, data.dark)
            cleanup()

            OrderLineDialogs.tagSheet("VIP")
            shown("tagPartialPayment")
            shoot("tag_sheet", data.wide, data.dark)
            cleanup()
        }
    }
}
