import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The hold form, in place of the cart's lines: the call name the order is held under (any text,
// none too), BACK to the lines and SAVE. On a phone in the takeaway flow SAVE goes on to the
// catalogue, ready for the next order.
ColumnLayout {
    id: form

    // Run when the form is left (BACK, and the end of SAVE).
    property var action: null
    property string callname: ""

    function leave() {
        if (typeof action === "function")
            action()
    }

    objectName: "onHoldForm"
    spacing: 16

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        color: Theme.surfaceContainerHighest

        Label {
            anchors.centerIn: parent
            text: Lang.takeaway_on_hold
            font.pixelSize: 18
            font.weight: Font.Medium
            color: Theme.onSurface
        }
    }

    TextField {
        objectName: "callNameField"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        placeholderText: Lang.takeaway_callname
        placeholderTextColor: "grey"
        color: Theme.onSurface
        font.pixelSize: 16
        onTextChanged: form.callname = text
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 12

        FilledActionButton {
            objectName: "onHoldBack"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: Lang.action_back
            fillColor: Theme.onSurface
            textColor: Theme.surface
            onClicked: form.leave()
        }

        FilledActionButton {
            objectName: "onHoldSave"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: Lang.action_save
            fillColor: Theme.tertiary
            textColor: Theme.onTertiary
            onClicked: {
                OrderViewModel.setOrderOnHoldAsync(form.callname)
                form.leave()
                if (AppViewModel.isMobile && AppViewModel.mode === AppMode.takeaway)
                    AppViewModel.navigateAsync(MainPage.Catalogue)
            }
        }
    }

    Item { Layout.fillHeight: true }
}
