import QtQuick
import QtQuick.Controls
import Pellory

// The configuration of a new line from the catalogue on tablets and desktops, shown in the
// shared bottom sheet: the sections of the phone body, with the course picker always offered and
// an EXTRAS section even for an empty modifier list. A busy indicator until the line is ready.
Item {
    id: body

    objectName: "productDesktopView"

    property string mode: "view"
    property string tagText: ""

    readonly property bool ready: ProductViewModel.product !== undefined && ProductViewModel.cartProduct !== undefined
                                  && !ProductViewModel.isLoading

    signal closeRequested()

    implicitWidth: 800
    implicitHeight: ready ? Math.min(content.implicitHeight, 900) : 300

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    LoaderWidget {
        objectName: "productLoading"
        anchors.centerIn: parent
        visible: !body.ready
    }

    Loader {
        id: content

        anchors.fill: parent
        // Made once the line is there and kept through the store's later busy spells, so its
        // controls start only once.
        active: ProductViewModel.product !== undefined && ProductViewModel.cartProduct !== undefined
        visible: body.ready
        sourceComponent: ProductOptionsPage {
            mode: body.mode
            mobileBody: false
            showAppBar: false
            tagText: body.tagText
            onTagChosen: tag => body.tagText = tag
            onDone: body.closeRequested()
        }
    }
}
