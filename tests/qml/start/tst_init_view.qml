import QtQuick
import QtTest
import Pellory
import PelloryTest

// The start screen as a new user meets it: initializing, the address form, the PIN entry, each
// in light and dark, with a screenshot of every step (screenshots/ under the build folder).
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: screenComponent

        InitView {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: phoneScreenComponent

        InitView {
            width: 400
            height: 800
        }
    }

    TestCase {
        name: "InitView"
        when: windowShown

        function init() {
            StartTestBackEnd.freshStart()
            AppViewModel.setIsMobile(false)
        }

        function cleanup() {
            StartTestBackEnd.setDark(false)
            // Let the start path of the screen just dropped end before the next one begins.
            tryVerify(() => AppViewModel.stepName === "setApiUrl" || AppViewModel.stepName === "login", 3000)
        }

        function shoot(item, name) {
            wait(50)  // a frame for the drawn logo's layer
            grabImage(item).save("screenshots/" + name + ".png")
        }

        function typeText(text) {
            for (const c of text)
                keyClick(c)
        }

        function option(combo, index) {
            mouseClick(combo)
            tryVerify(() => combo.popup.opened)
            const item = findChild(combo.popup.contentItem, "apiChoiceOption" + index)
            verify(item, "option " + index)
            mouseClick(item)
            tryVerify(() => !combo.popup.visible)
        }

        function test_freshStart_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }

        function test_freshStart(data) {
            if (data.dark)
                AppViewModel.toggleTheme()  // stored, as the settings drawer does
            const screen = createTemporaryObject(screenComponent, root)
            compare(screen.pageColor, data.dark ? Theme.surface : Theme.primary)

            // Initializing: the name, "Initialize app" and a busy indicator under the logo.
            verify(findChild(screen, "logo").visible)
            verify(findChild(screen, "initializingStep").visible)
            compare(findChild(screen, "appName").text, "PELLORY")
            shoot(screen, "start_initializing_" + data.tag)

            // No address stored: the form, the demo option selected.
            const form = findChild(screen, "apiUrlForm")
            tryVerify(() => form.item !== null, 2000)
            verify(!findChild(screen, "initializingStep").visible)
            const combo = findChild(form.item, "apiChoice")
            compare(combo.currentValue, AppConstants.demoApiUrl)
            compare(combo.currentText, "<span style='font-weight:300'>Demo: </span>" + AppConstants.demoApiHost)
            verify(!findChild(form.item, "newApiUrl").visible)
            shoot(screen, "start_address_" + data.tag)

            // "new" emptied: refused, and the form shows why.
            option(combo, 1)
            const field = findChild(form.item, "newApiUrl")
            verify(field.visible)
            compare(field.text, AppConstants.defaultNewApiUrl)
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(field.text, "")
            mouseClick(findChild(form.item, "validateApiUrl"))
            const error = findChild(form.item, "apiUrlError")
            verify(error.visible)
            compare(AppViewModel.stepName, "setApiUrl")
            shoot(screen, "start_address_error_" + data.tag)

            // A typed address survives a trip to the demo option; the demo option is what counts.
            mouseClick(field)
            typeText("http://10.0.0.7:7220")
            option(combo, 0)
            verify(!field.visible)
            option(combo, 1)
            compare(field.text, "http://10.0.0.7:7220")
            option(combo, 0)
            mouseClick(findChild(form.item, "validateApiUrl"))

            // Accepted without contacting it: the PIN entry with the address under the keypad.
            compare(AppViewModel.stepName, "login")
            compare(AppViewModel.apiUrl, AppConstants.demoApiUrl)
            const pin = findChild(screen, "pinEntry")
            tryVerify(() => pin.item !== null)
            verify(!form.active)
            compare(findChild(pin.item, "pinApiUrl").text, AppConstants.demoApiUrl)
            compare(findChild(pin.item, "pinTitle").text, "PELLORY POS")
            shoot(screen, "start_pin_" + data.tag)

            // A refused PIN shows the back end's reason above the keypad.
            StartTestBackEnd.setAuthError("WrongPin")
            verify(findChild(pin.item, "pinError").visible)
            shoot(screen, "start_pin_error_" + data.tag)

            // After a good PIN, a busy indicator alone until the main screen opens.
            StartTestBackEnd.setInitializeStarted(true)
            verify(findChild(screen, "initializing").visible)
            verify(!findChild(screen, "startPanel").visible)
            shoot(screen, "start_loading_" + data.tag)
            StartTestBackEnd.setInitializeStarted(false)
        }

        // A refused PIN: the reason shows above the boxes and nothing under it moves.
        function test_pinErrorAtBothWidths_data() {
            return [
                { tag: "400_light", phone: true, dark: false }, { tag: "400_dark", phone: true, dark: true },
                { tag: "1280_light", phone: false, dark: false }, { tag: "1280_dark", phone: false, dark: true }
            ]
        }

        function test_pinErrorAtBothWidths(data) {
            AppViewModel.validateApiUrlAsync(StartTestBackEnd.baseUrl)  // stores it
            AppViewModel.setIsMobile(data.phone)
            if (data.dark)
                AppViewModel.toggleTheme()  // stored, as the settings drawer does
            const screen = createTemporaryObject(data.phone ? phoneScreenComponent : screenComponent, root)
            const pin = findChild(screen, "pinEntry")
            tryVerify(() => pin.item !== null, 3000)
            const keypad = findChild(pin.item, "pinKeypad")
            const boxes = findChild(pin.item, "pinCode")
            tryVerify(() => keypad.height > 0)
            const keypadBefore = keypad.mapToItem(screen, 0, 0, keypad.width, keypad.height)
            const boxesBefore = boxes.mapToItem(screen, 0, 0).y

            StartTestBackEnd.setAuthError("WrongPin")
            const error = findChild(pin.item, "pinError")
            verify(error.visible)
            compare(keypad.mapToItem(screen, 0, 0, keypad.width, keypad.height), keypadBefore)
            compare(boxes.mapToItem(screen, 0, 0).y, boxesBefore)
            // Everything on screen.
            const footer = findChild(pin.item, "pinVersion")
            verify(footer.mapToItem(screen, 0, footer.height).y <= screen.height)
            shoot(screen, "start_pin_error_" + data.tag)
            AppViewModel.setIsMobile(false)
        }

        function test_aSilentBackEndIsToldInTheUsersLanguage_data() {
            return [
                { tag: "400_en", phone: true, lang: "en", text: "The server did not answer in time. Try again." },
                { tag: "1280_en", phone: false, lang: "en", text: "The server did not answer in time. Try again." },
                { tag: "400_el", phone: true, lang: "el", text: "Ο διακομιστής δεν απάντησε εγκαίρως. Δοκιμάστε ξανά." }
            ]
        }

        // Found at both widths: a back end that never answered left the PIN entry blank for up to
        // a minute, then showed Qt's own "Operation canceled".
        function test_aSilentBackEndIsToldInTheUsersLanguage(data) {
            AppViewModel.validateApiUrlAsync(StartTestBackEnd.baseUrl)  // stores it
            AppViewModel.setIsMobile(data.phone)
            StartTestBackEnd.setLanguage(data.lang)
            const screen = createTemporaryObject(data.phone ? phoneScreenComponent : screenComponent, root)
            const pin = findChild(screen, "pinEntry")
            tryVerify(() => pin.item !== null && findChild(pin.item, "pinKeypad") !== null, 3000)
            StartTestBackEnd.enqueueSilence(300)
            for (const key of ["1", "1", "1", "1"])
                mouseClick(findChild(pin.item, "key" + key))
            const error = findChild(pin.item, "pinError")
            tryVerify(() => error.visible, 10000)
            // The error box shows the app store's text: the user's language, not Qt's words.
            compare(AppViewModel.authError, data.text)
            // The PIN can be typed again at once.
            tryVerify(() => findChild(pin.item, "pinKeypad") !== null && findChild(pin.item, "pinKeypad").visible)
            shoot(screen, "start_pin_no_answer_" + data.tag)
            StartTestBackEnd.setLanguage("en")
            AppViewModel.setIsMobile(false)
        }

        function test_storedAddressGoesStraightToThePin() {
            AppViewModel.validateApiUrlAsync(StartTestBackEnd.baseUrl)  // stores it
            StartTestBackEnd.clearRequests()
            const screen = createTemporaryObject(screenComponent, root)
            const form = findChild(screen, "apiUrlForm")
            const pin = findChild(screen, "pinEntry")
            for (let i = 0; i < 40 && pin.item === null; ++i) {
                verify(!form.active, "the address form never shows")
                wait(50)
            }
            verify(pin.item !== null)
            compare(AppViewModel.stepMessageName, "apiUrlValid")
            compare(StartTestBackEnd.requestCount(), 0)
        }

        function test_mobileName() {
            AppViewModel.setIsMobile(true)
            const screen = createTemporaryObject(screenComponent, root)
            screen.width = 800
            compare(findChild(screen, "appName").text, "PELLORY MOBILE")
            shoot(screen, "start_initializing_mobile_800")
            AppViewModel.setIsMobile(false)
        }

        function test_settingsButtonOpensTheDrawer() {
            const screen = createTemporaryObject(screenComponent, root)
            const button = findChild(screen, "settingsButton")
            // The drawer is built in the background after the first frame; the button waits for it.
            tryVerify(() => findChild(screen, "endDrawerHost") !== null && findChild(screen, "endDrawerHost").item !== null, 3000)
            const drawer = findChild(screen, "endDrawerHost").item
            mouseClick(button)
            tryVerify(() => drawer.opened, 2000)
            verify(drawer.widget !== null)
            compare(drawer.height, screen.height)
            drawer.close()
            tryVerify(() => !drawer.visible, 2000)
        }
    }
}
