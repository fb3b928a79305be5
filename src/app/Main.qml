import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    title: "Pellory v3"

    Label {
        anchors.centerIn: parent
        text: "Pellory POS"
    }
}
