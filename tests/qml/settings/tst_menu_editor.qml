import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The menu editor as the drawer opens it: the start mode read from the store, and the switches
// of the four top-navigation items following the store's list.
Item {
    id: root
    width: 1280
    height: 800

    Rectangle { anchors.fill: parent; color: Theme.surface }

    DialogLayer { anchors.fill: parent }

    TestCase {
        name: "MenuEditor"
        when: windowShown

        function init() {
            SettingsTestControl.freshTerminal()
            AppStoreControl.set("isAuth", true)
        }

        function cleanup() {
            ClockControl.useSystemClock()
            closeEditor()
            tryVerify(() => !AppViewModel.isLoading, 2000)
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

        function openEditor() {
            DialogHost.showDialog("MenuEditor", {})
            let editor = null
            tryVerify(() => (editor = find(root.Overlay.overlay, "menuEditor")) !== null && editor.visible)
            waitForRendering(editor)
            return editor
        }

        function closeEditor() {
            const editor = find(root.Overlay.overlay, "menuEditor")
            if (editor)
                mouseClick(find(editor, "closeButton"))
            tryVerify(() => find(root.Overlay.overlay, "menuEditor") === null, 2000)
        }

        function switchesOn(editor) {
            return [1, 0, 6, 9].filter(id => find(editor, "navSwitch" + id).checked)
        }

        function test_freshTerminal() {
            // The login loads the default list when nothing is stored.
            SettingsTestControl.readStoredSettings()
            const editor = openEditor()
            verify(find(editor, "takeawayMode").selected)
            verify(!find(editor, "dineInMode").selected)
            compare(switchesOn(editor), [1, 0, 6, 9])
            compare(editor.height, 500)
            wait(300)
            grabImage(root).save("screenshots/settings_menu_editor.png")
        }

        function test_startModeIsStoredAndReadBack() {
            AppStoreControl.set("mode", "Takeaway")
            let editor = openEditor()
            mouseClick(find(editor, "dineInMode"))
            verify(find(editor, "dineInMode").selected && !find(editor, "takeawayMode").selected)
            compare(SettingsTestControl.stored("defaultMode"), "dineIn")
            // The running mode waits for the next login.
            compare(AppViewModel.mode, "Takeaway")
            closeEditor()

            editor = openEditor()
            verify(find(editor, "dineInMode").selected)
            mouseClick(find(editor, "takeawayMode"))
            compare(SettingsTestControl.stored("defaultMode"), "Takeaway")
            closeEditor()

            // Any other stored text is a takeaway start.
            SettingsTestControl.store("defaultMode", "dineIne")
            verify(find(openEditor(), "takeawayMode").selected)
        }

        function test_itemSwitchesFollowTheStore() {
            SettingsTestControl.readStoredSettings()
            const editor = openEditor()

            // A tap on the row or on its switch toggles the item once the store has run, 200 ms
            // later on its clock.
            ClockControl.useTestClock()
            mouseClick(find(editor, "navItem6"))
            ClockControl.advance(199)
            verify(find(editor, "navSwitch6").checked)
            ClockControl.advance(1)
            tryVerify(() => !find(editor, "navSwitch6").checked)
            compare(SettingsTestControl.storedJson("nav"), [0, 1, 7, 8, 9])
            mouseClick(find(editor, "navSwitch9"))
            ClockControl.advance(200)
            tryVerify(() => !find(editor, "navSwitch9").checked)
            compare(switchesOn(editor), [1, 0])
            compare(SettingsTestControl.storedJson("nav"), [0, 1, 7, 8])

            mouseClick(find(editor, "navSwitch6"))
            ClockControl.advance(200)
            tryVerify(() => find(editor, "navSwitch6").checked)
            compare(SettingsTestControl.storedJson("nav"), [0, 1, 7, 8, 6])
            ClockControl.useSystemClock()

            // Kept after a restart.
            SettingsTestControl.readStoredSettings()
            compare(AppViewModel.activeNavItems, [0, 1, 7, 8, 6])
        }
    }
}
