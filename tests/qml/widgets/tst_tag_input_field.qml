import QtQuick
import QtQuick.Controls
import QtTest
import Pellory

Item {
    id: root
    width: 500
    height: 300

    Component {
        id: fieldComponent
        TagInputField {
            width: 400
            hint: "Add tag..."
        }
    }

    TestCase {
        name: "TagInputField"
        when: windowShown

        function makeField(properties) {
            const field = createTemporaryObject(fieldComponent, root, properties)
            mouseClick(field.input)
            tryVerify(() => field.input.activeFocus)
            return field
        }

        function chips(field) {
            return findChild(field, "tagChips")
        }

        function test_typedTagsBecomeChipsAndRepeatsAreRefused() {
            const field = makeField({ separators: [" ", ","] })
            compare(field.input.placeholderText, "Add tag...")
            keyClick("v"); keyClick("i"); keyClick("p"); keyClick(",")
            compare(field.tags, ["VIP"])
            compare(field.input.text, "")
            compare(chips(field).count, 1)
            compare(field.input.placeholderText, "")

            keyClick("v"); keyClick("i"); keyClick("p"); keyClick(Qt.Key_Space)
            compare(field.tags, ["VIP"])
            compare(field.input.text, "")
            compare(findChild(field, "tagHelp").text, "You've already entered that")

            keyClick("b")
            compare(findChild(field, "tagHelp").text, Lang.tag_help_text)
            keyClick(Qt.Key_Return)
            compare(field.tags, ["VIP", "B"])
        }

        function test_aChipsCancelIconRemovesThatTag() {
            const field = makeField({ separators: [".", ","] })
            field.addTag("Terrace")
            field.addTag("Terrace")
            tryVerify(() => chips(field).itemAtIndex(1) !== null)
            const chip = chips(field).itemAtIndex(1)
            mouseClick(findChild(chip, "tagChipRemove"))
            compare(field.tags, ["Terrace"])
            compare(field.chosenTag(), "Terrace")
        }

        function test_readOnlyOnceTaggedWhereAsked() {
            const field = makeField({ separators: [".", ","], readOnlyWhenTagged: true })
            field.setTags(["WINDOW"])
            verify(field.input.readOnly)
            keyClick("x")
            compare(field.input.text, "")
            compare(field.chosenTag(), "WINDOW")
            field.removeAt(0)
            verify(!field.input.readOnly)
            keyClick("l"); keyClick("a"); keyClick("t"); keyClick("e")
            compare(field.chosenTag(), "late")
        }
    }
}
