import QtQuick
import QtQuick.Controls
import Pellory

// The main screen (route "/app"), bare for now: the user and branch of the login, and the
// offer to load the branch data when it opened without it.
Page {
    id: screen

    objectName: "appView"

    Component.onCompleted: {
        if (AppViewModel.initialData === undefined && !AppViewModel.initializeStarted)
            AppViewModel.initializeAsync()
    }

    background: Rectangle {
        color: Theme.surface
    }

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            objectName: "appUser"
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppViewModel.fullName
            color: Theme.onSurface
            font.family: Theme.fontFamily
            font.pixelSize: 22
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppViewModel.branchName
            color: Theme.onSurface
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
