import QtQuick
import QtQuick.Controls
import Pellory

// The page frame of the screens shown before login: an app bar 60 high in the primary colour
// with the settings button at its end, the settings drawer, and `body` under the bar. The page
// keeps its size when an on-screen keyboard opens.
Page {
    id: scaffold

    default property alias body: holder.data
    property alias drawer: endDrawer

    // The back action does nothing here.
    focus: true
    Keys.onBackPressed: event => event.accepted = true

    background: Rectangle {
        color: Theme.primary
    }

    header: ToolBar {
        height: 60
        background: Rectangle {
            color: Theme.primary
        }

        ToolButton {
            objectName: "settingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            contentItem: MaterialIcon {
                name: "menu"
                color: Theme.onPrimary
            }
            onClicked: endDrawer.toggle()
        }
    }

    // Tapping anywhere takes the keyboard focus away from a field.
    TapHandler {
        onTapped: scaffold.forceActiveFocus()
    }

    Item {
        id: holder

        anchors.fill: parent
    }

    EndDrawerHost {
        id: endDrawer
    }
}
