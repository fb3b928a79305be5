import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The address screen (route "/apiurl"): an address field with the suggestions "DEMO" and the demo
// back end's address, checked against the back end's health endpoint (AuthViewModel).
Page {
    id: screen

    // The typed address in lower case.
    property string apiAddress: ""
    readonly property var suggestions: ["DEMO", AppConstants.demoApiUrl]

    objectName: "apiUrlView"
    focus: true
    // The back action does nothing here.
    Keys.onBackPressed: event => event.accepted = true

    Component.onCompleted: AppViewModel.setPage("apiUrl")

    function validate() {
        if (apiAddress === "")
            return
        AuthViewModel.validateApiUrlAsync(apiAddress === "demo" ? AppConstants.demoApiUrl : apiAddress)
    }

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
                name: "settings"
                color: Theme.onPrimary
            }
            onClicked: endDrawer.toggle()
        }
    }

    TapHandler {
        onTapped: screen.forceActiveFocus()
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(500, screen.width - 32)
        spacing: 12

        SplashLogo {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            color: "white"
        }

        LoaderWidget {
            objectName: "checking"
            visible: AuthViewModel.isLoading
            Layout.alignment: Qt.AlignHCenter
            trackColor: Theme.onPrimary
        }

        Text {
            visible: !AuthViewModel.isLoading
            text: "API URL"
            color: Theme.onPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }

        TextField {
            id: address

            objectName: "apiAddress"
            visible: !AuthViewModel.isLoading
            Layout.fillWidth: true
            placeholderText: "API Url"
            placeholderTextColor: "white"
            color: "white"
            cursorDelegate: Rectangle {
                width: 1
                color: "white"
                visible: address.cursorVisible
            }
            font.family: Theme.fontFamily
            font.pixelSize: 16
            leftPadding: 12
            rightPadding: 12
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onTextChanged: screen.apiAddress = text.toLowerCase()
            // Typing offers the suggestions that match; Escape puts them away.
            onTextEdited: suggestions.dismissed = false
            Keys.onEscapePressed: suggestions.dismissed = true

            background: Rectangle {
                implicitHeight: 48
                radius: 4
                color: "transparent"
                border.color: "white"
                border.width: 1
            }
        }

        // The suggestions that match the typed text, under the field.
        Column {
            id: suggestions

            property bool dismissed: true
            readonly property var matches: screen.suggestions.filter(
                s => address.text !== "" && s.toLowerCase().indexOf(address.text.toLowerCase()) >= 0 && s !== address.text)

            objectName: "suggestions"
            visible: !AuthViewModel.isLoading && address.activeFocus && !dismissed && matches.length > 0
            Layout.fillWidth: true
            spacing: 4

            Repeater {
                model: suggestions.matches

                Rectangle {
                    required property string modelData
                    required property int index

                    objectName: "suggestion" + index
                    width: suggestions.width
                    height: 40
                    radius: 4
                    color: "white"

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        text: modelData
                        color: "black"
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                    }

                    MouseArea {
                        anchors.fill: parent
                        // The new text rebuilds the list, this row included: read it first.
                        onClicked: {
                            const picked = modelData
                            suggestions.dismissed = true
                            address.text = picked
                        }
                    }
                }
            }
        }

        Button {
            id: validateButton

            objectName: "validateApi"
            visible: !AuthViewModel.isLoading
            readonly property bool usable: screen.apiAddress !== ""
            Layout.alignment: Qt.AlignRight
            flat: true
            onClicked: screen.validate()

            background: Rectangle {
                implicitHeight: 40
                radius: 4
                color: validateButton.usable ? "white" : Qt.rgba(1, 1, 1, 0.12)
            }

            contentItem: Text {
                text: "VALIDATE API"
                color: validateButton.usable ? "black" : Qt.rgba(0, 0, 0, 0.12)
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                leftPadding: 16
                rightPadding: 16
            }
        }

        Rectangle {
            objectName: "apiNotValid"
            visible: AuthViewModel.authError !== undefined && AuthViewModel.authError !== ""
            Layout.fillWidth: true
            implicitHeight: notValidText.implicitHeight + 20
            radius: 4
            color: Theme.inversePrimary

            Text {
                id: notValidText

                anchors.centerIn: parent
                text: Lang.init_api_not_valid
                color: Theme.onPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
        }
    }

    EndDrawerHost {
        id: endDrawer
    }
}
