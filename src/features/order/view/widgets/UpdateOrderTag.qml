import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The tag editor of the bulk tag edit: a tag field (space or comma ends a tag, upper-cased; a tag
// entered twice is refused), the table's quick tags (taken as they are), CANCEL and ADD. ADD gives
// the selected lines the first entered tag, else the text typed as it stands (possibly empty).
Item {
    id: editor

    // The table's quick tags when the editor opened; tags added elsewhere later do not show.
    readonly property var currentTableTags: TableCategoryViewModel.tableTags !== undefined ? TableCategoryViewModel.tableTags.slice() : []

    signal closeRequested()

    function add() {
        OrderViewModel.setNewTag(field.chosenTag())
        OrderViewModel.updatePartialOrderTagAsync()
        editor.closeRequested()
    }

    objectName: "updateOrderTag"
    implicitWidth: 300
    implicitHeight: 250

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        TagInputField {
            id: field

            objectName: "tagField"
            Layout.fillWidth: true
            separators: [" ", ","]
            hint: Lang.tag_hint + "..."
            maxChipsWidth: (editor.Window.window ? editor.Window.window.width : editor.width) * 0.8
        }

        ListView {
            objectName: "quickTags"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: editor.currentTableTags

            delegate: Button {
                required property string modelData

                objectName: "quickTag"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: modelData
                flat: true
                background: Rectangle {
                    radius: 18
                    color: "transparent"
                    border.color: Theme.outline
                }
                contentItem: Label {
                    text: parent.text
                    textFormat: Text.PlainText
                    color: Theme.onSurface
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: field.setTags([modelData])
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true

            FilledActionButton {
                objectName: "tagCancel"
                text: Lang.action_cancel
                fillColor: Theme.onSurface
                textColor: Theme.surface
                onClicked: editor.closeRequested()
            }
            Item { Layout.fillWidth: true }
            FilledActionButton {
                objectName: "tagAdd"
                text: Lang.action_add
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                onClicked: editor.add()
            }
        }
    }
}
