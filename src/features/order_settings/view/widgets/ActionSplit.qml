import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// Moves some of the sent units of the current table to another table, in two steps: the units
// (SELECT TABLE, refused when they are all the table's units: that is a move), then the target
// table (SPLIT, or BACK to choose the units anew). SPLIT closes this sheet, starts the split and
// hands "acted" back, so that the actions sheet beneath closes too when it is a sheet. The X
// closes this sheet alone.
Item {
    id: sheet

    property var dialogResult: undefined
    readonly property bool tableStep: split.step === "selectTable"

    signal closeRequested()

    objectName: "actionSplit"
    implicitWidth: 1200
    implicitHeight: Window.height > 0 ? Window.height : 800

    SplitSheetState {
        id: split

        Component.onCompleted: open()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 10
        spacing: 0

        SheetTitleBand {
            Layout.fillWidth: true
            title: Lang.split_title
            onClose: sheet.closeRequested()
        }

        RouteRow {
            Layout.fillWidth: true
            source.objectName: "splitUnits"
            source.color: split.units.selectedCount > 0 ? Theme.secondary : "grey"
            source.icon: "restaurant"
            source.text: split.units.selectedCount + " / " + split.units.totalProducts
            middleColor: sheet.tableStep ? Theme.secondary : "grey"
            hasTarget: split.tables.hasTarget
            targetText: split.tables.targetText
        }

        Item { Layout.preferredHeight: 5 }

        Rectangle {
            objectName: "splitError"
            visible: split.error !== ""
            Layout.fillWidth: true
            implicitHeight: errorText.implicitHeight + 16
            color: Theme.error

            Label {
                id: errorText

                anchors.centerIn: parent
                width: Math.min(300, parent.width - 20)
                horizontalAlignment: Text.AlignHCenter
                text: split.error
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 15
                color: Theme.onError
            }
        }

        SelectProducts {
            visible: !sheet.tableStep
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 5
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            picker: split.units
        }

        TablePickerList {
            visible: sheet.tableStep
            Layout.fillWidth: true
            Layout.fillHeight: true
            picker: split.tables
            idleBarColor: Theme.onSurface
            boldNames: false
            currentTileColor: Theme.surfaceContainerHighest
            currentLabelBold: false
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 8
            spacing: 10

            FilledButton {
                objectName: "splitSelectTable"
                visible: !sheet.tableStep
                Layout.fillWidth: true
                text: Lang.split_select_table
                onClicked: split.selectTable()
            }

            FilledButton {
                objectName: "splitBack"
                visible: sheet.tableStep && split.showBack
                large: true
                text: Lang.action_back
                fillColor: "grey"
                labelColor: "white"
                onClicked: split.back()
            }

            FilledButton {
                objectName: "splitButton"
                visible: sheet.tableStep && split.showSplit
                Layout.fillWidth: true
                large: true
                text: Lang.split_title
                fillColor: Theme.tertiary
                labelColor: Theme.onTertiary
                onClicked: {
                    sheet.dialogResult = "acted"
                    if (split.split())
                        sheet.closeRequested()
                    else
                        sheet.dialogResult = undefined
                }
            }
        }
    }
}
