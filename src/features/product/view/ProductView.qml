import QtQuick
import QtQuick.Controls
import Pellory

// The product screen: the page of the route "/product" on phones and the content of the edit
// sheet elsewhere. It shows the line the product store holds, whatever `id` says; a busy
// indicator while the store loads.
Item {
    id: page

    objectName: "productView"

    property string id: ""
    property string mode: "view"
    // Travels with the route; the store keeps its own copy of the line.
    property var cartId: undefined

    // Closes the sheet that holds the page.
    signal closeRequested()

    // Closes the route or the sheet, whichever shows the page.
    function close() {
        if (StackView.view)
            AppRouter.pop()
        else
            closeRequested()
    }

    implicitWidth: 800
    implicitHeight: body.ready ? Math.max(480, body.implicitHeight) : body.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    LoaderWidget {
        objectName: "productLoading"
        anchors.centerIn: parent
        visible: ProductViewModel.isLoading
    }

    ProductMobileView {
        id: body

        anchors.fill: parent
        visible: !ProductViewModel.isLoading
        mode: page.mode
        onDone: page.close()
    }
}
