import QtQuick
import QtQuick.Layouts
import Pellory

// The status line of the wide layout: clock, branch, user, language, back-end address, version
// and whether the terminal is online.
Item {
    id: footer

    property bool isOffline: false

    readonly property var language: AppViewModel.defaultLanguage
    readonly property string languageCode: language && language.code ? language.code : ""

    // The label of a language (languageListModel or null): its own name from the built-in list,
    // "" without a language, without a code or for a code the list lacks.
    function getLangLabel(language) {
        if (!language || language.code === undefined || language.code === "")
            return ""
        return StringHelper.languageLabel(language.code)
    }

    // Any change of what the footer shows redraws it, the clock with it.
    function redraw() { clock.render() }

    // The strip itself is as high as its tallest pieces (separators and status box, 26); the
    // margin above it shows the window behind.
    implicitHeight: 5 + 26

    component Separator: Rectangle {
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        implicitWidth: 1
        implicitHeight: 26
        color: Qt.rgba(1, 1, 1, 0.3)
    }

    component Label: Text {
        color: Theme.contentColorOn(Theme.shadow)
        font.pixelSize: 12
        font.weight: Font.Medium
    }

    Connections {
        target: AppViewModel
        function onBranchNameChanged() { footer.redraw() }
        function onFullNameChanged() { footer.redraw() }
        function onApiUrlChanged() { footer.redraw() }
        function onVersionChanged() { footer.redraw() }
        function onDefaultLanguageChanged() { footer.redraw() }
    }
    onIsOfflineChanged: redraw()

    Rectangle {
        objectName: "strip"
        anchors.fill: parent
        anchors.topMargin: 5
        color: Theme.shadow
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.leftMargin: 15
        spacing: 0

        TimeWidget {
            id: clock

            objectName: "clock"
            lang: footer.languageCode
        }
        Separator {}
        MaterialIcon { name: "restaurant"; size: 17; color: Theme.contentColorOn(Theme.shadow) }
        Label { objectName: "branch"; text: " " + AppViewModel.branchName }
        Separator {}
        MaterialIcon { name: "person"; size: 18; color: Theme.contentColorOn(Theme.shadow) }
        Label { objectName: "user"; text: " " + AppViewModel.fullName }

        Item { Layout.fillWidth: true }

        Separator {}
        Label { objectName: "language"; font.pixelSize: 11; text: footer.getLangLabel(footer.language) }
        Separator {}
        Label { objectName: "api"; font.pixelSize: 11; text: "API: " + (AppViewModel.apiUrl !== undefined ? AppViewModel.apiUrl : "") }
        Separator {}
        Label { objectName: "version"; font.pixelSize: 11; text: "v" + AppViewModel.version }

        Rectangle {
            objectName: "status"
            Layout.leftMargin: 10
            implicitHeight: 26
            implicitWidth: statusRow.implicitWidth + 30
            color: footer.isOffline ? Theme.error : Theme.tertiary

            Row {
                id: statusRow

                x: 10
                anchors.verticalCenter: parent.verticalCenter
                MaterialIcon { name: footer.isOffline ? "wifi_off" : "wifi"; size: 18; color: footer.isOffline ? Theme.onError : Theme.onTertiary }
                Text {
                    objectName: "statusText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: footer.isOffline ? " Offline" : " Online"
                    color: footer.isOffline ? Theme.onError : Theme.onTertiary
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }
        }
    }
}
