import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// The one search field: reports every change of its text, offers a clear button, and starts
// its owner unfiltered. The owner holds the searching flag and does the filtering.
Item {
    id: search

    // The owner's flag: the clear icon shows while it is true.
    property bool isSearching: false
    readonly property alias text: field.text

    // The whole text after every change; "" when the field resets.
    signal action(string text)
    // false whenever the field resets itself.
    signal setIsSearching(bool searching)

    function clear() {
        field.text = ""
        setIsSearching(false)
        action("")
        field.focus = false
        if (search.Window.activeFocusItem)
            search.Window.activeFocusItem.focus = false
    }

    implicitWidth: 300
    implicitHeight: field.implicitHeight + 15

    Component.onCompleted: {
        setIsSearching(false)
        action("")
        field.text = ""
    }

    TextField {
        id: field

        objectName: "searchField"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 5
        placeholderText: Lang.search
        color: Theme.onSurface
        font.pixelSize: 14
        leftPadding: 44
        rightPadding: 44
        Material.accent: Theme.primary
        background: Rectangle {
            radius: 4
            color: Theme.surfaceContainerHigh
            border.color: Theme.primary
            border.width: field.activeFocus ? 2 : 1
        }
        onTextEdited: search.action(text)
    }

    ToolButton {
        anchors.left: field.left
        anchors.verticalCenter: field.verticalCenter
        contentItem: MaterialIcon { name: "search"; color: Theme.primary }
    }

    ToolButton {
        id: clearButton

        objectName: "clearButton"
        anchors.right: field.right
        anchors.verticalCenter: field.verticalCenter
        contentItem: MaterialIcon {
            name: "clear"
            size: search.isSearching ? 20 : 0
            color: search.isSearching ? Theme.error : "transparent"
        }
        onClicked: search.clear()
    }
}
