import QtQuick
import QtQuick.Controls
import Pellory

// The time an order line was made, "HH:mm" in the screen's language; nothing without a time.
Label {
    id: time

    objectName: "productTime"

    // An ISO date-time text, or undefined.
    property var time
    readonly property real scale: AppViewModel.preferences && AppViewModel.preferences.orderItemScale
                                  ? AppViewModel.preferences.orderItemScale : 1.0
    readonly property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                           ? AppViewModel.defaultLanguage.code : ""

    visible: time.time !== undefined && time.time !== null
    text: visible ? StringHelper.formatDate(time.time, "time", languageCode) : ""
    font.pixelSize: 11 * scale
    color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
}
