import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The comments of the line being configured: a three-line field started from the line's
// comments. SAVE hands what the field shows to the opener (the sheet's result) and closes; the
// cross closes without handing anything.
Item {
    id: sheet

    // Its controls follow the app's scheme in whatever popup or page holds it.
    Material.theme: Theme.isDark ? Material.Dark : Material.Light

    property string title: ""
    property string text: ""
    // The comments SAVE hands on; undefined until then.
    property var dialogResult: undefined

    signal closeRequested()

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

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 3 * 20 + 24

            TextArea {
                id: field

                objectName: "commentsField"
                text: sheet.text
                placeholderText: Lang.product_comments
                placeholderTextColor: "grey"
                wrapMode: TextEdit.Wrap
                leftPadding: 10
                rightPadding: 10
                topPadding: 8
                bottomPadding: 8
                font.pixelSize: 15
                color: Theme.onSurface
                Material.accent: Theme.primary
                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    border.color: Theme.primary
                    border.width: field.activeFocus ? 2 : 1
                }
            }
        }

        FilledButton {
            objectName: "commentsSave"
            Layout.alignment: Qt.AlignRight
            text: Lang.action_save
            onClicked: {
                sheet.dialogResult = field.text
                sheet.closeRequested()
            }
        }
    }
}
