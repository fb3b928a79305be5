import QtQuick
import QtQuick.Layouts
import Pellory

// The logged-out page of the routes "/auth" and "/login": the logo, and "Λάθος PIN" while the
// auth store holds an error. It offers no PIN entry; its app bar reaches the settings drawer.
GuestScaffold {
    id: screen

    // "login" from the route guard, "/login" after a good address check.
    property string loginType: ""

    objectName: "authView"

    LoaderWidget {
        anchors.centerIn: parent
        visible: AuthViewModel.isLoading
        trackColor: Theme.onPrimary
    }

    ColumnLayout {
        visible: !AuthViewModel.isLoading
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(500, parent.width - 32)
        spacing: 0

        Item {
            implicitHeight: 20
        }

        SplashLogo {
            objectName: "authLogo"
            Layout.alignment: Qt.AlignHCenter
            color: "white"
            size: screen.loginType === "login" ? 160 : 96
        }

        Rectangle {
            objectName: "wrongPin"
            visible: AuthViewModel.authError !== undefined
            Layout.fillWidth: true
            Layout.topMargin: 16
            implicitHeight: wrongPinText.implicitHeight + 20
            radius: 4
            color: Theme.inversePrimary

            Text {
                id: wrongPinText

                anchors.centerIn: parent
                text: "Λάθος PIN"
                color: Theme.onPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
        }
    }
}
