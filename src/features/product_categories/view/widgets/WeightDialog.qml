import QtQuick
import Pellory

// The weight entry in the shared dialog frame. Standalone it is 620 high while the weight shows
// and 300 while it does not; embedded in the product screen it is 700 high.
CustomDialog {
    id: dialog

    objectName: "weightDialog"

    property var item: undefined
    property bool isStandalone: true
    readonly property real barrierOpacity: 0.54

    signal closeRequested()

    dialogHeight: !isStandalone ? 700 : ProductViewModel.showWeight ? 620 : 300

    WeightItem {
        anchors.fill: parent
        item: dialog.item
        isStandalone: dialog.isStandalone
        onCloseRequested: dialog.closeRequested()
    }
}
