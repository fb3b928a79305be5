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
    // False while the frame is covered by a newer one: its notices then keep their time but do
    // not show over a screen they do not belong to.
    property bool shown: true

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
    // The space between the bar and what it stands above.
    readonly property real gap: fullWidth ? 0 : 10

    // An item's rectangle in the window, summed up its parents so that a binding reading it
    // follows every move of the item and of what holds it (a popup's item sits in the overlay
    // at the window's origin).
    function windowRect(item) {
        let x = 0
        let y = 0
        for (let at = item; at; at = at.parent) {
            x += at.x
            y += at.y
        }
        return Qt.rect(x, y, item.width, item.height)
    }

    function inOverlay(item) {
        for (let at = item; at; at = at.parent)
            if (at === barPopup.parent)
                return true
        return false
    }

    // Where the bar's foot goes: at the foot of the queue's area unless a main action on screen
    // (MainActions) lies there, then just above it, so that the action still takes the tap. An
    // action of the page under an open dialog or sheet is out of reach and does not count.
    function barBottom(areaBottom, barLeft, barWidth, barHeight) {
        const actions = MainActions.items
        const covered = DialogHost.openCount > 0
        let bottom = areaBottom
        // Lifted above one action, the bar may meet another higher up.
        for (let pass = 0; pass <= actions.length; ++pass) {
            let lifted = false
            for (const action of actions) {
                if (!action.visible || action.width <= 0 || action.height <= 0)
                    continue
                if (covered && !inOverlay(action))
                    continue
                const r = windowRect(action)
                const besides = r.x + r.width <= barLeft || r.x >= barLeft + barWidth
                const clear = r.y >= bottom || r.y + r.height <= bottom - barHeight
                if (besides || clear)
                    continue
                bottom = r.y - gap
                lifted = true
            }
            if (!lifted)
                break
        }
        return Math.max(barHeight, bottom)
    }

    // A popup of its own in the window's overlay, so that the notice shows over the dialogs,
    // sheets and pages that stand over the main screen (a payment screen among them) rather than
    // beneath them, and stays put when a page slides the frame aside.
    Popup {
        id: barPopup

        parent: queue.Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: queue.barBottom((parent ? parent.height : queue.height) - queue.bottomInset - queue.gap, x, width, height)
           - height + bar.dragOffset
        z: 1000
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: internal.current !== null && queue.shown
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
                color: Theme.contentColorOn(bar.color)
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
                    color: Theme.contentColorOn(bar.color)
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
