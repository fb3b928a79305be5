import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material.impl
import Pellory

// The modal sheet that rises from the bottom edge. Wide windows give it between half and 0.7 of
// their width; mobile-class windows their whole width. A tap outside closes it, and so does a
// downward drag unless enableDrag is false; a view that declares barrierDismissible false is closed
// only by its own buttons (and by a drag, where enabled), one that declares dragDismissible false
// is not closed by a drag. A view that declares holdsTypedInput true (the user has typed into it)
// is closed only by its own buttons, so a slip never throws away what was typed. withOpacity
// makes it see-through and dims nothing.
// It keeps to the window's safe area; desktop windows have no insets, so that is the whole window.
Popup {
    id: sheet

    property Component view: null
    property var viewProperties: ({})
    property bool enableDrag: true
    property bool withOpacity: false
    property bool destroyOnClose: false
    // The view made from `view`, once loaded.
    readonly property Item viewItem: holder.item
    readonly property bool holdsTypedInput: viewItem !== null && viewItem.holdsTypedInput === true
    readonly property bool barrierDismissible: !holdsTypedInput && !(viewItem && viewItem.barrierDismissible === false)
    readonly property bool dragDismissible: enableDrag && !holdsTypedInput && !(viewItem && viewItem.dragDismissible === false)

    readonly property real windowWidth: parent ? parent.width : 0
    readonly property real windowHeight: parent ? parent.height : 0
    readonly property bool mobile: StringHelper.isMobile(windowWidth)
    readonly property bool wide: !mobile && windowWidth > 800
    readonly property real minWidth: wide ? windowWidth * 0.5 : windowWidth
    readonly property real maxWidth: wide ? windowWidth * 0.7 : windowWidth

    parent: Overlay.overlay
    modal: true
    dim: true
    padding: 0
    closePolicy: barrierDismissible ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose

    width: Math.max(minWidth, Math.min(maxWidth, holder.implicitWidth + 2 * inner.padding + 2))
    height: Math.min(windowHeight, holder.implicitHeight + 2 * inner.padding + 1)
    x: (windowWidth - width) / 2
    y: windowHeight - height + drag.offset

    Overlay.modal: Rectangle {
        color: sheet.withOpacity ? "transparent" : Qt.rgba(Theme.surfaceContainerHighest.r, Theme.surfaceContainerHighest.g,
                                                          Theme.surfaceContainerHighest.b, 0.7)
    }

    readonly property int elevation: 4

    background: Rectangle {
        color: sheet.withOpacity ? Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.85) : Theme.surfaceContainerHighest
        layer.enabled: sheet.elevation > 0
        layer.effect: ElevationEffect { elevation: sheet.elevation }
    }

    contentItem: Item {
        id: inner

        readonly property real padding: sheet.mobile ? 0 : 10

        // The inner box: a grey border on top, left and right, top corners rounded.
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -radius
            radius: 4
            color: sheet.withOpacity ? Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.3) : Theme.surface
            border.color: "grey"
            border.width: 1
        }

        Loader {
            id: holder

            anchors.fill: parent
            anchors.margins: inner.padding
            sourceComponent: sheet.view
            onLoaded: {
                for (const key in sheet.viewProperties)
                    item[key] = sheet.viewProperties[key]
                // A view closes its sheet through a closeRequested() signal.
                if (item.closeRequested)
                    item.closeRequested.connect(sheet.close)
            }
        }

        DragHandler {
            id: drag

            property real offset: 0

            enabled: sheet.dragDismissible
            // A list or form that scrolls keeps its own gesture: only a drag that nothing inside
            // takes (the title, an empty part) pulls the sheet down.
            grabPermissions: PointerHandler.CanTakeOverFromHandlersOfSameType | PointerHandler.ApprovesTakeOverByAnything
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onTranslationChanged: offset = Math.max(0, translation.y)
            onActiveChanged: {
                if (!active) {
                    if (offset > sheet.height * 0.25)
                        sheet.close()
                    offset = 0
                }
            }
        }
    }

    onClosed: if (destroyOnClose) sheet.destroy()
}
