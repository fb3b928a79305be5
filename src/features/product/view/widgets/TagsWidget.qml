import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The tag of the line being configured: one tag, typed (ended by "." or ",") or picked from the
// table's quick tags. SAVE hands the tag to the opener (the sheet's result): the chip, else what
// was typed, "" for nothing. The cross closes without handing anything.
Item {
    id: sheet

    // Its controls follow the app's scheme in whatever popup or page holds it.
    Material.theme: Theme.isDark ? Material.Dark : Material.Light

    property string title: ""
    // The line's tag, "" for none.
    property string tagText: ""
    // The tag SAVE hands on; undefined until then.
    property var dialogResult: undefined

    // The table's quick tags, each once, in the order first seen.
    readonly property var quickTags: {
        const seen = []
        const tags = TableCategoryViewModel.tableTags
        if (tags !== undefined) {
            for (let i = 0; i < tags.length; ++i) {
                if (seen.indexOf(tags[i]) < 0)
                    seen.push(tags[i])
            }
        }
        return seen
    }

    signal closeRequested()

    // The field starts from the line's tag. A sheet sets its content's properties after the
    // content is made, so the tag may arrive after the field.
    function startFromTag() {
        field.setTags(tagText === "" ? [] : [tagText])
    }

    onTagTextChanged: startFromTag()

    implicitWidth: 500
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        SheetHeader {
            Layout.fillWidth: true
            title: sheet.title
            onCloseTapped: sheet.closeRequested()
        }

        TagInputField {
            id: field

            objectName: "tagField"
            Layout.fillWidth: true
            separators: [".", ","]
            hint: Lang.tag_hint + "..."
            readOnlyWhenTagged: true
            maxChipsWidth: (sheet.Window.window ? sheet.Window.window.width : sheet.width) * 0.8
            Component.onCompleted: sheet.startFromTag()
        }

        ListView {
            objectName: "quickTags"
            visible: sheet.quickTags.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: sheet.quickTags

            delegate: Button {
                required property string modelData

                objectName: "quickTag"
                height: 36
                text: modelData
                flat: true
                background: Rectangle {
                    radius: 18
                    color: "transparent"
                    border.color: Theme.tertiary
                }
                contentItem: Label {
                    text: parent.text
                    color: Theme.tertiary
                    font.pixelSize: 13
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: field.addTag(modelData)
            }
        }

        FilledButton {
            objectName: "tagSave"
            Layout.alignment: Qt.AlignRight
            text: Lang.action_save
            onClicked: {
                sheet.dialogResult = field.chosenTag()
                sheet.closeRequested()
            }
        }
    }
}
