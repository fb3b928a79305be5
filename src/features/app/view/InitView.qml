import QtQuick
import QtQuick.Controls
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

    // The header's settings button is a plain icon in the first frame; the tool button (its
    // ripple and hover) is built in the background and takes its place, so the first frame does
    // not wait for the style's button. The icon sits where the tool button shows it.
    header: Rectangle {
        implicitHeight: 40
        color: screen.pageColor

        Item {
            objectName: "settingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: settingsTool.item ? settingsTool.item.width : 48
            height: 40

            MaterialIcon {
                visible: !settingsTool.item
                x: 6
                y: 6
                width: parent.width - 12
                height: parent.height - 12
                name: "settings"
                color: Theme.onPrimary
            }

            TapHandler {
                enabled: !settingsTool.item
                onTapped: screen.toggleSettings()
            }

            Loader {
                id: settingsTool

                asynchronous: true
                // By address, so that the tool button is not compiled with the screen.
                source: "qrc:/Pellory/StartSettingsButton.qml"
                onLoaded: item.clicked.connect(screen.toggleSettings)
            }
        }
    }

    function toggleSettings() {
        if (endDrawer.item)
            endDrawer.item.toggle()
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

        // Positioners rather than layouts: the start screen's first frame does not wait for the
        // layouts' plugin. Hidden children take no room, as in a layout.
        Column {
            id: column

            anchors.fill: parent
            topPadding: 8
            spacing: 10

            SplashLogo {
                id: logo

                objectName: "logo"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.onPrimary
                size: screen.showsPin ? 72 : 96
            }

            Column {
                objectName: "initializingStep"
                visible: screen.step === "apiUrl"
                width: parent.width
                spacing: 0

                Text {
                    objectName: "appName"
                    width: parent.width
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
                    width: parent.width
                    height: font.pixelSize * 5
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: Lang.app_init
                    color: Theme.onPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }

                LoaderWidget {
                    anchors.horizontalCenter: parent.horizontalCenter
                    trackColor: Theme.onPrimary
                }
            }

            Loader {
                objectName: "apiUrlForm"
                active: screen.showsForm
                visible: active
                x: 16
                width: parent.width - 32
                // A new form each time: the demo option selected, the default new address. Both
                // forms load by address so that neither is compiled before it is shown.
                source: "qrc:/Pellory/ApiUrl.qml"
            }

            Loader {
                objectName: "pinEntry"
                active: screen.showsPin
                visible: active
                width: parent.width
                // The rest of the panel under the logo.
                height: Math.max(0, column.height - column.topPadding - logo.height - column.spacing)

                onLoaded: {
                    item.loginType = "login"
                    item.hasError = Qt.binding(() => AppViewModel.authError !== undefined)
                    item.isDark = Qt.binding(() => AppViewModel.isDark)
                }
                source: "qrc:/Pellory/SetPinView.qml"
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
