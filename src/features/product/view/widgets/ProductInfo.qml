import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The product's information in the current language: name, descriptions, allergens and what it
// may contain ("-" where the back end gave nothing). Empty without texts.
Item {
    id: info

    // The product's texts (textModel values).
    property var text: []

    readonly property var entry: text !== undefined && text.length > 0 ? StringHelper.getText(text) : undefined

    signal closeRequested()

    function shown(value) {
        return value !== undefined && value !== null && value !== ""
    }

    implicitWidth: 500
    implicitHeight: entry !== undefined ? column.implicitHeight + 32 : 0

    ColumnLayout {
        id: column

        visible: info.entry !== undefined
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        SheetHeader {
            Layout.fillWidth: true
            title: info.entry !== undefined && info.shown(info.entry.text) ? info.entry.text : ""
            onCloseTapped: info.closeRequested()
        }

        Label {
            objectName: "infoShort"
            visible: info.entry !== undefined && info.shown(info.entry.shortDescription)
            Layout.fillWidth: true
            text: visible ? info.entry.shortDescription : ""
            font.pixelSize: 14
            color: Theme.onSurface
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "infoLong"
            visible: info.entry !== undefined && info.shown(info.entry.longDescription)
            Layout.fillWidth: true
            text: visible ? info.entry.longDescription : ""
            font.pixelSize: 13
            color: Theme.onSurfaceVariant
            wrapMode: Text.WordWrap
        }

        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; Layout.topMargin: 7; Layout.bottomMargin: 7; color: Theme.outlineVariant }

        Label {
            Layout.fillWidth: true
            text: Lang.product_allergens
            font.pixelSize: 13
            font.bold: true
            color: Theme.onSurface
        }

        Label {
            objectName: "infoAllergens"
            Layout.fillWidth: true
            text: info.entry !== undefined && info.shown(info.entry.allergens) ? info.entry.allergens : "-"
            font.pixelSize: 13
            color: Theme.onSurface
            wrapMode: Text.WordWrap
        }

        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; Layout.topMargin: 7; Layout.bottomMargin: 7; color: Theme.outlineVariant }

        Label {
            Layout.fillWidth: true
            text: Lang.product_may_contain
            font.pixelSize: 13
            font.bold: true
            color: Theme.onSurface
        }

        Label {
            objectName: "infoMayContain"
            Layout.fillWidth: true
            text: info.entry !== undefined && info.shown(info.entry.mayContain) ? info.entry.mayContain : "-"
            font.pixelSize: 13
            color: Theme.onSurface
            wrapMode: Text.WordWrap
        }
    }
}
