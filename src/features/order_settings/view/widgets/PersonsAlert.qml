import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The number-of-persons dialog: a three-digit field filled with `persons`. UPDATE sends a whole
// number of 0 to 999 and closes; an empty field or any other text ("abc", "-2") sends nothing,
// leaves the dialog open and says under the field what it takes. CANCEL closes without a change.
AlertFrame {
    id: alert

    property int persons: 0
    // UPDATE met a text that is no number of persons; cleared as the field is edited.
    property bool refused: false

    function update() {
        const persons = OrderSettingsViewModel.personsFromText(field.text)
        if (persons === undefined) {
            alert.refused = true
            return
        }
        OrderSettingsViewModel.updateNumberOfPersonsAsync(persons)
        alert.closeRequested()
    }

    objectName: "personsAlert"
    title: Lang.order_number_of_persons

    TextField {
        id: field

        objectName: "personsField"
        Layout.fillWidth: true
        maximumLength: 3
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        placeholderText: Lang.order_number_of_persons
        placeholderTextColor: Theme.onSurfaceVariant
        color: Theme.onSurface
        font.pixelSize: 16
        topPadding: 8
        bottomPadding: 8
        Material.accent: Theme.primary
        background: DialogFieldFrame { focused: field.activeFocus }
        Component.onCompleted: text = String(alert.persons)
        // After the field has placed its cursor for the tap.
        onReleased: Qt.callLater(selectAll)
        onAccepted: alert.update()
        onTextEdited: alert.refused = false
    }

    Label {
        objectName: "personsError"
        visible: alert.refused
        Layout.fillWidth: true
        text: Lang.order_persons_invalid
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.error
        font.pixelSize: 14
    }

    DialogActions {
        onCancel: alert.closeRequested()
        onUpdate: alert.update()
    }
}
