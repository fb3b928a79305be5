import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// A text field that turns typed text into tags, shown as chips in front of the cursor.
//
//     TagInputField {
//         id: tagField
//         separators: [" ", ","]               // typing one ends a tag (Enter does too)
//         hint: Lang.tag_hint + "..."          // shown only while no tag is entered
//         readOnlyWhenTagged: false            // true: typing makes at most one tag
//         Component.onCompleted: setTags(tagText === "" ? [] : [tagText])
//     }
//     tagField.addTag("Terrace")               // a quick tag: as it is, no duplicate check
//     tagField.setTags(["Terrace"])            // the entered tags become these
//     tagField.chosenTag()                     // the first tag, else the typed text as typed
//
// A typed tag is trimmed and upper-cased; an empty one is none, one equal to an entered tag is
// refused with "You've already entered that" under the field. Each chip's cancel icon removes that
// tag. The chips take at most `maxChipsWidth` and scroll sideways. The rules live in
// TagInputController (tag_input_state.h).
Item {
    id: field

    property alias separators: controller.separators
    readonly property alias tags: controller.tags
    readonly property alias typedText: controller.text
    readonly property alias errorText: controller.errorText
    property string hint: ""
    property string helpText: Lang.tag_help_text
    property bool readOnlyWhenTagged: false
    property real maxChipsWidth: (field.Window.window ? field.Window.window.width : 400) * 0.8
    readonly property alias input: input

    function addTag(tag) { controller.addTag(tag) }
    function setTags(tags) { controller.tags = tags }
    function removeAt(index) { controller.removeAt(index) }
    function chosenTag() { return controller.chosenTag() }

    implicitWidth: 300
    implicitHeight: box.height + helpLine.implicitHeight + 4

    TagInputController { id: controller }

    Rectangle {
        id: box

        anchors.left: parent.left
        anchors.right: parent.right
        height: 44
        radius: 4
        color: "transparent"
        border.width: input.activeFocus ? 2 : 1
        border.color: controller.errorText !== "" ? Theme.error : input.activeFocus ? Theme.primary : Theme.outline

        // A tap anywhere on the field puts the cursor in it.
        MouseArea {
            anchors.fill: parent
            onClicked: input.forceActiveFocus()
        }

        ListView {
            id: chips

            objectName: "tagChips"
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter

            readonly property real shownWidth: Math.max(0, Math.min(contentWidth, field.maxChipsWidth, box.width * 0.8))

            width: shownWidth
            height: 28
            orientation: ListView.Horizontal
            spacing: 4
            clip: true
            interactive: contentWidth > width
            model: controller.tags

            // New chips scroll into view. The end is taken when the scroll starts, and taken
            // again when the width changes meanwhile: tags set before the field is laid out (a
            // sheet opening on the line's tag) first meet a width of 0.
            function scrollToEnd() {
                scroll.to = Math.max(0, contentWidth - shownWidth)
                scroll.restart()
            }

            onCountChanged: scrollToEnd()
            onShownWidthChanged: {
                if (scroll.running || contentX > Math.max(0, contentWidth - shownWidth))
                    scrollToEnd()
            }

            NumberAnimation {
                id: scroll
                target: chips
                property: "contentX"
                duration: 300
            }

            delegate: Rectangle {
                required property string modelData
                required property int index

                objectName: "tagChip"
                height: 28
                width: chipRow.implicitWidth + 16
                radius: 20
                color: "#4A895C"

                Row {
                    id: chipRow

                    anchors.centerIn: parent
                    spacing: 4

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        color: "white"
                        font.pixelSize: 13
                    }

                    MaterialIcon {
                        objectName: "tagChipRemove"
                        anchors.verticalCenter: parent.verticalCenter
                        name: "cancel"
                        size: 14
                        color: "#E9E9E9"

                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6
                            onClicked: controller.removeAt(index)
                        }
                    }
                }
            }
        }

        TextField {
            id: input

            objectName: "tagInput"
            anchors.left: chips.right
            anchors.leftMargin: chips.count > 0 ? 6 : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            readOnly: field.readOnlyWhenTagged && controller.tags.length > 0
            placeholderText: controller.tags.length === 0 ? field.hint : ""
            color: Theme.onSurface
            font.pixelSize: 14
            topPadding: 8
            bottomPadding: 8
            Material.accent: Theme.primary
            background: null
            inputMethodHints: Qt.ImhNoPredictiveText

            onTextEdited: {
                const kept = controller.edit(text)
                if (kept !== text)
                    text = kept
            }
            onAccepted: {
                controller.submit()
                text = ""
            }
        }
    }

    Label {
        id: helpLine

        objectName: "tagHelp"
        anchors.top: box.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        text: controller.errorText !== "" ? controller.errorText : field.helpText
        color: controller.errorText !== "" ? Theme.error : Theme.onSurfaceVariant
        font.pixelSize: 12
        wrapMode: Text.WordWrap
    }
}
