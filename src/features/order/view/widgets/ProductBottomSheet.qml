import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// A sheet that shows one text under a title and a label (a line's comments), with a close button.
Item {
    id: sheet

    property string title: ""
    property string label: ""
    property string text: ""

    signal closeRequested()

    objectName: "productBottomSheet"
    implicitWidth: 500
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            Label {
                objectName: "sheetTitle"
                Layout.fillWidth: true
                text: sheet.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.primary
                font.pixelSize: 16
                font.weight: Font.Medium
            }

            AbstractButton {
                objectName: "sheetClose"
                implicitWidth: 32
                implicitHeight: 32
                onClicked: sheet.closeRequested()
                contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.onSurface }
                background: null
            }
        }

        Label {
            Layout.fillWidth: true
            text: sheet.label
            color: Theme.onSurface
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        // A long comment scrolls inside the sheet, which never grows past the window.
        Flickable {
            id: scroll

            objectName: "sheetTextScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            contentWidth: width
            contentHeight: textLabel.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Label {
                id: textLabel

                objectName: "sheetText"
                width: scroll.width
                text: sheet.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.onSurface
                font.pixelSize: 14
            }
        }
    }
}
