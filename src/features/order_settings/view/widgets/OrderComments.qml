import QtQuick
import Pellory

// The actions sheet's order-comments tile; opens the comments dialog with `comments`.
InkWellWidget {
    property string comments: ""

    objectName: "orderCommentsTile"
    hexColor: "#3E96B6"
    label: Lang.order_comments_caps
    icon: "group"
    iconSize: 30
    onTapped: OrderSettingsDialogs.comments(comments)
}
