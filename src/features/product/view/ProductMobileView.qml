import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The configuration of one order line: size, extras, chosen extras, course and order type, tag
// and comments, with the quantity and weight in the header and SAVE floating over it. Used on
// phones, and for editing a line on every width. `mode` "view" adds a new line, "edit" replaces
// the line being edited.
Item {
    id: body

    objectName: "productMobileView"

    property string mode: "view"
    // The tag chosen last on this screen, offered when the line has none.
    property string tagText: ""

    readonly property var product: ProductViewModel.product
    readonly property var line: ProductViewModel.cartProduct
    readonly property bool ready: product !== undefined && line !== undefined
    readonly property bool phone: AppViewModel.isMobile
    readonly property bool dineIn: AppViewModel.mode === AppMode.dineIn

    // The page or sheet around the body closes.
    signal done()

    implicitHeight: ready ? Math.min(content.implicitHeight, 900) : 200

    Label {
        objectName: "productNotFound"
        visible: !body.ready
        anchors.centerIn: parent
        text: "Product not found"
        font.pixelSize: 18
        color: Theme.onSurface
    }

    Loader {
        id: content

        anchors.fill: parent
        active: body.ready
        sourceComponent: ProductOptionsPage {
            mode: body.mode
            mobileBody: true
            showAppBar: body.phone
            tagText: body.tagText
            onTagChosen: tag => body.tagText = tag
            onDone: body.done()
        }
    }
}
