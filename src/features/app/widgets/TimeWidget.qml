import QtQuick
import Pellory

// The footer's clock: the day name, day/month and time in the given language, redrawn every
// 60 s counted from its last redraw (not aligned to whole minutes).
Text {
    id: clock

    property string lang: ""
    // The tick, counted from the last redraw.
    property int period: 60000
    // When the time shown was taken.
    property date renderedAt

    function render() {
        const now = new Date()
        renderedAt = now
        const pad = (n) => (n < 10 ? "0" : "") + n
        const local = now.getFullYear() + "-" + pad(now.getMonth() + 1) + "-" + pad(now.getDate()) + "T"
                      + pad(now.getHours()) + ":" + pad(now.getMinutes()) + ":" + pad(now.getSeconds())
        text = StringHelper.formatDate(local, "dayNameMonthTime", lang)
        tick.restart()
    }

    // On the footer's black band.
    color: Theme.contentColorOn(Theme.shadow)
    font.pixelSize: 12
    font.weight: Font.Medium

    onLangChanged: render()
    Component.onCompleted: render()

    Timer {
        id: tick

        objectName: "clockTick"
        interval: clock.period
        repeat: true
        onTriggered: clock.render()
    }
}
