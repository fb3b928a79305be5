import QtQuick
import QtQuick.Controls
import Pellory

// One key of the keypads. A value key's font shrinks with the length of its text.
Item {
    id: key

    property string val: ""
    property bool isNumber: false
    property bool isHelper: false
    property string unit: ""
    property bool disable: false

    signal keyPress()

    readonly property bool dark: AppViewModel.isDark
    readonly property color keyColor: dark ? Qt.rgba(70 / 255, 70 / 255, 70 / 255, Theme.surfaceContainerHigh.a) : Theme.surface
    readonly property color helperColor: dark ? Qt.rgba(20 / 255, 20 / 255, 20 / 255, Theme.surfaceContainerHigh.a)
                                              : Theme.surfaceContainerHighest
    readonly property color labelColor: dark ? "white" : Qt.rgba(20 / 255, 20 / 255, 20 / 255, Theme.surfaceContainerHigh.a)

    implicitWidth: 64
    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        visible: key.disable
        radius: 4
        color: Theme.surfaceContainerHighest
    }

    AbstractButton {
        id: button

        anchors.fill: parent
        anchors.margins: 2
        visible: !key.disable
        enabled: !key.disable
        onClicked: key.keyPress()

        background: Rectangle {
            radius: 5
            color: key.isHelper ? key.helperColor : key.keyColor
            opacity: button.pressed ? 0.75 : 1
        }

        contentItem: Item {
          Row {
            spacing: 2
            anchors.centerIn: parent

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: key.val
                color: key.labelColor
                font.pixelSize: key.isNumber ? 22 - key.val.length : 22
                font.weight: Font.Medium
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: key.unit !== ""
                text: key.unit
                color: key.labelColor
                font.pixelSize: 14
                font.weight: Font.Medium
            }
          }
        }
    }
}
