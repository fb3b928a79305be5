import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Pellory
import PelloryTest

// The view settings panel: working values taken from the preferences in force, every change
// event saving the whole record, the sliders on their own grids, and the phone's four switches.
Item {
    id: root
    width: 1280
    height: 800

    Rectangle { anchors.fill: parent; color: Theme.surface }

    DialogLayer { anchors.fill: parent }

    SignalSpy { id: savedSpy; target: AppViewModel; signalName: "preferencesChanged" }

    // Every left-column width saved, in order.
    property var savedWidths: []
    Connections {
        target: AppViewModel
        function onPreferencesChanged() { root.savedWidths.push(AppViewModel.preferences.leftColumnWidth) }
    }

    Component {
        id: phoneWindow

        Window {
            width: 400
            height: 800
            visible: true

            property alias panel: phonePanel
            ViewSettings { id: phonePanel; anchors.fill: parent }
        }
    }

    TestCase {
        name: "ViewSettings"
        when: windowShown

        // Every field but the sizes that a stored record may lack.
        readonly property string partialRecord: '{"leftColumnWidth":300,"rightColumnWidth":340,"categorySize":150,'
                                                + '"categoryFontSize":13,"itemSize":150,"itemIconSize":35,"itemFontSize":13,'
                                                + '"topNavFontSize":16}'

        function init() {
            SettingsTestControl.freshTerminal()
            SettingsTestControl.setPreferences(partialRecord)
            savedSpy.clear()
            root.savedWidths = []
        }

        function cleanup() {
            const panel = find(root.Overlay.overlay, "viewSettings")
            if (panel)
                mouseClick(find(panel, "closeButton"))
            tryVerify(() => find(root.Overlay.overlay, "viewSettings") === null, 2000)
        }

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function openPanel() {
            DialogHost.bottomSheetAsync("ViewSettings", {}, true, true)
            let panel = null
            tryVerify(() => (panel = find(root.Overlay.overlay, "viewSettings")) !== null)
            waitForRendering(panel)
            wait(300)
            return panel
        }

        // The x inside `slider` at which a press or drag gives `value`.
        function xOf(slider, value) {
            const travel = slider.availableWidth - slider.handle.width
            return slider.leftPadding + slider.handle.width / 2 + (value - slider.from) / (slider.to - slider.from) * travel
        }

        function test_missingKeysTakeThePanelsValues() {
            const panel = openPanel()
            compare(savedSpy.count, 0)

            mouseClick(find(panel, "categoryIsBoldSwitch"))
            compare(savedSpy.count, 1)
            wait(200)
            grabImage(root).save("screenshots/settings_view_settings.png")
            const stored = SettingsTestControl.storedJson("userPreferences")
            compare(stored, {
                leftColumnWidth: 300, rightColumnWidth: 340, categorySize: 150, categoryFontSize: 13, itemSize: 150,
                itemIconSize: 35, itemFontSize: 13, topNavFontSize: 16, extrasFontSize: 11, orderItemScale: 1,
                categoryIsBold: true, productIsBold: false, categoryIsUppercase: false, productIsUppercase: false
            })
            // Stored as reals, in the record's key order.
            verify(SettingsTestControl.stored("userPreferences").startsWith('{"leftColumnWidth":300.0,"rightColumnWidth":340.0'))
            compare(AppViewModel.preferences.categoryIsBold, true)
        }

        function test_closeRightAfterOpeningSavesNothing() {
            const panel = openPanel()
            mouseClick(find(panel, "closeButton"))
            tryVerify(() => find(root.Overlay.overlay, "viewSettings") === null, 2000)
            compare(savedSpy.count, 0)
            compare(SettingsTestControl.storedKeys(), [])
        }

        function test_leftColumnDragStaysOnItsGrid() {
            const slider = find(openPanel(), "leftColWidthSlider")
            const y = slider.height / 2
            mousePress(slider, xOf(slider, 300), y)
            for (let value = 300; value <= 329; value += 0.5)
                mouseMove(slider, xOf(slider, value), y)
            verify(slider.valueLabel.visible)
            compare(slider.valueLabel.text, "329")
            mouseRelease(slider, xOf(slider, 329), y)

            // Each save is a point of the slider's grid, 200 + 3k, climbing to 329.
            verify(root.savedWidths.length >= 5, JSON.stringify(root.savedWidths))
            for (let i = 0; i < root.savedWidths.length; ++i) {
                const width = root.savedWidths[i]
                compare((width - 200) % 3, 0, "off the grid: " + width)
                if (i > 0)
                    verify(width >= root.savedWidths[i - 1], JSON.stringify(root.savedWidths))
            }
            compare(root.savedWidths[root.savedWidths.length - 1], 329)
            compare(SettingsTestControl.storedJson("userPreferences").leftColumnWidth, 329)
        }

        function test_orderItemScaleStepsByFiveHundredths() {
            const slider = find(openPanel(), "orderItemScaleSlider")
            slider.forceActiveFocus()
            const saved = []
            for (let i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Right)
                saved.push(AppViewModel.preferences.orderItemScale)
            }
            compare(saved, [1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3])
            for (let i = 0; i < 12; ++i)
                keyClick(Qt.Key_Left)
            compare(AppViewModel.preferences.orderItemScale, 0.8)
            compare(SettingsTestControl.storedJson("userPreferences").orderItemScale, 0.8)
        }

        function test_phoneOffersTheSwitchesAndKeepsTheSizes() {
            const window = createTemporaryObject(phoneWindow, root)
            const panel = window.panel
            tryVerify(() => panel.mobile)
            waitForRendering(panel)
            verify(!find(panel, "wideControls").visible)
            verify(find(panel, "mobileControls").visible)

            mouseClick(find(find(panel, "mobileControls"), "productIsUppercaseSwitch"))
            wait(200)
            grabImage(window.contentItem).save("screenshots/settings_view_settings_phone.png")
            const stored = SettingsTestControl.storedJson("userPreferences")
            compare(stored.productIsUppercase, true)
            compare([stored.leftColumnWidth, stored.rightColumnWidth, stored.categorySize, stored.categoryFontSize,
                     stored.itemSize, stored.itemIconSize, stored.itemFontSize, stored.topNavFontSize],
                    [300, 340, 150, 13, 150, 35, 13, 16])
        }
    }
}
