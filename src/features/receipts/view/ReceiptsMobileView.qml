import QtQuick
import QtQuick.Controls
import Pellory

// The receipts page has no phone layout; this fixed text holds its place and loads nothing.
Item {
    objectName: "receiptsMobileView"

    Label {
        objectName: "receiptsMobileText"
        anchors.centerIn: parent
        text: "Receipts Mobile"
        color: Theme.onSurface
    }
}
