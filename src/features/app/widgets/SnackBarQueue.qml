import QtQuick
import QtQuick.Controls
import Pellory

// The main screen's notices as floating snack bars, one at a time in the order given, each for
// its own duration. A bar closes with its close button, a downward swipe or when its time is up;
// the next one follows after the current frame.
Item {
    id: queue

    // Mobile bars take the whole width; others are 400 wide.
    property bool fullWidth: false

    // The notice on screen ({message, type, duration}) and how many wait behind it.
    readonly property var current: internal.current
    readonly property int waiting: internal.pending.length
    // The bar itself, drawn in a popup of its own (below).
    readonly property alias bar: bar

    // "success" shows in the tertiary colour, "error" in the error colour, anything else
    // ("info", "warning", none) in the primary colour.
    function colorFor(type) {
        if (type === "success")
            return Theme.tertiary
        if (type === "error")
            return Theme.error
        return Theme.primary
    }

    function enqueue(message, type, duration) {
        internal.pending = internal.pending.concat([{ message: message, type: type, duration: duration }])
        Qt.callLater(internal.showNext)
    }

    // Closes the bar on screen; the next one follows.
    function dismiss() {
        if (internal.current === null)
            return
        timer.stop()
        internal.current = null
        Qt.callLater(internal.showNext)
    }

    QtObject {
        id: internal

        property var current: null
        property var pending: []

        function showNext() {
            if (current !== null || pending.length === 0)
                return
            current = pending[0]
            pending = pending.slice(1)
            bar.dragOffset = 0
            timer.interval = Math.max(1, current.duration)
            timer.restart()
        }
    }

    // On the stores' clock, so that a notice's time can be followed to the millisecond.
    ClockTimer {
        id: timer

        onTriggered: queue.dismiss()
    }

    // What the queue leaves free below it in its frame (the footer, the bottom bar).
    readonly property real bottomInset: parent ? parent.height - y - height : 0

    // A popup of its own in the window's overlay, so that the notice shows over the dialogs,
    // sheets and pages that stand over the main screen (a payment screen among them) rather than
    // beneath them, and stays put when a page slides the frame aside.
    Popup {
        id: barPopup

        parent: queue.Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: (parent ? parent.height : queue.height) - queue.bottomInset - height - (queue.fullWidth ? 0 : 10) + bar.dragOffset
        z: 1000
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: internal.current !== null
        enter: null
        exit: null
        width: queue.fullWidth ? queue.width : Math.min(400, queue.width)
        height: Math.max(48, message.implicitHeight + 16)
        background: null

        contentItem: Rectangle {
            id: bar

            property real dragOffset: 0

            objectName: "snackBar"
            visible: internal.current !== null
            radius: queue.fullWidth ? 0 : 4
            color: internal.current ? queue.colorFor(internal.current.type) : "transparent"

            Label {
                id: message

                objectName: "snackText"
                anchors.left: parent.left
                anchors.right: close.left
                anchors.leftMargin: close.width
                anchors.verticalCenter: parent.verticalCenter
                text: internal.current ? internal.current.message : ""
                color: Theme.onTertiary
                font.pixelSize: 14
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            AbstractButton {
                id: close

                objectName: "snackClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                onClicked: queue.dismiss()

                contentItem: MaterialIcon {
                    name: "close"
                    size: 20
                    color: Theme.onTertiary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // A downward swipe dismisses the bar.
            DragHandler {
                target: null
                xAxis.enabled: false
                onTranslationChanged: bar.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (!active) {
                        if (bar.dragOffset > bar.height / 2)
                            queue.dismiss()
                        bar.dragOffset = 0
                    }
                }
            }
        }
    }
}
