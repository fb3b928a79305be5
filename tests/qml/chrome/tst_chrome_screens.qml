import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest
import PelloryTestSupport

// The wide chrome in the main frame at 1280x800, saved under screenshots/ for review: dine-in
// and takeaway trails, the Tools menu, the footer online and offline, the dark theme.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: frameComponent; AppView { width: 1280; height: 800 } }

    DialogLayer { anchors.fill: parent; z: 10 }

    TestCase {
        name: "ChromeScreens"
        when: windowShown

        function init() {
            ChromeTestControl.reset()
            AppStoreControl.set("branchName", "Syntagma")
            AppStoreControl.set("fullName", "Μαρία Κωνσταντίνου")
            AppStoreControl.set("version", "3.0.0")
            AppStoreControl.set("apiUrl", "https://pos.example:7221/")
            AppStoreControl.set("defaultLanguage", { code: "el", id: "2" })
        }

        function cleanup() {
            AppStoreControl.set("isDark", false)
            AppStoreControl.setOffline(false)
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

        function shoot(frame, name) {
            waitForRendering(root)
            const image = grabImage(root)
            compare(image.width, 1280)
            compare(image.height, 800)
            image.save("screenshots/" + name + ".png")
        }

        function dineInAtTable() {
            ChromeTestControl.chooseTable("Βεράντα", "T7")
            AppStoreControl.set("mode", "dineIn")
            AppStoreControl.set("selectedIndex", 4)
        }

        function test_dineInTrail() {
            dineInAtTable()
            const frame = createTemporaryObject(frameComponent, root)
            compare(find(frame, "crumbTable").text, "T7")
            verify(find(frame, "moreButton").visible)
            shoot(frame, "chrome_dinein_trail")
        }

        // The trail's first crumb in the user's language, light and dark.
        function test_greekTrails() {
            for (const dark of [false, true]) {
                AppStoreControl.set("isDark", dark)
                ChromeTestControl.setLanguage("el")
                dineInAtTable()
                let frame = createTemporaryObject(frameComponent, root)
                compare(find(frame, "crumbMode").text, "Εστιατόριο")
                shoot(frame, "chrome_dinein_trail_el" + (dark ? "_dark" : ""))
                frame.destroy()
                AppStoreControl.set("mode", "Takeaway")
                AppStoreControl.set("selectedIndex", 1)
                frame = createTemporaryObject(frameComponent, root)
                compare(find(frame, "crumbMode").text, "Πακέτο")
                shoot(frame, "chrome_takeaway_trail_el" + (dark ? "_dark" : ""))
                frame.destroy()
                ChromeTestControl.setLanguage("en")
                ChromeTestControl.reset()
            }
        }

        function test_takeawayGroup() {
            ChromeTestControl.chooseProductCategory("Pizza")
            AppStoreControl.fillTakeawayCart()
            AppStoreControl.set("mode", "Takeaway")
            AppStoreControl.set("selectedIndex", 1)
            const frame = createTemporaryObject(frameComponent, root)
            // The cart column reads the cart afresh when it opens: a short busy pulse first.
            tryVerify(() => find(frame, "newOrderTile").visible)
            shoot(frame, "chrome_takeaway_trail")
        }

        function test_toolsMenuOpen() {
            AppStoreControl.set("showEndOfShift", true)
            AppStoreControl.set("showCashierDeposit", true)
            AppStoreControl.set("userRights", ["ShowRevenueByUser"])
            const frame = createTemporaryObject(frameComponent, root)
            waitForRendering(frame)
            mouseClick(find(frame, "nav_9"))
            const menu = findChild(frame, "toolsMenu")
            tryVerify(() => menu.opened)
            shoot(frame, "chrome_tools_menu")
            menu.close()
        }

        function test_offline() {
            dineInAtTable()
            AppStoreControl.setOffline(true)
            const frame = createTemporaryObject(frameComponent, root)
            compare(find(frame, "statusText").text, " Offline")
            shoot(frame, "chrome_offline")
            AppStoreControl.setOffline(false)
            tryCompare(find(frame, "statusText"), "text", " Online")
            shoot(frame, "chrome_online")
        }

        function test_darkTheme() {
            dineInAtTable()
            AppStoreControl.set("isDark", true)
            const frame = createTemporaryObject(frameComponent, root)
            shoot(frame, "chrome_dark")
        }
    }
}
