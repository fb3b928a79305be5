import QtQuick
import Pellory

// Opens the product editor for the copy of a sent line once the copy is granted (the order store
// holds a one-call token for it and no permission is pending), at most once per granted copy.
// The check runs after the store action that changed the state has run to its end.
QtObject {
    id: opener

    property bool enabled: true

    function check() {
        if (enabled && OrderViewModel.takeCopyEditorTurn())
            ProductViewModel.getProductByIdAsync("edit", OrderViewModel.productToCopy, OrderViewModel.cartIdToCopy, true, false)
    }

    onEnabledChanged: Qt.callLater(opener.check)
    Component.onCompleted: Qt.callLater(opener.check)

    property Connections watch: Connections {
        target: OrderViewModel

        function onNeedAccessChanged() { Qt.callLater(opener.check) }
        function onTempTokenChanged() { Qt.callLater(opener.check) }
        function onNavigateToEditChanged() { Qt.callLater(opener.check) }
        function onIsNavigateChanged() { Qt.callLater(opener.check) }
    }
}
