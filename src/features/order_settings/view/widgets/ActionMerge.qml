import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Merges the current table (A) with another table (B). The current table is marked on its tile
// and cannot be chosen, so MERGE always joins two tables. MERGE closes the sheet at every width:
// left open on a phone it offered MERGE again over counts of tables that no longer held, and the
// waiter could not tell that the merge had gone out. The actions sheet beneath stays open, now for
// the joined table; the X closes this sheet alone.
Item {
    id: sheet

    signal closeRequested()

    function merge() {
        const tableA = picker.currentTableId
        const tableB = picker.targetId
        sheet.closeRequested()
        OrderSettingsViewModel.mergeTableAsync(tableA, tableB)
    }

    objectName: "actionMerge"
    implicitWidth: 1200
    implicitHeight: Window.height > 0 ? Window.height : 800

    TablePicker {
        id: picker

        variant: "merge"
        Component.onCompleted: takeTables()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 10
        spacing: 0

        SheetTitleBand {
            Layout.fillWidth: true
            title: Lang.action_merge_order
            onClose: sheet.closeRequested()
        }

        RouteRow {
            Layout.fillWidth: true
            source.color: picker.hasCurrentTable ? Theme.secondary : "grey"
            source.text: picker.currentTableName
            middleIcon: "link"
            middleColor: "grey"
            hasTarget: picker.hasTarget
            targetText: picker.targetText
        }

        Item { Layout.preferredHeight: 5 }

        TablePickerList {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.fillHeight: true
            picker: picker
            idleBarColor: "grey"
            currentTileColor: Theme.surfaceContainerHigh
            currentLabelBold: true
        }

        FilledButton {
            objectName: "mergeButton"
            visible: picker.hasCurrentTable && picker.hasTarget
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            large: true
            text: Lang.action_merge_order
            fillColor: Theme.tertiary
            labelColor: Theme.onTertiary
            onClicked: sheet.merge()
        }
    }
}
