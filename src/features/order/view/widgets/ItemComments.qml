import QtQuick
import QtQuick.Controls
import Pellory

// The comments button of a line: an article icon that opens a sheet with the comments.
AbstractButton {
    id: button

    property string productName: ""
    property string comments: ""

    objectName: "itemComments"
    implicitWidth: 25
    implicitHeight: 25
    onClicked: OrderLineDialogs.comments(productName, comments)

    contentItem: MaterialIcon {
        name: "article"
        size: 28
        color: Theme.primary
    }
    background: null
}
