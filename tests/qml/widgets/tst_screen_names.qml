import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest

// Every screen that the router and the dialog host accept by name loads from the module and
// creates, with what its openers hand it.
Item {
    id: root
    width: 800
    height: 1280

    // What the openers always hand the screens that require it.
    readonly property var openedWith: ({
        ConfirmNavigate: { changeMode: "Tables" }
    })

    TestCase {
        name: "ScreenNames"
        when: windowShown

        function test_everyNamedScreenCreates_data() {
            return ScreenNames.all.map(screen => ({ tag: screen, screen: screen }))
        }

        function test_everyNamedScreenCreates(data) {
            const component = Qt.createComponent("qrc:/Pellory/" + data.screen + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const screen = createTemporaryObject(component, root, root.openedWith[data.screen] || {})
            verify(screen !== null, data.screen + " was not created")
        }
    }
}
