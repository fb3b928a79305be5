import QtQuick
import QtQuick.Layouts
import Pellory

// The PIN entry: four boxes over a keypad. The fourth digit hands the PIN to AppViewModel.login
// at once; boxes and keypad hide while the attempt runs and come back, empty, when it fails.
// "login" logs a user in (with the title, address and version); "requestAccess" asks for a
// supervisor's permission on the order screen.
Item {
    id: panel

    property string loginType: "login"
    // The caller has an error to show (AppViewModel.authError).
    property bool hasError: false
    // Passed by callers; nothing shown depends on it.
    property bool isDark: false

    property string pin: ""
    // True from the completing digit until the attempt has failed.
    property bool resetPin: false
    readonly property bool submitting: resetPin && !hasError
    readonly property bool isLogin: loginType === "login"

    implicitWidth: 320
    implicitHeight: content.implicitHeight

    function onKeypadChanged(value) {
        // A complete value is the completion handler's: hiding the keypad here would drop its
        // completion signal, the keypad going away under it.
        if (value.length === 4) {
            pin = ""
        } else {
            resetPin = false
            pin = value
        }
    }

    function onKeypadCompleted(value) {
        pin = ""
        // The action says how the attempt ended; a refused supervisor PIN leaves the waiter's
        // login (isAuth) as it was, so isAuth cannot tell. Started before the keypad hides.
        const attempt = AppViewModel.loginAsync(loginType, value)
        resetPin = true
        attempt.then(function (succeeded) {
            // The panel may be gone by then (the screen that showed it has moved on).
            if (!succeeded && panel)
                panel.resetPin = false
        })
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 8

        Text {
            objectName: "pinTitle"
            visible: panel.isLogin
            Layout.alignment: Qt.AlignHCenter
            text: "PELLORY POS"
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Black
            font.letterSpacing: 1.3
        }

        // The error box's place is kept while there is no error, so that the boxes and the keypad
        // stay where they are when one appears (the keypad would otherwise shrink under the
        // user's finger). A longer text than one line still makes room for itself.
        Item {
            objectName: "pinErrorSlot"
            Layout.fillWidth: true
            implicitHeight: Math.max(errorBox.oneLineHeight, panel.hasError ? errorBox.implicitHeight : 0)

            Rectangle {
                id: errorBox

                readonly property real oneLineHeight: errorMetrics.height + 16

                objectName: "pinError"
                visible: panel.hasError
                anchors.fill: parent
                implicitHeight: errorText.implicitHeight + 16
                radius: 4
                color: Theme.surface

                Text {
                    id: errorText

                    anchors.fill: parent
                    anchors.margins: 8
                    text: AppViewModel.authError !== undefined ? AppViewModel.authError : ""
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                FontMetrics {
                    id: errorMetrics

                    font: errorText.font
                }
            }
        }

        PinCode {
            objectName: "pinCode"
            visible: !panel.submitting
            Layout.fillWidth: true
            pin: panel.pin
        }

        // Made afresh (empty) each time it comes back after being hidden.
        Loader {
            id: keypadLoader

            active: !panel.submitting
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: active ? 4 * 44 : 0

            sourceComponent: CustomKeyboard {
                objectName: "pinKeypad"
                onChanged: value => panel.onKeypadChanged(value)
                onCompleted: value => panel.onKeypadCompleted(value)
            }
        }

        // Keeps the footer at the bottom while the keypad is hidden.
        Item {
            visible: panel.submitting
            Layout.fillHeight: true
        }

        Column {
            objectName: "pinFooter"
            visible: panel.isLogin
            Layout.alignment: Qt.AlignHCenter
            spacing: 2

            Text {
                objectName: "pinApiUrl"
                anchors.horizontalCenter: parent.horizontalCenter
                text: AppViewModel.apiUrl !== undefined ? AppViewModel.apiUrl : ""
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }

            Text {
                objectName: "pinVersion"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "v. " + AppViewModel.version
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Light
            }
        }
    }
}
