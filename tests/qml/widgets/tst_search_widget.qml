import QtQuick
import QtTest
import Pellory

Item {
    id: root
    width: 400
    height: 200

    property var actions: []
    property var flags: []

    Component {
        id: searchComponent

        SearchWidget {
            width: 300
            onAction: (text) => root.actions.push(text)
            onSetIsSearching: (flag) => root.flags.push(flag)
        }
    }

    TestCase {
        name: "SearchWidget"
        when: windowShown

        function init() {
            root.actions = []
            root.flags = []
        }

        function test_placingTheFieldResetsTheOwner() {
            createTemporaryObject(searchComponent, root)
            compare(root.flags, [false])
            compare(root.actions, [""])
        }

        function test_everyChangeIsReported() {
            const search = createTemporaryObject(searchComponent, root)
            const field = findChild(search, "searchField")
            mouseClick(field)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(root.actions, ["", "a", "ab", "a", ""])
        }

        function test_clearWorksWhileNotSearching() {
            const search = createTemporaryObject(searchComponent, root, { isSearching: false })
            const field = findChild(search, "searchField")
            mouseClick(field)
            keyClick(Qt.Key_X)
            root.actions = []
            root.flags = []
            mouseClick(findChild(search, "clearButton"))
            compare(field.text, "")
            compare(root.flags, [false])
            compare(root.actions, [""])
            verify(!field.activeFocus)
        }

        function test_labelFollowsTheLanguage() {
            const search = createTemporaryObject(searchComponent, root)
            compare(findChild(search, "searchField").placeholderText, "Search")
        }
    }
}
