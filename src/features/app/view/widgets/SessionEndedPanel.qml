import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The PIN entry of the start path, over the whole window (pages, dialogs, sheets and route
// pages alike) while the back end has ended the login. Nothing under it is touched: a good PIN
// takes the session up again and the panel goes, leaving the user where they were. It cannot be
// dismissed; the notices still show above it.
Item {
    id: panel

    // Shown while true (the main screen on top, with its session ended).
    property bool active: false

    readonly property color pageColor: AppViewModel.isDark ? Theme.surface : Theme.primary
    readonly property alias popup: popup

    Popup {
        id: popup

        objectName: "sessionEndedPopup"
        parent: panel.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        // Above every dialog and sheet, below the notices (z 1000).
        z: 900
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose
        visible: panel.active
        enter: null
        exit: null
        padding: 0

        background: Rectangle {
            color: panel.pageColor
        }

        contentItem: Item {
            objectName: "sessionEndedPanel"

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(500, parent.width - 32)
                height: Math.min(650, parent.height - 16)
                spacing: 10

                SplashLogo {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    color: Theme.onPrimary
                    size: 56
                }

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "PELLORY POS"
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Black
                    font.letterSpacing: 1.3
                }

                Label {
                    objectName: "sessionEndedText"
                    Layout.fillWidth: true
                    text: Lang.session_ended
                    color: Theme.onPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }

                // Made afresh for every ended session: empty boxes and keypad.
                Loader {
                    objectName: "sessionPinEntry"
                    active: panel.active
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    sourceComponent: Component {
                        // A user login without the start screen's title, address and version.
                        SetPinView {
                            loginType: "session"
                            isDark: AppViewModel.isDark
                            hasError: AppViewModel.authError !== undefined
                        }
                    }
                }
            }
        }
    }
}
