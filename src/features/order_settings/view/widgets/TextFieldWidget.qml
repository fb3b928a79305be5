import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// One text field of a customer form (a "textfield" child): the child's caption inside the field,
// floating above it while the field has the focus or holds text; a red outline when `error` is
// set, grey otherwise. The VAT number is read-only and never reports: it comes only from the tax
// registry or the stored customer. Every other change is reported with the whole text.
Item {
    id: widget

    // The formChildModel drawn.
    property var child
    property string startText: ""
    property bool error: false
    // Called with the whole text on every change the user makes.
    property var reportChange: null

    readonly property string fieldId: child ? child.id : ""
    readonly property bool readOnly: fieldId === "afm"
    readonly property alias text: input.text
    readonly property bool floating: input.activeFocus || input.text.length > 0

    function setText(value) { input.text = value }

    objectName: "field_" + fieldId
    implicitWidth: 280
    implicitHeight: 56

    TextField {
        id: input

        objectName: "input_" + widget.fieldId
        anchors.fill: parent
        topPadding: 20
        bottomPadding: 6
        leftPadding: 12
        rightPadding: 12
        font.pixelSize: 15
        color: widget.readOnly ? Theme.onSurfaceVariant : Theme.onSurface
        readOnly: widget.readOnly
        selectByMouse: true
        inputMethodHints: widget.fieldId === "phone" || widget.fieldId === "mobile" ? Qt.ImhDialableCharactersOnly : Qt.ImhNone
        Material.accent: Theme.primary

        background: Rectangle {
            radius: 4
            color: "transparent"
            border.width: input.activeFocus || widget.error ? 2 : 1
            border.color: widget.error ? Theme.error : input.activeFocus ? Theme.primary : "grey"
        }

        onTextChanged: {
            if (!widget.readOnly && widget.reportChange && completed)
                widget.reportChange(text)
        }
        // The keyboard's action key moves on to the next field.
        onAccepted: nextItemInFocusChain(true).forceActiveFocus()

        // The starting text applies once: later changes of the owner's values do not touch what
        // a shown field holds.
        property bool completed: false
        Component.onCompleted: {
            text = widget.startText
            completed = true
        }
    }

    Label {
        objectName: "caption_" + widget.fieldId
        x: 12
        y: widget.floating ? 4 : (widget.height - height) / 2
        width: widget.width - 24
        text: widget.child ? widget.child.label : ""
        elide: Text.ElideRight
        font.pixelSize: widget.floating ? 11 : 14
        color: widget.error ? Theme.error : input.activeFocus ? Theme.primary : Theme.onSurfaceVariant
        Behavior on y { NumberAnimation { duration: 100 } }
    }
}
