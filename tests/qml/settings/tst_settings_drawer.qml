import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The settings drawer as a user meets it: its entries before and after login, the language and
// theme choices, and the log-out with and without the confirmation.
Item {
    id: root
    width: 1280
    height: 800

    // As the application window sets them.
    Material.theme: Theme.isDark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    Rectangle { anchors.fill: parent; color: Theme.surface }

    EndDrawerHost { id: host }

    DialogLayer { anchors.fill: parent }

    SignalSpy { id: themeSpy; target: AppViewModel; signalName: "isDarkChanged" }

    TestCase {
        name: "SettingsDrawer"
        when: windowShown

        function init() {
            SettingsTestControl.freshTerminal()
            AppStoreControl.set("version", "3.4.1")
            themeSpy.clear()
        }

        function cleanup() {
            host.close()
            tryVerify(() => !host.visible, 2000)
            tryVerify(() => find(root.Overlay.overlay, "logOutOk") === null, 2000)
            // Let the reloads a log-out or a language change started finish.
            tryVerify(() => !AppViewModel.isLoading, 3000)
            SettingsTestControl.freshTerminal()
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

        function openDrawer() {
            host.open()
            tryVerify(() => host.opened)
            const widget = host.widget
            verify(widget)
            wait(50)
            return widget
        }

        function shown(widget, names) {
            return names.filter(name => find(widget, name).visible)
        }

        readonly property var allEntries: ["languageEntry", "themeEntry", "appSettingsEntry", "viewSettingsEntry",
                                           "menuEditorEntry", "appResetEntry", "logOutEntry"]

        function test_beforeLogin() {
            const widget = openDrawer()
            compare(shown(widget, allEntries), ["themeEntry", "appResetEntry"])
            compare(find(widget, "versionLine").text, "Pellory v3 3.4.1")
            // No stored address: the header holds the logo and the version line only.
            verify(!find(widget, "apiUrlLine").visible)
            grabImage(root).save("screenshots/settings_drawer_logged_out_light.png")

            mouseClick(find(widget, "darkButton"))
            verify(AppViewModel.isDark)
            wait(50)
            grabImage(root).save("screenshots/settings_drawer_logged_out_dark.png")
        }

        function test_afterLogin() {
            SettingsTestControl.store("apiUrl", "https://pos.example.com:7220")
            SettingsTestControl.setLanguages('[{"Key": "el", "Value": 2}, {"Key": "en", "Value": 1}, {"Key": "es", "Value": 3}]')
            AppStoreControl.set("defaultLanguage", { code: "el", id: "2" })
            AppStoreControl.set("isAuth", true)
            const widget = openDrawer()
            compare(shown(widget, allEntries), allEntries)
            const address = find(widget, "apiUrlLine")
            verify(address.visible)
            compare(address.text, "https://pos.example.com:7220")
            grabImage(root).save("screenshots/settings_drawer_logged_in_light.png")

            // The entries follow the login while the drawer is open.
            AppStoreControl.set("isAuth", false)
            compare(shown(widget, allEntries), ["themeEntry", "appResetEntry"])
            AppStoreControl.set("isAuth", true)
            mouseClick(find(widget, "darkButton"))
            wait(50)
            grabImage(root).save("screenshots/settings_drawer_logged_in_dark.png")
        }

        function test_languageChoice() {
            // Codes matched without regard to case; a code the list does not know has no label.
            SettingsTestControl.setLanguages('[{"Key": "EL", "Value": 2}, {"Key": "en", "Value": 1}, {"Key": "qq", "Value": 7}]')
            AppStoreControl.set("defaultLanguage", { code: "en", id: "1" })
            AppStoreControl.set("isAuth", true)
            // Outside the two flows the change reloads no page.
            AppStoreControl.set("mode", "Delivery")
            const widget = openDrawer()
            const choice = find(widget, "languageChoice")
            compare(choice.model, ["ΕΛΛΗΝΙΚΑ", "ENGLISH", ""])
            compare(choice.currentIndex, 1)

            mouseClick(choice)
            tryVerify(() => choice.popup.opened)
            const greek = choice.popup.contentItem.itemAtIndex(0)
            wait(50)
            mouseClick(greek)
            tryVerify(() => !host.visible, 2000)
            tryVerify(() => AppViewModel.defaultLanguage !== undefined && AppViewModel.defaultLanguage.code === "el")
            compare(AppViewModel.defaultLanguage.id, "2")
            compare(SettingsTestControl.stored("langCode"), "el")
            compare(SettingsTestControl.stored("langId"), "2")
            verify(Lang.drawer_theme !== "THEME")

            // The reopened drawer marks the new language.
            compare(find(openDrawer(), "languageChoice").currentIndex, 0)
        }

        function test_languageChoiceWithoutBranchData() {
            AppStoreControl.set("isAuth", true)
            AppStoreControl.set("defaultLanguage", { code: "en", id: "1" })
            const choice = find(openDrawer(), "languageChoice")
            compare(choice.count, 0)
            compare(choice.currentIndex, -1)
        }

        function test_themeButtons() {
            const widget = openDrawer()
            const dark = find(widget, "darkButton")
            const light = find(widget, "lightButton")
            verify(light.selected && !dark.selected)

            // The button already chosen changes nothing.
            mouseClick(light)
            compare(themeSpy.count, 0)
            verify(!AppViewModel.isDark)

            mouseClick(dark)
            compare(themeSpy.count, 1)
            verify(AppViewModel.isDark && dark.selected && !light.selected)
            compare(SettingsTestControl.stored("theme"), "dark")
            mouseClick(dark)
            compare(themeSpy.count, 1)

            mouseClick(light)
            compare(themeSpy.count, 2)
            compare(SettingsTestControl.stored("theme"), "light")
        }

        function test_logOutAsksWhileATableHoldsUnsentLines() {
            AppStoreControl.set("isAuth", true)
            SettingsTestControl.addTableOrder("t7", [3, 0])
            mouseClick(find(openDrawer(), "logOutEntry"))
            let ok = null
            tryVerify(() => (ok = find(root.Overlay.overlay, "logOutOk")) !== null && ok.visible)
            compare(find(root.Overlay.overlay, "logOutTitle").text, "Info")
            compare(find(root.Overlay.overlay, "logOutText").text, "Current order will be lost.\nDo you want to continue?")
            wait(300)
            grabImage(root).save("screenshots/settings_log_out_confirm.png")

            mouseClick(find(root.Overlay.overlay, "logOutCancel"))
            tryVerify(() => find(root.Overlay.overlay, "logOutOk") === null, 2000)
            verify(AppViewModel.isAuth)
            compare(SettingsTestControl.localOrderCount(), 1)

            mouseClick(find(openDrawer(), "logOutEntry"))
            tryVerify(() => (ok = find(root.Overlay.overlay, "logOutOk")) !== null && ok.visible)
            mouseClick(ok)
            tryVerify(() => !AppViewModel.isAuth)
            tryVerify(() => SettingsTestControl.localOrderCount() === 0)
        }

        function test_logOutWithNothingToLose() {
            AppStoreControl.set("isAuth", true)
            SettingsTestControl.addTableOrder("t7", [3, 5])
            mouseClick(find(openDrawer(), "logOutEntry"))
            tryVerify(() => !AppViewModel.isAuth)
            verify(find(root.Overlay.overlay, "logOutOk") === null)
        }
    }
}
