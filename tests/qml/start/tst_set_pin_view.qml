import QtQuick
import QtTest
import Pellory
import PelloryTest

// The PIN entry as a user meets it: keys typed, boxes filled, one submission per PIN.
Rectangle {
    id: root

    width: 500
    height: 650
    color: Theme.primary

    Component {
        id: panelComponent

        SetPinView {
            anchors.fill: parent
            hasError: AppViewModel.authError !== undefined && AppViewModel.authError !== ""
        }
    }

    TestCase {
        name: "SetPinView"
        when: windowShown

        readonly property string wrongPin: '{"ErrorCode":"WrongPin"}'
        readonly property string granted: '{"AccessToken":"tok-supervisor","FullName":"Ελένη"}'

        function init() {
            StartTestBackEnd.freshStart()
            StartTestBackEnd.useForLogin()
            StartTestBackEnd.clearRequests()
            AppViewModel.setIsMobile(false)
        }

        function createPanel(loginType) {
            const panel = createTemporaryObject(panelComponent, root, { loginType: loginType })
            verify(panel)
            waitForRendering(panel)
            return panel
        }

        function key(panel, name) {
            return findChild(panel, name)
        }

        function type(panel, digits) {
            for (const d of digits) {
                const k = key(panel, "key" + d)
                verify(k, "key " + d)
                mouseClick(k)
            }
        }

        function dots(panel) {
            let n = 0
            for (let i = 0; i < 4; ++i) {
                const field = findChild(panel, "pinField" + i)
                if (field.filled)
                    ++n
            }
            return n
        }

        function test_fourDigitsSubmitOnce() {
            StartTestBackEnd.enqueueDelayedJson(404, wrongPin, 300)
            const panel = createPanel("requestAccess")
            type(panel, "042")
            compare(dots(panel), 3)
            compare(StartTestBackEnd.requestCount(), 0)
            type(panel, "0")
            // The keypad hides at once: nothing more can be typed while the attempt runs.
            compare(key(panel, "key5"), null)
            verify(!findChild(panel, "pinCode").visible)
            tryVerify(() => StartTestBackEnd.requestCount() === 1)
            const body = JSON.parse(StartTestBackEnd.requestBody(0))
            compare(body.pin, "0420")
            // After the refusal the boxes come back empty, the first marked as next, the keypad fresh.
            tryVerify(() => key(panel, "key5") !== null, 3000)
            compare(dots(panel), 0)
            verify(findChild(panel, "pinField0").isNext)
            compare(findChild(panel, "pinKeypad").value, "")
            wait(200)
            compare(StartTestBackEnd.requestCount(), 1)
        }

        function test_backspaceAndBlankKey() {
            const panel = createPanel("requestAccess")
            mouseClick(key(panel, "keyBackspace"))  // on an empty value: nothing
            compare(dots(panel), 0)
            type(panel, "12")
            compare(dots(panel), 2)
            mouseClick(key(panel, "keyBackspace"))
            compare(dots(panel), 1)
            compare(findChild(panel, "pinKeypad").value, "1")
            for (let i = 0; i < 5; ++i)
                mouseClick(key(panel, "keyBlank"))
            compare(findChild(panel, "pinKeypad").value, "1")
            type(panel, "99")
            compare(dots(panel), 3)
            wait(100)
            compare(StartTestBackEnd.requestCount(), 0)
        }

        function test_errorThenRetry() {
            StartTestBackEnd.enqueueJson(404, wrongPin)
            const panel = createPanel("requestAccess")
            type(panel, "1234")
            const errorBox = findChild(panel, "pinError")
            tryVerify(() => errorBox.visible, 3000)
            // Said in the user's language, not as the back end's error code.
            compare(AppViewModel.authError, "Invalid pin code")
            verify(findChild(panel, "pinCode").visible)

            // A new fourth digit removes the error box as the new attempt starts.
            StartTestBackEnd.enqueueDelayedJson(200, granted, 300)
            type(panel, "999")
            verify(errorBox.visible)
            type(panel, "9")
            verify(!errorBox.visible)
            tryVerify(() => StartTestBackEnd.requestCount() === 2)
            compare(JSON.parse(StartTestBackEnd.requestBody(1)).pin, "9999")
            tryCompare(AppViewModel, "permissionToken", "tok-supervisor", 3000)
            // Granted: boxes and keypad stay hidden until the caller removes the panel.
            wait(100)
            verify(!findChild(panel, "pinCode").visible)
            compare(key(panel, "key1"), null)
        }

        function test_backEndUnreachableSaysWhy() {
            AppViewModel.validateApiUrlAsync("http://127.0.0.1:9")  // a port nothing listens on
            const panel = createPanel("login")
            type(panel, "1111")
            const errorBox = findChild(panel, "pinError")
            tryVerify(() => errorBox.visible, 5000)
            verify(AppViewModel.authError.length > 0, AppViewModel.authError)
            verify(findChild(panel, "pinCode").visible)
        }

        function test_titleAddressAndVersionOnlyForLogin_data() {
            return [
                { tag: "login", loginType: "login", shown: true },
                { tag: "requestAccess", loginType: "requestAccess", shown: false },
                { tag: "other text", loginType: "pin", shown: false }
            ]
        }

        function test_titleAddressAndVersionOnlyForLogin(data) {
            const panel = createPanel(data.loginType)
            compare(findChild(panel, "pinTitle").visible, data.shown)
            compare(findChild(panel, "pinFooter").visible, data.shown)
            if (data.shown) {
                compare(findChild(panel, "pinApiUrl").text, StartTestBackEnd.baseUrl)
                compare(findChild(panel, "pinVersion").text, "v. " + AppViewModel.version)
            }
        }

        function test_bandHeightFollowsTheScreenClass() {
            const panel = createPanel("login")
            compare(findChild(panel, "pinCode").height, 160)
            AppViewModel.setIsMobile(true)
            tryCompare(findChild(panel, "pinCode"), "height", 100)
            AppViewModel.setIsMobile(false)
        }
    }
}
