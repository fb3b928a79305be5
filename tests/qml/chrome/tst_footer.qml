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

        function test_clockTicksEveryMinute() {
            const footer = createTemporaryObject(footerComponent, root)
            const tick = findChild(footer, "clockTick")
            compare(tick.interval, 60000)
            verify(tick.running && tick.repeat)
            verify(findChild(footer, "clock").text !== "")
        }

        // The period is counted from the last redraw: a redraw in between puts the next tick a
        // whole period after it, not after the one before.
        function test_clockPeriodRestartsAtEveryRedraw() {
            const footer = createTemporaryObject(footerComponent, root)
            const clock = findChild(footer, "clock")
            clock.period = 400
            clock.render()
            wait(250)
            AppStoreControl.set("branchName", "Branch " + Date.now())
            const redrawnAt = clock.renderedAt.getTime()
            wait(250)
            // 500 ms after the first render, but only 250 after the redraw: no tick yet.
            compare(clock.renderedAt.getTime(), redrawnAt)
            tryVerify(() => clock.renderedAt.getTime() !== redrawnAt, 1000)
            verify(clock.renderedAt.getTime() - redrawnAt >= 390)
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
