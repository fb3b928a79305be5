import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The start screen (route "/"): runs AppViewModel.initAuth once and shows what the start step
// asks for: the initializing view, the back-end address form or the PIN entry; after a
// successful login a busy indicator until the main screen opens above it.
Page {
    id: screen

    readonly property color pageColor: AppViewModel.isDark ? Theme.surface : Theme.primary
    readonly property string step: AppViewModel.stepName
    readonly property bool showsForm: step === "setApiUrl" && !AppViewModel.appIsLoading
    readonly property bool showsPin: step === "login" && AppViewModel.stepMessageName !== "loginValid"

    objectName: "initView"
    // The start screen cannot be left backwards.
    focus: true
    Keys.onBackPressed: event => event.accepted = true

    Component.onCompleted: AppViewModel.initAuthAsync()

    background: Rectangle {
        color: screen.pageColor
    }

    header: ToolBar {
        height: 40
        background: Rectangle {
            color: screen.pageColor
        }

        ToolButton {
            objectName: "settingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            contentItem: MaterialIcon {
                name: "settings"
                color: Theme.onPrimary
            }
            onClicked: if (endDrawer.item) endDrawer.item.toggle()
        }
    }

    // Tapping anywhere takes the keyboard focus away from a field.
    TapHandler {
        onTapped: screen.forceActiveFocus()
    }

    LoaderWidget {
        objectName: "initializing"
        anchors.centerIn: parent
        visible: AppViewModel.initializeStarted
        // The arc is drawn in the primary colour: a full-strength primary track would hide it.
        trackColor: AppViewModel.isDark ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.3) : Theme.surface
    }

    Rectangle {
        id: panel

        objectName: "startPanel"
        visible: !AppViewModel.initializeStarted
        anchors.centerIn: parent
        width: Math.min(500, screen.width - 32)
        height: Math.min(650, screen.height - 16)
        color: screen.pageColor

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            SplashLogo {
                objectName: "logo"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                color: Theme.onPrimary
                size: screen.showsPin ? 72 : 96
            }

            ColumnLayout {
                objectName: "initializingStep"
                visible: screen.step === "apiUrl"
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "appName"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: AppViewModel.isMobile ? "PELLORY MOBILE" : "PELLORY"
                    color: "white"
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Black
                    font.letterSpacing: 1.3
                }

                Text {
                    Layout.fillWidth: true
                    Layout.preferredHeight: font.pixelSize * 5
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: Lang.app_init
                    color: Theme.onPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }

                LoaderWidget {
                    Layout.alignment: Qt.AlignHCenter
                    trackColor: Theme.onPrimary
                }
            }

            Loader {
                objectName: "apiUrlForm"
                active: screen.showsForm
                visible: active
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                // A new form each time: the demo option selected, the default new address. Both
                // forms load by address so that neither is compiled before it is shown.
                source: "qrc:/Pellory/ApiUrl.qml"
            }

            Loader {
                objectName: "pinEntry"
                active: screen.showsPin
                visible: active
                Layout.fillWidth: true
                Layout.fillHeight: true

                onLoaded: {
                    item.loginType = "login"
                    item.hasError = Qt.binding(() => AppViewModel.authError !== undefined)
                    item.isDark = Qt.binding(() => AppViewModel.isDark)
                }
                source: "qrc:/Pellory/SetPinView.qml"
            }

            Item {
                visible: !screen.showsPin
                Layout.fillHeight: true
            }
        }
    }

    // The settings drawer is built in the background once the screen is up: it is the start
    // screen's heaviest piece and nobody can reach for it before the first frame.
    Loader {
        id: endDrawer

        objectName: "endDrawerHost"
        asynchronous: true
        source: "qrc:/Pellory/EndDrawerHost.qml"
    }
}
