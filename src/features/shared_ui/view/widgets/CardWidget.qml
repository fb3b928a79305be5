import QtQuick

// A coloured box with rounded corners that places one child (the default: centre right).
Rectangle {
    id: box

    default property alias content: holder.data
    // Qt.AlignRight | Qt.AlignVCenter when not set.
    property int alignment: Qt.AlignRight | Qt.AlignVCenter
    property real leftPadding: 2
    property real topPadding: 2
    property real rightPadding: 4
    property real bottomPadding: 2

    radius: 4

    Item {
        id: holder

        anchors.fill: parent
        anchors.leftMargin: box.leftPadding
        anchors.topMargin: box.topPadding
        anchors.rightMargin: box.rightPadding
        anchors.bottomMargin: box.bottomPadding

        // Place the (single) child by the alignment flags.
        onChildrenChanged: box.place()
        onWidthChanged: box.place()
        onHeightChanged: box.place()
    }

    function place() {
        for (let i = 0; i < holder.children.length; ++i) {
            const child = holder.children[i]
            if (alignment & Qt.AlignLeft)
                child.x = 0
            else if (alignment & Qt.AlignHCenter)
                child.x = (holder.width - child.width) / 2
            else
                child.x = holder.width - child.width
            if (alignment & Qt.AlignTop)
                child.y = 0
            else if (alignment & Qt.AlignBottom)
                child.y = holder.height - child.height
            else
                child.y = (holder.height - child.height) / 2
        }
    }
}
