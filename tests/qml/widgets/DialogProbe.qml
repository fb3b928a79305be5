import QtQuick
import QtQuick.Controls

// A dialog content for the dialog-layer tests: OK returns `answer`, and `dismissible` false keeps
// it open on a tap outside.
Rectangle {
    id: probe

    property string answer: ""
    property bool dismissible: true
    property var dialogResult
    readonly property bool barrierDismissible: dismissible

    signal closeRequested()

    objectName: "dialogProbe"
    implicitWidth: 200
    implicitHeight: 120
    color: "white"

    Button {
        objectName: "probeOk"
        anchors.centerIn: parent
        text: "OK"
        onClicked: {
            probe.dialogResult = probe.answer
            probe.closeRequested()
        }
    }
}
