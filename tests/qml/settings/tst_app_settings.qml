import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest

// The app settings panel in its sheet: the choices it opens with, and each tap saving all three
// choices at once.
Item {
    id: root
    width: 1280
    height: 800

    Rectangle { anchors.fill: parent; color: Theme.surface }

    DialogLayer { anchors.fill: parent }

    TestCase {
        name: "AppSettingsPanel"
        when: windowShown

        function init() {
            SettingsTestControl.freshTerminal()
        }

        function cleanup() {
            const panel = find(root.Overlay.overlay, "deviceSettings")
            if (panel)
                mouseClick(find(panel, "closeButton"))
            tryVerify(() => find(root.Overlay.overlay, "deviceSettings") === null, 2000)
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
            DialogHost.bottomSheetAsync("DeviceSettings", {}, true, false)
            let panel = null
            tryVerify(() => (panel = find(root.Overlay.overlay, "deviceSettings")) !== null)
            waitForRendering(panel)
            return panel
        }

        // The options drawn in the tertiary colour, which marks the choice in effect in every
        // section.
        function marked(panel) {
            return ["partialPaymentOn", "partialPaymentOff", "autoAddOff", "autoAddOn", "stayOnOrder", "backToTables"]
                .filter(name => Qt.colorEqual(find(panel, name).contentItem.color, Theme.tertiary))
        }

        function test_opensWith_data() {
            return [
                // Nothing stored: the start path's defaults, all four flags true.
                { tag: "nothing stored", stored: null,
                  marked: ["partialPaymentOn", "autoAddOn", "backToTables"] },
                { tag: "record without partial payment and redirect", stored: '{"autoAdd":false}',
                  marked: ["partialPaymentOn", "autoAddOff", "stayOnOrder"] },
                { tag: "partial payment off", stored: '{"autoAdd":true,"enablePartialPayment":false,"placeOrderRedirectToCategories":false}',
                  marked: ["partialPaymentOff", "autoAddOn", "stayOnOrder"] }
            ]
        }

        function test_opensWith(data) {
            if (data.stored !== null)
                SettingsTestControl.store("appSettings", data.stored)
            SettingsTestControl.readStoredSettings()
            const panel = openPanel()
            compare(marked(panel), data.marked)
            if (data.stored === null) {
                wait(300)
                grabImage(root).save("screenshots/settings_app_settings.png")
            }
        }

        function test_eachTapSavesAllThree() {
            SettingsTestControl.readStoredSettings()
            const panel = openPanel()

            // Automatic adding off keeps the other two choices, in memory and stored.
            mouseClick(find(panel, "autoAddOff"))
            compare(marked(panel), ["partialPaymentOn", "autoAddOff", "backToTables"])
            compare(AppViewModel.appSettings.autoAdd, false)
            compare(AppViewModel.appSettings.placeOrderRedirectToCategories, true)
            compare(AppViewModel.appSettings.enablePartialPayment, true)
            compare(AppViewModel.appSettings.paymentRedirect, undefined)
            let stored = SettingsTestControl.storedJson("appSettings")
            compare(stored.autoAdd, false)
            compare(stored.placeOrderRedirectToCategories, true)
            compare(stored.enablePartialPayment, true)

            mouseClick(find(panel, "partialPaymentOff"))
            mouseClick(find(panel, "stayOnOrder"))
            compare(marked(panel), ["partialPaymentOff", "autoAddOff", "stayOnOrder"])
            stored = SettingsTestControl.storedJson("appSettings")
            compare(stored.enablePartialPayment, false)
            compare(stored.placeOrderRedirectToCategories, false)
            compare(stored.autoAdd, false)

            // Read back at the next start.
            SettingsTestControl.freshTerminal()
            SettingsTestControl.store("appSettings", JSON.stringify(stored))
            SettingsTestControl.readStoredSettings()
            compare(AppViewModel.appSettings.enablePartialPayment, false)
            compare(AppViewModel.appSettings.autoAdd, false)
        }

        // Full screen is one tap away; a terminal that never chose it keeps its stored record as
        // it was, with no key for it.
        function test_fullScreenIsOneSettingAway() {
            SettingsTestControl.store("appSettings", '{"autoAdd":false,"enablePartialPayment":true}')
            SettingsTestControl.readStoredSettings()
            const panel = openPanel()
            verify(Qt.colorEqual(find(panel, "windowed").contentItem.color, Theme.tertiary))
            mouseClick(find(panel, "autoAddOn"))
            verify(!("fullScreen" in SettingsTestControl.storedJson("appSettings")))

            mouseClick(find(panel, "fullScreen"))
            compare(AppViewModel.appSettings.fullScreen, true)
            let stored = SettingsTestControl.storedJson("appSettings")
            compare(stored.fullScreen, true)
            compare(stored.autoAdd, true)
            compare(stored.enablePartialPayment, true)
            verify(Qt.colorEqual(find(panel, "fullScreen").contentItem.color, Theme.tertiary))
            // Other choices keep it.
            mouseClick(find(panel, "partialPaymentOff"))
            compare(SettingsTestControl.storedJson("appSettings").fullScreen, true)
            mouseClick(find(panel, "windowed"))
            compare(SettingsTestControl.storedJson("appSettings").fullScreen, false)
        }
    }
}
