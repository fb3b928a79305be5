import QtQuick
import QtQuick.Controls
import Pellory

// A general dialog: modal over a black barrier at 70 %, closed by a tap on the barrier (unless
// barrierDismissible is false: then only its content's buttons close it), entering with a fade
// (ease-out) while it slides up from a tenth of its height below.
Popup {
    id: dialog

    property real barrierOpacity: 0.7
    // Black at barrierOpacity unless a dialog asks for its own barrier.
    property color barrierColor: Qt.rgba(0, 0, 0, barrierOpacity)
    // Set to destroy the popup once it has closed (dialogs made on demand).
    property bool destroyOnClose: false
    // false: neither a tap outside nor Escape closes it.
    property bool barrierDismissible: true

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 0
    closePolicy: barrierDismissible ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose
    background: null

    Overlay.modal: Rectangle {
        color: dialog.barrierColor
        Accessible.role: Accessible.Button
        Accessible.name: DialogHost.dismissLabel
    }

    contentItem.transform: Translate { id: slide }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { target: slide; property: "y"; from: dialog.height * 0.1; to: 0; duration: 250 }
        }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    onClosed: if (destroyOnClose) dialog.destroy()
}
