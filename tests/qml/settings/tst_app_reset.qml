import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The reset dialog: RESET only on the exact code of the hour, and after it a terminal that holds
// nothing but its device id and asks for the back-end address.
Item {
    id: root
    width: 1280
    height: 800

    Rectangle { anchors.fill: parent; color: Theme.surface }

    DialogLayer { anchors.fill: parent }

    TestCase {
        name: "AppReset"
        when: windowShown

        function init() {
            SettingsTestControl.freshTerminal()
        }

        function cleanup() {
            const dialog = find(root.Overlay.overlay, "resetAppDialog")
            if (dialog)
                mouseClick(find(dialog, "resetCancel"))
            tryVerify(() => find(root.Overlay.overlay, "resetAppDialog") === null, 2000)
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

        function openReset() {
            DialogHost.showDialog("ResetAppDialog", {})
            let dialog = null
            tryVerify(() => (dialog = find(root.Overlay.overlay, "resetAppDialog")) !== null && dialog.visible)
            waitForRendering(dialog)
            return dialog
        }

        function type(dialog, digits) {
            for (const digit of digits)
                mouseClick(find(find(dialog, "resetKeypad"), "key" + digit))
        }

        function slots(dialog) {
            const row = find(dialog, "codeSlots")
            const texts = []
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].text !== undefined)
                    texts.push(row.children[i].text)
            return texts
        }

        function resetShown(dialog) {
            return find(dialog, "resetAction").visible
        }

        readonly property string code: String(StringHelper.resetCode())

        function test_resetOnlyOnTheExactCode() {
            const dialog = openReset()
            compare(find(dialog, "resetTitle").text, "RESET APP")
            compare(slots(dialog), Array(code.length).fill("_ "))
            verify(!resetShown(dialog))

            // One digit short.
            type(dialog, code.slice(0, -1))
            compare(slots(dialog).slice(0, -1), code.slice(0, -1).split(""))
            compare(slots(dialog)[code.length - 1], "_ ")
            verify(!resetShown(dialog))
            wait(300)
            grabImage(root).save("screenshots/settings_app_reset_part_typed.png")

            type(dialog, code.slice(-1))
            verify(resetShown(dialog))
            mouseClick(find(dialog, "keyBackspace"))
            verify(!resetShown(dialog))

            // A wrong complete entry: no RESET, and no more digits until one is removed.
            const wrongLast = String((Number(code.slice(-1)) + 1) % 10)
            type(dialog, wrongLast)
            verify(!resetShown(dialog))
            type(dialog, "5")
            compare(slots(dialog).join(""), code.slice(0, -1) + wrongLast)
            mouseClick(find(dialog, "keyC"))
            compare(slots(dialog), Array(code.length).fill("_ "))
        }

        function test_resetKeepsOnlyTheDeviceId_data() {
            return [
                { tag: "logged in", loggedIn: true },
                { tag: "on the start screen", loggedIn: false }
            ]
        }

        function test_resetKeepsOnlyTheDeviceId(data) {
            const stored = {
                apiUrl: "https://pos.example.com", deviceId: "0e7f3c3a-6a0b-4d1e-9f25-8f1c7d2b9a10", langId: "2",
                langCode: "el", theme: "dark", userPreferences: '{"itemSize":120.0}', appSettings: '{"autoAdd":false}',
                nav: "[0,6]", defaultMode: "dineIn"
            }
            for (const key in stored)
                SettingsTestControl.store(key, stored[key])
            AppStoreControl.set("apiUrl", stored.apiUrl)
            AppStoreControl.set("isAuth", data.loggedIn)

            const dialog = openReset()
            type(dialog, code)
            mouseClick(find(dialog, "resetAction"))
            tryVerify(() => find(root.Overlay.overlay, "resetAppDialog") === null, 2000)

            compare(SettingsTestControl.storedKeys(), ["deviceId"])
            compare(SettingsTestControl.stored("deviceId"), stored.deviceId)
            verify(!AppViewModel.isAuth)
            compare(AppViewModel.apiUrl, undefined)
            compare(AppViewModel.stepName, "setApiUrl")
        }
    }
}
