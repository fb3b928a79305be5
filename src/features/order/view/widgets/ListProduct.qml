import QtQuick
import QtQuick.Controls
import Pellory

// One order line as a row of a list: the dine-in table's lines (`list` "table", the default) or
// the takeaway cart's (`list` "cart"; the receipt details show it in select mode).
//
//     ListProduct {
//         width: ListView.view.width
//         item: modelData                           // an orderProductModel
//         product: OrderLineDisplay.product(modelData.productId, ProductCategoryViewModel.hasProductList)
//         density: OrderLineDisplay.density(modelData)
//         isSelectMode: page.selectMode
//         isSelected: OrderViewModel.selectedCartItems.indexOf(modelData.cartId) >= 0
//         onAction: ...                             // a tap; never for a paid line
//     }
//
// In select mode the row is the tile alone. Otherwise it swipes: left to right repeats the line
// (one more of it, or a copy of a sent line), right to left deletes it (a paid line shows no
// delete background). OrderViewModel.swipeLine decides and starts the action; a confirmed
// swipe takes the row off the screen until the lines reload, a refused one springs back.
Item {
    id: row

    property var item
    property var product
    property real density: 0
    property bool isSelectMode: false
    property bool isSelected: false
    property string list: "table"

    signal action()

    readonly property bool paid: item !== undefined && item.orderProductStatus === OrderLineStatus.Paid
    // Swiped away: hidden until the store's reload drops the line.
    property bool swipedAway: false

    objectName: "listProduct"
    implicitHeight: swipedAway || !body.item ? 0 : body.item.implicitHeight
    visible: !swipedAway
    onItemChanged: swipedAway = false

    // Only the row of the current mode is made: a long order builds each tile once.
    Loader {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        sourceComponent: row.isSelectMode ? selectRow : swipeRowComponent
    }

    Component {
        id: selectRow

        ProductTile {
            item: row.item
            product: row.product
            density: row.density
            isSelectMode: true
            isSelected: row.isSelected
            onAction: row.action()
        }
    }

    Component {
        id: swipeRowComponent

        SwipeDelegate {
            id: swipeRow

            objectName: "swipeRow"
            // The style sets its own vertical padding, which outranks `padding`: the tile was
            // pushed 8 down and its last line (descenders of "Τζατζίκι", "(0.350 kg)") hidden
            // under the next row.
            padding: 0
            topPadding: 0
            bottomPadding: 0
            leftPadding: 0
            rightPadding: 0
            implicitHeight: tile.implicitHeight
            onClicked: if (!row.paid) row.action()

            contentItem: ProductTile {
                id: tile
                item: row.item
                product: row.product
                density: row.density
                pressable: false
            }
            background: Rectangle { color: Theme.surface }

            // Left to right: repeat.
            swipe.left: Rectangle {
                objectName: "repeatBackground"
                width: swipeRow.width
                height: swipeRow.height
                color: Theme.tertiary
                MaterialIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: "repeat"
                    color: Theme.onTertiary
                }
            }
            // Right to left: delete; a paid line has none.
            swipe.right: row.paid ? null : deleteBackground

            Component {
                id: deleteBackground
                Rectangle {
                    objectName: "deleteBackground"
                    width: swipeRow.width
                    height: swipeRow.height
                    color: Theme.error
                    MaterialIcon {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "delete"
                        color: Theme.onError
                    }
                }
            }

            // A drag that starts at the window's edge opens a drawer there; it never repeats or
            // deletes the line under it.
            property bool startedAtEdge: false
            onPressed: {
                const x = mapToItem(null, pressX, pressY).x
                const margin = Qt.styleHints.startDragDistance
                startedAtEdge = x <= margin || (Window.width > 0 && x >= Window.width - margin)
            }

            swipe.onCompleted: {
                if (startedAtEdge) {
                    swipe.close()
                    return
                }
                const repeat = swipe.position > 0
                // A confirmed delete may drop the line, and this row with it, before the store
                // returns: the row leaves first and comes back when the swipe is refused.
                row.swipedAway = true
                if (!OrderViewModel.swipeLine(row.item, row.list === "cart", repeat)) {
                    row.swipedAway = false
                    swipe.close()
                }
            }
        }
    }
}
