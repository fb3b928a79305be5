import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// Moves the open order of the current table to a free table. MOVE closes this sheet, starts the
// move and hands "acted" back, so that the actions sheet beneath closes too when it is a sheet;
// the table plan shows once the back end has moved it. The X closes this sheet alone.
Item {
    id: sheet

    property bool markAsAvailable: true
    property var dialogResult: undefined

    signal closeRequested()

    function move() {
        const tableA = TableCategoryViewModel.selectedTable
        const tableB = picker.targetId
        sheet.dialogResult = "acted"
        sheet.closeRequested()
        OrderSettingsViewModel.moveTableAsync(sheet.markAsAvailable, tableA, tableB)
    }

    objectName: "actionMove"
    implicitWidth: 1200
    implicitHeight: Window.height > 0 ? Window.height : 800

    TablePicker {
        id: picker

        variant: "move"
        Component.onCompleted: takeTables()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 10
        spacing: 0

        SheetTitleBand {
            Layout.fillWidth: true
            title: Lang.transfer_title
            onClose: sheet.closeRequested()
        }

        RouteRow {
            Layout.fillWidth: true
            source.color: Theme.primary
            source.text: (picker.currentCategoryName !== "" ? picker.currentCategoryName + " - " : "") + picker.currentTableName
            hasTarget: picker.hasTarget
            targetText: picker.targetText
        }

        Item { Layout.preferredHeight: 5 }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Label {
                text: Lang.transfer_mark_as_available
                font.pixelSize: 15
                color: Theme.onSurface
            }

            ToolButton {
                objectName: "markAsAvailable"
                contentItem: MaterialIcon {
                    name: sheet.markAsAvailable ? "check_box" : "check_box_outline_blank"
                    size: 30
                    color: Theme.secondary
                }
                onClicked: sheet.markAsAvailable = !sheet.markAsAvailable
            }
        }

        TablePickerList {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.fillHeight: true
            picker: picker
        }

        FilledButton {
            objectName: "moveButton"
            visible: picker.hasTarget
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            large: true
            text: Lang.transfer_title
            fillColor: Theme.tertiary
            labelColor: Theme.onTertiary
            onClicked: sheet.move()
        }
    }
}
