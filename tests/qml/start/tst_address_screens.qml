import QtQuick
import QtTest
import Pellory
import PelloryTest

// The address screen checks a back end's health before it stores the address; the logged-out
// PIN page shows what the auth store reports.
Item {
    id: root

    width: 900
    height: 700

    Component {
        id: apiUrlComponent

        ApiUrlView {
            anchors.fill: parent
        }
    }

    Component {
        id: authComponent

        AuthView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "AddressScreens"
        when: windowShown

        readonly property string healthy: '{"Pellory_V3_Version":"3.0.0"}'

        function init() {
            StartTestBackEnd.freshStart()
            StartTestBackEnd.clearRequests()
        }

        function typeInto(field, text) {
            mouseClick(field)
            for (const c of text)
                keyClick(c)
        }

        function test_emptyAddressDoesNothing() {
            const screen = createTemporaryObject(apiUrlComponent, root)
            mouseClick(findChild(screen, "validateApi"))
            wait(100)
            compare(StartTestBackEnd.requestCount(), 0)
            verify(!AuthViewModel.isLoading)
        }

        function test_healthCheck() {
            const screen = createTemporaryObject(apiUrlComponent, root)
            const stackBefore = StartTestBackEnd.routerPaths().length
            const notValid = findChild(screen, "apiNotValid")
            // Typed in capitals, checked in lower case.
            StartTestBackEnd.enqueueJson(503, healthy)
            typeInto(findChild(screen, "apiAddress"), StartTestBackEnd.baseUrl.toUpperCase())
            keyClick(Qt.Key_Escape)  // the demo address is offered too; put the suggestions away
            mouseClick(findChild(screen, "validateApi"))
            tryVerify(() => notValid.visible, 3000)
            compare(StartTestBackEnd.requestPath(0), "/health")
            compare(AuthViewModel.authError, "Api not valid")
            compare(StartTestBackEnd.routerPaths().length, stackBefore)
            wait(50)  // a frame for the drawn logo's layer
            grabImage(screen).save("screenshots/apiurl_not_valid.png")

            // A good check stores the address and opens the PIN page with "/login".
            StartTestBackEnd.enqueueJson(200, healthy)
            mouseClick(findChild(screen, "validateApi"))
            tryVerify(() => !notValid.visible, 3000)
            compare(StartTestBackEnd.requestCount(), 2)
            const paths = StartTestBackEnd.routerPaths()
            compare(paths.length, stackBefore + 1)
            compare(paths[paths.length - 1], "/login")
            compare(StartTestBackEnd.topRouteArguments().loginType, "/login")
            verify(AuthViewModel.apiUrlIsHealthy)
            verify(!AuthViewModel.isLoading)
        }

        function test_demoChecksTheDemoAddress() {
            const screen = createTemporaryObject(apiUrlComponent, root)
            const field = findChild(screen, "apiAddress")
            typeInto(field, "De")
            // The suggestions offer "DEMO"; picking it fills the field.
            let suggestion = null
            tryVerify(() => (suggestion = findChild(screen, "suggestion0")) !== null && suggestion.visible)
            wait(50)  // laid out where the user sees it
            mouseClick(suggestion)
            compare(field.text, "DEMO")
            StartTestBackEnd.enqueueJson(200, healthy)
            mouseClick(findChild(screen, "validateApi"))
            tryVerify(() => StartTestBackEnd.requestCount() === 1, 3000)
            // The demo address is this test's server.
            compare(StartTestBackEnd.requestPath(0), "/health")
            tryVerify(() => AuthViewModel.apiUrlIsHealthy, 3000)
            wait(50)  // a frame for the drawn logo's layer
            grabImage(screen).save("screenshots/apiurl_demo.png")
        }

        function test_authViewShowsTheStoreError_data() {
            return [
                { tag: "after a good check", loginType: "/login", logo: 96 },
                { tag: "from the route guard", loginType: "login", logo: 160 }
            ]
        }

        function test_authViewShowsTheStoreError(data) {
            const screen = createTemporaryObject(authComponent, root, { loginType: data.loginType })
            compare(findChild(screen, "authLogo").size, data.logo)
            const wrongPin = findChild(screen, "wrongPin")
            verify(!wrongPin.visible)
            StartTestBackEnd.setAuthStoreError("Api not valid")
            verify(wrongPin.visible)
            wait(50)  // a frame for the drawn logo's layer
            grabImage(screen).save("screenshots/auth_view_" + (data.loginType === "login" ? "guard" : "checked") + ".png")
            // The settings button opens nothing harmful while no drawer is built in.
            mouseClick(findChild(screen, "settingsButton"))
            verify(screen.visible)
        }
    }
}
