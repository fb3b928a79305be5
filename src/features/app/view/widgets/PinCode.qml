import QtQuick
import Pellory

// The row of four PIN boxes, centred in a band 100 high on a mobile screen and 160 otherwise.
Item {
    id: row

    property string pin: ""
    property bool isMobile: AppViewModel.isMobile

    implicitHeight: isMobile ? 100 : 160
    implicitWidth: boxes.implicitWidth

    Row {
        id: boxes

        anchors.centerIn: parent
        spacing: 12

        Repeater {
            model: 4

            PinCodeField {
                required property int index

                pin: row.pin
                pinCodeFieldIndex: index
                borderColor: Theme.surface
            }
        }
    }
}
