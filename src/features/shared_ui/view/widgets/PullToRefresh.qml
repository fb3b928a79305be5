import QtQuick
import Pellory

// Pull-to-refresh for a vertical Flickable (a grid or list): dragging the content down past
// `threshold` and letting go calls `refresh`, a function returning a task with then() (a store's
// QmlTask); the spinner shows until the task completes. Place it over the flickable:
//
//     GridView { id: grid; ... }
//     PullToRefresh { flickable: grid; refresh: () => TableCategoryViewModel.getTableCategoriesAsync() }
Item {
    id: pull

    property Flickable flickable: null
    property var refresh: null
    property real threshold: 60
    property bool refreshing: false
    readonly property real distance: flickable ? Math.max(0, -flickable.verticalOvershoot) : 0

    function start() {
        if (refreshing || !refresh)
            return
        refreshing = true
        const task = refresh()
        if (task && task.then)
            task.then(() => { pull.refreshing = false })
        else
            refreshing = false
    }

    anchors.fill: flickable
    z: 1

    Connections {
        target: pull.flickable

        function onDragEnded() {
            if (pull.distance >= pull.threshold)
                pull.start()
        }
    }

    Rectangle {
        objectName: "pullIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: pull.refreshing ? 16 : Math.min(pull.distance, pull.threshold) - height
        width: 40
        height: 40
        radius: 20
        visible: pull.refreshing || pull.distance > 0
        color: Theme.surfaceContainerHighest
        border.color: Theme.outlineVariant

        LoaderWidget {
            anchors.centerIn: parent
            scale: 0.5
        }
    }
}
