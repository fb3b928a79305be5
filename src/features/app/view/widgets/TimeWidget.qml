import QtQuick
import Pellory

// The footer's clock: the day name, day/month and time in the given language, on the application
// clock, redrawn as it passes each whole minute (a tick counted from the last redraw let the
// clock lag up to a minute behind the time).
Text {
    id: clock

    property string lang: ""
    // When the time shown was taken.
    property date renderedAt

    function render() {
        const now = StringHelper.now()
        renderedAt = now
        const pad = (n) => (n < 10 ? "0" : "") + n
        const local = now.getFullYear() + "-" + pad(now.getMonth() + 1) + "-" + pad(now.getDate()) + "T"
                      + pad(now.getHours()) + ":" + pad(now.getMinutes()) + ":" + pad(now.getSeconds())
        text = StringHelper.formatDate(local, "dayNameMonthTime", lang)
    }

    // On the footer's black band.
    color: Theme.contentColorOn(Theme.shadow)
    font.pixelSize: 12
    font.weight: Font.Medium

    onLangChanged: render()
    Component.onCompleted: render()

    Connections {
        objectName: "clockTick"
        target: MinuteClock
        function onMinuteChanged() { clock.render() }
    }
}
