pragma Singleton
import QtQuick
import QtQuick.Controls

// Opens the product screen's sheets (information, tag, comments) in the shared bottom sheet over
// the window of `from`. `properties` go to the sheet's content; a content that delivers a text
// calls the callback it was given among them.
QtObject {
    function open(from, screen, properties) {
        const frame = Qt.createComponent("qrc:/Pellory/BottomSheet.qml")
        const view = Qt.createComponent("qrc:/Pellory/" + screen + ".qml")
        if (frame.status !== Component.Ready || view.status !== Component.Ready) {
            console.warn("cannot open", screen, frame.errorString(), view.errorString())
            return null
        }
        const sheet = frame.createObject(from.Overlay.overlay, {
            view: view,
            viewProperties: properties,
            destroyOnClose: true
        })
        sheet.open()
        return sheet
    }
}
