import QtQuick
import QtQuick.Controls
import Pellory

// The course (plate order) of an order line, by its name in the screen's language; nothing when
// the line has none.
Label {
    id: plate

    objectName: "plateOrder"

    // An orderProductModel.
    property var item
    readonly property var course: item && item.dineInOrderProductData ? item.dineInOrderProductData.plateOrder : undefined
    readonly property real scale: AppViewModel.preferences && AppViewModel.preferences.orderItemScale
                                  ? AppViewModel.preferences.orderItemScale : 1.0

    visible: course !== undefined && course !== null
    text: visible ? StringHelper.getPlateOrder(course) : ""
    font.pixelSize: 11 * scale
    color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
}
