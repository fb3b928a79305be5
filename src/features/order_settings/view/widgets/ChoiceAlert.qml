import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// A small dialog that picks one entry of a list (order type, receipt language): the label above a
// drop-down, CANCEL and UPDATE. A tap outside closes it. The entry shown travels back to the
// opener in dialogResult however the dialog closes, so the next opening shows it again. UPDATE is
// off while the list is empty or the entry shown lacks the value the store needs.
AlertFrame {
    id: alert

    // [{name, <valueKey>}]
    property var choices: []
    property int index: 0
    property string label: ""
    property string emptyText: ""
    // The key of the value UPDATE hands on.
    property string valueKey: "id"
    property bool updated: false

    readonly property var chosen: index >= 0 && index < choices.length ? choices[index] : undefined
    readonly property bool usable: chosen !== undefined && chosen[valueKey] !== undefined && chosen[valueKey] !== null
    readonly property var dialogResult: ({ index: alert.index, update: alert.updated })

    // UPDATE with the entry shown; the dialog closes right after.
    signal confirmed(var choice)

    barrierDismissible: true

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 100
        spacing: 6

        Label {
            objectName: "choiceLabel"
            Layout.fillWidth: true
            text: alert.label
            font.pixelSize: 13
            color: Theme.onSurfaceVariant
        }

        ComboBox {
            id: choice

            objectName: "choiceBox"
            Layout.fillWidth: true
            visible: alert.choices.length > 0
            model: alert.choices
            textRole: "name"
            currentIndex: alert.index
            Material.accent: Theme.primary
            onActivated: i => alert.index = i
        }

        Label {
            objectName: "choiceEmpty"
            Layout.fillWidth: true
            visible: alert.choices.length === 0
            text: alert.emptyText
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: Theme.onSurface
        }

        Item { Layout.fillHeight: true }
    }

    DialogActions {
        updateEnabled: alert.usable
        onCancel: alert.closeRequested()
        onUpdate: {
            if (!alert.usable)
                return
            alert.updated = true
            alert.confirmed(alert.chosen)
            alert.closeRequested()
        }
    }
}
