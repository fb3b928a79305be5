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

        function test_branchAndUser() {
            AppStoreControl.set("branchName", "Syntagma")
            AppStoreControl.set("fullName", "Maria K.")
            const footer = createTemporaryObject(footerComponent, root)
            compare(findChild(footer, "branch").text, " Syntagma")
            compare(findChild(footer, "user").text, " Maria K.")
        }

        // Found at 1280x800: the clock lagged up to a minute behind, its tick counted from its
        // last redraw. It shows the application clock's minute as that minute begins, whatever
        // was redrawn in between.
        function test_clockTurnsWithTheMinute() {
            ClockControl.useTestClock()  // 12:00:00
            const footer = createTemporaryObject(footerComponent, root)
            const clock = findChild(footer, "clock")
            verify(clock.text.indexOf("12:00") >= 0, clock.text)
            ClockControl.advance(40000)
            AppStoreControl.set("branchName", "Branch " + Date.now())  // a redraw at 12:00:40
            ClockControl.advance(20000)
            tryVerify(() => clock.text.indexOf("12:01") >= 0, 3000, clock.text)
            ClockControl.advance(60000)
            tryVerify(() => clock.text.indexOf("12:02") >= 0, 3000, clock.text)
            ClockControl.useSystemClock()
        }

        function test_clockFollowsTheLanguage() {
            AppStoreControl.set("defaultLanguage", { code: "en", id: "1" })
            const footer = createTemporaryObject(footerComponent, root)
            const clock = findChild(footer, "clock")
            compare(clock.lang, "en")
            const english = clock.text
            AppStoreControl.set("defaultLanguage", { code: "el", id: "2" })
            compare(clock.lang, "el")
            verify(clock.text !== english, clock.text)
        }

        // The clock at 1280 and at 850 (the narrowest wide screen), light and dark, in English
        // and Greek.
        function test_clockScreenshots_data() {
            return [
                { tag: "1280 light en", w: 1280, dark: false, lang: "en" },
                { tag: "1280 dark el", w: 1280, dark: true, lang: "el" },
                { tag: "850 light el", w: 850, dark: false, lang: "el" },
                { tag: "850 dark en", w: 850, dark: true, lang: "en" },
            ]
        }

        function test_clockScreenshots(data) {
            AppStoreControl.set("isDark", data.dark)
            AppStoreControl.set("branchName", "Syntagma")
            AppStoreControl.set("fullName", "Μαρία Κωνσταντίνου")
            AppStoreControl.set("defaultLanguage", data.lang === "el" ? { code: "el", id: "2" } : { code: "en", id: "1" })
            const footer = createTemporaryObject(footerComponent, root, { width: data.w })
            verify(findChild(footer, "clock").text !== "")
            waitForRendering(footer)
            grabImage(footer).save("screenshots/footer_clock_" + data.w + (data.dark ? "_dark_" : "_light_") + data.lang + ".png")
            AppStoreControl.set("isDark", false)
        }

        function test_saveScreenshots() {
            AppStoreControl.set("branchName", "Syntagma")
            AppStoreControl.set("fullName", "Μαρία Κωνσταντίνου")
            AppStoreControl.set("version", "3.0.0")
            AppStoreControl.set("apiUrl", "https://pos.example:7221/")
            AppStoreControl.set("defaultLanguage", { code: "el", id: "2" })
            const footer = createTemporaryObject(footerComponent, root, { isOffline: true })
            waitForRendering(footer)
            grabImage(footer).save("screenshots/footer_offline.png")
            footer.isOffline = false
            waitForRendering(footer)
            grabImage(footer).save("screenshots/footer_online.png")
        }
    }
}
