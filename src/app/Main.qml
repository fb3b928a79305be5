import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// The application root: the route stack in the chosen colour scheme.
ApplicationWindow {
    id: root

    // main() fits the window to the screen it opens on; the app setting "full screen" covers the
    // screen whole, for a kiosk terminal.
    width: 1280
    height: 800
    readonly property bool fullScreen: AppViewModel.appSettings !== undefined && AppViewModel.appSettings.fullScreen === true
    visibility: fullScreen ? Window.FullScreen : Window.Windowed
    visible: true
    title: AppConstants.appName
    font.family: Theme.fontFamily

    Material.theme: Theme.isDark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    // The screen class is applied on every resize.
    onWidthChanged: AppViewModel.setIsMobile(width < 850)
    Component.onCompleted: AppViewModel.setIsMobile(width < 850)

    StackView {
        id: routes

        objectName: "routes"

        anchors.fill: parent
        initialItem: AppRouter.screenUrl(AppRouter.initialScreen())
    }

    DialogLayer {
        anchors.fill: parent
    }

    Connections {
        target: AppRouter

        // The start screen comes back (a log-out, an app reset) without sliding in: a stack in
        // transition takes no taps, and the next user types the PIN at once.
        function onPushed(path, screen, args) {
            const operation = screen === AppRouter.initialScreen() ? StackView.Immediate : StackView.Transition
            routes.push(AppRouter.screenUrl(screen), args, operation)
        }

        function onPopped() {
            routes.pop()
        }
    }
}
