import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The top bar of the wide layout: the pinned navigation items (AppViewModel.activeNavItems, in
// the order of NavConstants.topNav), the Tools menu with the shift tools the user may use, and at
// the right end the settings button that opens and closes the frame's settings drawer. Switching
// between dine-in and takeaway on the wide layout happens here.
Rectangle {
    id: bar

    // The main frame, whose settings drawer the settings button opens and closes.
    property Item scaffold: null

    readonly property real fontSize: {
        const size = AppViewModel.preferences.topNavFontSize
        return size !== undefined && size > 0 ? size : 16
    }
    readonly property string languageCode: AppViewModel.defaultLanguage && AppViewModel.defaultLanguage.code
                                           ? AppViewModel.defaultLanguage.code : ""

    // The items on show: pinned ones in table order; none while the store is busy or before the
    // pinned ids are loaded. A group without entries is left out.
    readonly property var items: {
        const pinned = AppViewModel.activeNavItems
        if (AppViewModel.isLoading || pinned === undefined || pinned === null)
            return []
        return NavConstants.topNav.filter(item => pinned.indexOf(item.id) >= 0
                                          && (item.children === undefined || item.children.length > 0))
    }

    // Whether a plain item is drawn in the primary colour.
    function highlighted(itemId) {
        const index = AppViewModel.selectedIndex
        const mode = AppViewModel.mode
        if (index === itemId)
            return true
        if (itemId === MainPage.TablePlan)
            return mode === AppMode.dineIn
                   && (index === MainPage.TablePlan || index === MainPage.Catalogue || index === MainPage.TableCatalogue)
        if (itemId === MainPage.Catalogue)
            return mode === AppMode.takeaway && (index === MainPage.Catalogue || index === MainPage.TableCatalogue)
        return false
    }

    // A plain item tapped: the store switches, asking first when unsent lines are at stake.
    function navigate(itemId) {
        AppViewModel.openNavItemAsync(itemId)
    }

    function toggleSettings() {
        if (!scaffold)
            return
        if (scaffold.settingsDrawer && scaffold.settingsDrawer.opened)
            scaffold.settingsDrawer.close()
        else
            scaffold.openSettingsDrawer()
    }

    implicitHeight: 50
    color: Theme.surfaceContainerLowest

    // A button of the menu bar: an icon, 5 apart from the title.
    component MenuBarButton: AbstractButton {
        id: menuButton

        property string glyph
        property color tint: Theme.onSurface

        leftPadding: 12
        rightPadding: 12
        implicitHeight: 44
        implicitWidth: menuRow.implicitWidth + leftPadding + rightPadding

        background: Rectangle {
            color: Theme.onSurface
            opacity: menuButton.pressed ? 0.12 : menuButton.hovered ? 0.06 : 0
        }

        contentItem: Item {
            Row {
                id: menuRow

                anchors.verticalCenter: parent.verticalCenter
                spacing: 5

                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: menuButton.glyph
                    size: bar.fontSize + 6
                    color: menuButton.tint
                }

                Label {
                    objectName: "title"
                    anchors.verticalCenter: parent.verticalCenter
                    text: menuButton.text
                    font.pixelSize: bar.fontSize
                    font.weight: Font.Medium
                    color: menuButton.tint
                }
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        anchors.rightMargin: 10
        spacing: 0

        Row {
            objectName: "navItems"
            Layout.alignment: Qt.AlignVCenter

            Repeater {
                model: bar.items

                MenuBarButton {
                    required property var modelData
                    readonly property bool isGroup: modelData.children !== undefined

                    objectName: "nav_" + modelData.id
                    text: modelData.title
                    glyph: isGroup ? "settings_applications" : modelData.icon
                    tint: (isGroup ? AppViewModel.selectedIndex === modelData.id : bar.highlighted(modelData.id))
                          ? Theme.primary : Theme.onSurface
                    onClicked: {
                        if (isGroup) {
                            toolsMenu.tools = ShiftTools.allowed(modelData.children)
                            toolsMenu.x = x
                            toolsMenu.open()
                        } else {
                            bar.navigate(modelData.id)
                        }
                    }
                }
            }
        }

        Item { Layout.fillWidth: true }

        // Ties the bar's rendering to the current language; takes no visible room.
        Text {
            objectName: "languageCode"
            text: bar.languageCode
            // As small as a font goes: the text is there to be read, not seen.
            font.pixelSize: 1
            color: "transparent"
            Layout.maximumWidth: 1
        }

        ToolButton {
            objectName: "settingsButton"
            Layout.alignment: Qt.AlignVCenter
            contentItem: MaterialIcon { name: "settings"; size: 24; color: Theme.primary }
            onClicked: bar.toggleSettings()
        }
    }

    // The shift tools the user may use, each showing its title; ends with a light grey line.
    Popup {
        id: toolsMenu

        property var tools: []

        objectName: "toolsMenu"
        y: bar.height - 3
        padding: 0
        topPadding: 6
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

        background: Rectangle {
            color: Theme.surfaceContainer
            radius: 4
            border.color: Qt.rgba(0, 0, 0, 0.08)
        }

        contentItem: Column {
            Repeater {
                model: toolsMenu.tools

                ItemDelegate {
                    required property var modelData

                    objectName: "tool_" + modelData.navType
                    width: Math.max(implicitWidth, 220)
                    text: modelData.title
                    font.pixelSize: bar.fontSize
                    font.weight: Font.Medium
                    onClicked: {
                        toolsMenu.close()
                        ShiftTools.open(modelData.navType, modelData.title)
                    }
                }
            }

            Rectangle {
                objectName: "toolsMenuEnd"
                width: parent.width
                height: 2
                color: "#E0E0E0"
            }
        }
    }
}
