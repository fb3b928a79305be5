import QtQuick
import QtQuick.Layouts
import Pellory

// The order comments dialog: titled "Order comments", holding the comments panel with its own
// buttons in a box 200 high.
AlertFrame {
    id: alert

    property string comments: ""

    objectName: "orderCommentsAlert"
    title: Lang.order_comments

    CommentsTextarea {
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        comments: alert.comments
        onCloseRequested: alert.closeRequested()
    }
}
