import QtQuick
import QtQuick.Controls
import Pellory

// Shows the dialogs and sheets that DialogHost is asked for, above the whole window, closes the
// one the host names, and reports each close with the content's result (dialog_host.h tells what
// a content may declare).
Item {
    id: layer

    // Open popups by the host's id.
    property var popups: ({})

    // `screen` names a QML type of the module, or is the address of a QML file.
    function screenComponent(screen) {
        const address = screen.indexOf(":") >= 0 ? screen : "qrc:/Pellory/" + screen + ".qml"
        const component = Qt.createComponent(address)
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

    // Tracks `popup` as `id` and reports its close with what `content()` holds as its result then.
    function track(id, popup, content) {
        popups[id] = popup
        popup.closed.connect(() => {
            delete layer.popups[id]
            const item = content()
            DialogHost.reportClosed(id, item && item.dialogResult !== undefined ? item.dialogResult : undefined)
        })
    }

    function dismissible(hostFlag, content) {
        return hostFlag && !(content && content.barrierDismissible === false)
    }

    // Popups made by this layer must not outlive it with their openers still waiting.
    Component.onDestruction: {
        for (const id in popups) {
            const popup = popups[id]
            delete popups[id]
            DialogHost.reportClosed(Number(id), undefined)
            popup.destroy()
        }
    }

    Connections {
        target: DialogHost

        function onDialogRequested(screen, properties, id, barrierDismissible) {
            const component = layer.screenComponent(screen)
            const dialog = component.status === Component.Ready ? layer.frame("FadeDialog", {}) : null
            if (!dialog) {
                DialogHost.reportClosed(id, undefined)
                return
            }
            const content = component.createObject(dialog.contentItem, properties)
            content.anchors.centerIn = dialog.contentItem
            dialog.implicitWidth = Qt.binding(() => content.implicitWidth)
            dialog.implicitHeight = Qt.binding(() => content.implicitHeight)
            // Bound: a content may refuse dismissal for a while (a payment that runs).
            dialog.barrierDismissible = Qt.binding(() => layer.dismissible(barrierDismissible !== false, content))
            if (content.closeRequested)
                content.closeRequested.connect(dialog.close)
            // A dialog may ask for a lighter barrier than the shell's 70 %, or for a barrier of its
            // own colour (the reset dialog).
            if (content.barrierOpacity !== undefined)
                dialog.barrierOpacity = content.barrierOpacity
            if (content.barrierColor !== undefined)
                dialog.barrierColor = Qt.binding(() => content.barrierColor)
            layer.track(id, dialog, () => content)
            dialog.open()
        }

        function onBottomSheetRequested(id, screen, properties, enableDrag, withOpacity) {
            const component = layer.screenComponent(screen)
            const sheet = component.status === Component.Ready ? layer.frame("BottomSheet", {
                view: component,
                viewProperties: properties,
                enableDrag: enableDrag,
                withOpacity: withOpacity
            }) : null
            if (!sheet) {
                DialogHost.reportClosed(id, undefined)
                return
            }
            layer.track(id, sheet, () => sheet.viewItem)
            sheet.open()
        }

        function onCloseRequested(id) {
            const popup = layer.popups[id]
            if (popup)
                popup.close()
        }
    }
}
