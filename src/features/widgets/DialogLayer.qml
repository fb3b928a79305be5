import QtQuick
import QtQuick.Controls
import Pellory

// Shows the dialogs and sheets that DialogHost is asked for, above the whole window.
Item {
    id: layer

    function screenComponent(screen) {
        const component = Qt.createComponent("qrc:/Pellory/" + screen + ".qml")
        if (component.status === Component.Error)
            console.warn("cannot open", screen, component.errorString())
        return component
    }

    // The dialog and sheet frames load on first use, by address: compiled on start-up they would
    // delay the first frame for a dialog nobody has asked for yet.
    function frame(name, properties) {
        const component = screenComponent(name)
        if (component.status !== Component.Ready)
            return null
        return component.createObject(layer.Overlay.overlay, Object.assign({ destroyOnClose: true }, properties))
    }

    Connections {
        target: DialogHost

        function onDialogRequested(screen, properties) {
            const component = layer.screenComponent(screen)
            if (component.status !== Component.Ready)
                return
            const dialog = layer.frame("FadeDialog", {})
            const content = component.createObject(dialog.contentItem, properties)
            content.anchors.centerIn = dialog.contentItem
            dialog.implicitWidth = Qt.binding(() => content.implicitWidth)
            dialog.implicitHeight = Qt.binding(() => content.implicitHeight)
            if (content.closeRequested)
                content.closeRequested.connect(dialog.close)
            // A dialog may ask for a lighter barrier than the shell's 70 %, or for a barrier of its
            // own colour (the reset dialog).
            if (content.barrierOpacity !== undefined)
                dialog.barrierOpacity = content.barrierOpacity
            if (content.barrierColor !== undefined)
                dialog.barrierColor = Qt.binding(() => content.barrierColor)
            dialog.open()
        }

        function onBottomSheetRequested(id, screen, properties, enableDrag, withOpacity) {
            const component = layer.screenComponent(screen)
            if (component.status !== Component.Ready) {
                DialogHost.reportSheetClosed(id)
                return
            }
            const sheet = layer.frame("BottomSheet", {
                view: component,
                viewProperties: properties,
                enableDrag: enableDrag,
                withOpacity: withOpacity
            })
            sheet.closed.connect(() => DialogHost.reportSheetClosed(id))
            sheet.open()
        }
    }
}
