import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The settings drawer's content: what belongs to the terminal and the login rather than to an
// order. Before login: the header, THEME and APP RESET. Logged in also LANGUAGE, APP SETTINGS,
// VIEW SETTINGS, MENU EDITOR and LOG OUT. Made anew at each opening (EndDrawerHost); it asks its
// drawer to close through closeRequested() before it opens a panel.
Rectangle {
    id: drawerWidget

    // The stored back-end address, "" when none is stored.
    property string appUrl: ""
    // The theme buttons' selection (dark or light), taken from the theme when the drawer opens.
    property bool darkSelected: false

    readonly property bool loggedIn: AppViewModel.isAuth
    // The branch data's languages in their order; empty without branch data.
    readonly property var languages: {
        const data = AppViewModel.initialData
        return data !== undefined && data.languages !== undefined ? data.languages : []
    }
    readonly property var languageLabels: languages.map(language => StringHelper.sanitizeUppercase(languageLabel(language)))
    // The first language whose id is the chosen one; -1 when none is chosen or none matches.
    readonly property int chosenLanguage: {
        const chosen = AppViewModel.defaultLanguage
        if (chosen === undefined || chosen.id === undefined)
            return -1
        return languages.findIndex(language => language.value !== undefined && String(language.value) === chosen.id)
    }

    signal closeRequested()
    // As closeRequested, without the closing slide.
    signal closeAtOnceRequested()

    // The language's own name from the built-in list, matched without regard to case; "" for an
    // absent, empty or unknown code.
    function languageLabel(language) {
        if (language.key === undefined || language.key === "")
            return ""
        return StringHelper.languageLabelAnyCase(language.key)
    }

    function chooseLanguage(index) {
        const language = languages[index]
        if (language === undefined || language.key === undefined || language.key === "")
            return
        closeRequested()
        AppViewModel.updateAppLanguageAsync(language.value)
    }

    function chooseTheme(dark) {
        if (dark !== AppViewModel.isDark)
            AppViewModel.toggleTheme()
        darkSelected = dark
    }

    function openAppSettings() {
        closeRequested()
        DialogHost.bottomSheetAsync("DeviceSettings", {}, true, false)
    }

    function openViewSettings() {
        closeRequested()
        // See-through, so the pages behind show each change as it is made.
        DialogHost.bottomSheetAsync("ViewSettings", {}, true, true)
    }

    function openMenuEditor() {
        closeRequested()
        DialogHost.showDialog("MenuEditor", {})
    }

    function openAppReset() {
        closeRequested()
        DialogHost.showDialog("ResetAppDialog", {})
    }

    function logOut() {
        // The start screen comes at once: a drawer still sliding out over its PIN pad would take
        // the next user's first taps.
        closeAtOnceRequested()
        AppViewModel.requestLogOut()
    }

    objectName: "endDrawerWidget"
    color: Theme.surface
    // The drawer lives in the window's overlay; its controls (the language drop-down and its
    // list) follow the theme the drawer sets.
    Material.theme: Theme.isDark ? Material.Dark : Material.Light
    Material.foreground: Theme.onSurface
    Material.background: Theme.surface
    Material.accent: Theme.primary

    Component.onCompleted: {
        darkSelected = AppViewModel.isDark
        appUrl = LocalSettings.apiUrl()
    }

    // A row with a leading icon and its label, and the controls given to it at the end.
    component SettingRow: Item {
        id: row

        property string iconName
        property string label
        default property alias controls: controlsHolder.data

        Layout.fillWidth: true
        implicitHeight: 52

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 16

            MaterialIcon {
                name: row.iconName
                size: 22
                color: Theme.onSurface
            }

            Label {
                Layout.fillWidth: true
                text: row.label
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.onSurface
            }

            Row {
                id: controlsHolder

                spacing: 0
            }
        }
    }

    // A tappable dense row with a leading icon and its label.
    component Entry: ItemDelegate {
        id: entry

        property string iconName
        property string label

        Layout.fillWidth: true
        implicitHeight: 48
        leftPadding: 16
        rightPadding: 16

        contentItem: RowLayout {
            spacing: 16

            MaterialIcon {
                name: entry.iconName
                size: 22
                color: Theme.onSurface
            }

            Label {
                Layout.fillWidth: true
                text: entry.label
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.onSurface
            }
        }
    }

    // One of the two theme buttons.
    component ThemeButton: AbstractButton {
        id: themeButton

        property string iconName
        property bool selected: false

        implicitWidth: 44
        implicitHeight: 34

        background: Rectangle {
            color: themeButton.selected ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.18) : "transparent"
            border.color: Theme.outline
            border.width: 1
            opacity: themeButton.pressed ? 0.7 : 1
        }

        contentItem: MaterialIcon {
            name: themeButton.iconName
            size: 20
            color: themeButton.selected ? Theme.primary : Theme.onSurface
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header: logo, name and version, the stored address.
        Rectangle {
            objectName: "drawerHeader"
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight + 32
            color: Theme.primary

            ColumnLayout {
                id: headerColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 16
                spacing: 6

                SplashLogo {
                    Layout.alignment: Qt.AlignHCenter
                    size: 72
                    color: Theme.onPrimary
                }

                Label {
                    objectName: "versionLine"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Pellory v3 " + AppViewModel.version
                    color: Theme.onPrimary
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }

                Label {
                    objectName: "apiUrlLine"
                    visible: drawerWidget.appUrl !== ""
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: drawerWidget.appUrl
                    color: Theme.onPrimary
                    font.pixelSize: 12
                    elide: Text.ElideMiddle
                }
            }
        }

        Flickable {
            id: entries

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: entryColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: entryColumn

                width: entries.width
                spacing: 0

                SettingRow {
                    objectName: "languageEntry"
                    visible: drawerWidget.loggedIn
                    iconName: "language"
                    label: Lang.drawer_language

                    ComboBox {
                        id: languageChoice

                        objectName: "languageChoice"
                        width: 130
                        flat: true
                        model: drawerWidget.languageLabels
                        currentIndex: drawerWidget.chosenLanguage
                        font.pixelSize: 13
                        onActivated: index => drawerWidget.chooseLanguage(index)
                    }
                }

                SettingRow {
                    objectName: "themeEntry"
                    iconName: "palette"
                    label: Lang.drawer_theme

                    ThemeButton {
                        objectName: "darkButton"
                        iconName: "dark_mode"
                        selected: drawerWidget.darkSelected
                        onClicked: drawerWidget.chooseTheme(true)
                    }

                    ThemeButton {
                        objectName: "lightButton"
                        iconName: "circle"
                        selected: !drawerWidget.darkSelected
                        onClicked: drawerWidget.chooseTheme(false)
                    }
                }

                Entry {
                    objectName: "appSettingsEntry"
                    visible: drawerWidget.loggedIn
                    iconName: "app_settings_alt"
                    label: Lang.drawer_app_settings
                    onClicked: drawerWidget.openAppSettings()
                }

                Entry {
                    objectName: "viewSettingsEntry"
                    visible: drawerWidget.loggedIn
                    iconName: "tune"
                    label: Lang.drawer_settings
                    onClicked: drawerWidget.openViewSettings()
                }

                Entry {
                    objectName: "menuEditorEntry"
                    visible: drawerWidget.loggedIn
                    iconName: "edit_note"
                    label: Lang.drawer_menu_editor
                    onClicked: drawerWidget.openMenuEditor()
                }

                Entry {
                    objectName: "appResetEntry"
                    iconName: "restart_alt"
                    label: Lang.drawer_app_reset
                    onClicked: drawerWidget.openAppReset()
                }
            }
        }

        // Fixed at the bottom edge.
        Rectangle {
            visible: drawerWidget.loggedIn
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        Entry {
            objectName: "logOutEntry"
            visible: drawerWidget.loggedIn
            iconName: "logout"
            label: Lang.drawer_logout
            onClicked: drawerWidget.logOut()
        }
    }
}
