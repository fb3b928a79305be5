import QtQuick
import QtTest
import Pellory
import PelloryTestSupport

Item {
    id: root
    width: 1280
    height: 60

    Component { id: footerComponent; Footer { width: 1280 } }

    TestCase {
        name: "Footer"
        when: windowShown

        function test_statusBox() {
            const footer = createTemporaryObject(footerComponent, root, { isOffline: true })
            compare(findChild(footer, "statusText").text, " Offline")
            compare(findChild(footer, "status").color, Theme.error)
            footer.isOffline = false
            compare(findChild(footer, "statusText").text, " Online")
            compare(findChild(footer, "status").color, Theme.tertiary)
        }

        function test_versionAddressAndLanguage() {
            AppStoreControl.set("version", "3.0.0")
            AppStoreControl.set("apiUrl", "https://pos.example:7221/")
            AppStoreControl.set("defaultLanguage", { code: "el", id: "2" })
            const footer = createTemporaryObject(footerComponent, root)
            compare(findChild(footer, "version").text, "v3.0.0")
            compare(findChild(footer, "api").text, "API: https://pos.example:7221/")
            compare(findChild(footer, "language").text, StringHelper.languageLabel("el"))
            verify(findChild(footer, "language").text !== "")
            AppStoreControl.set("defaultLanguage", { code: "zz", id: "9" })
            compare(findChild(footer, "language").text, "")
            AppStoreControl.set("defaultLanguage", null)
            compare(findChild(footer, "language").text, "")
        }

        function test_saveScreenshot() {
            const footer = createTemporaryObject(footerComponent, root, { isOffline: true })
            waitForRendering(footer)
            grabImage(footer).save("screenshots/footer_offline.png")
        }
    }
}
