import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The dialog in which this terminal's start mode (stored under "defaultMode", used by the next
// login) and its shown top-navigation items (AppViewModel.updateActiveNav, at once) are chosen.
CustomDialog {
    id: editor

    // The ids of the shown items; follows the store unless given.
    property var activeNavItems: AppViewModel.activeNavItems
    // The start-mode buttons: dine in, takeaway. Takeaway until the stored mode has been read.
    property var isSelected: [false, true]

    signal closeRequested()

    function chooseMode(index) {
        if (index === 0) {
            LocalSettings.setDefaultMode(AppMode.dineIn)
            isSelected = [true, false]
        } else {
            LocalSettings.setDefaultMode(AppMode.takeaway)
            isSelected = [false, true]
        }
    }

    function isShown(id) {
        return activeNavItems !== undefined && activeNavItems !== null && activeNavItems.indexOf(id) >= 0
    }

    objectName: "menuEditor"
    dialogHeight: 500

    // Every stored text but "dineIn" (nothing stored included) is a takeaway start.
    Component.onCompleted: isSelected = LocalSettings.defaultMode() === AppMode.dineIn ? [true, false] : [false, true]

    // One of the two start-mode buttons.
    component ModeButton: AbstractButton {
        id: modeButton

        property string iconName
        property bool selected: false

        implicitHeight: 45
        implicitWidth: modeRow.implicitWidth + 16

        background: Rectangle {
            color: modeButton.selected ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.18) : "transparent"
            border.color: Theme.outline
            border.width: 1
            opacity: modeButton.pressed ? 0.7 : 1
        }

        contentItem: Item {
            Row {
                id: modeRow

                anchors.centerIn: parent
                spacing: 0

                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: modeButton.iconName
                    size: 18
                    color: modeButton.selected ? Theme.primary : Theme.onSurface
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modeButton.text
                    color: modeButton.selected ? Theme.primary : Theme.onSurface
                    font.pixelSize: 13
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: Lang.drawer_menu_editor
            color: Theme.onSurface
            font.pixelSize: 22
            font.weight: Font.Bold
        }

        MenuSeparator { Layout.fillWidth: true; padding: 0 }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: Lang.default_mode
                color: Theme.onSurface
                font.pixelSize: 14
                elide: Text.ElideRight
            }

            ModeButton {
                objectName: "dineInMode"
                iconName: "restaurant"
                text: " Dine in"
                selected: editor.isSelected[0]
                onClicked: editor.chooseMode(0)
            }

            ModeButton {
                objectName: "takeawayMode"
                iconName: "directions_walk"
                text: " Takeaway"
                selected: editor.isSelected[1]
                onClicked: editor.chooseMode(1)
            }
        }

        MenuSeparator { Layout.fillWidth: true; padding: 0 }

        Repeater {
            model: NavConstants.topNav

            // The row and its switch both toggle the item; the switch shows what the store holds.
            ItemDelegate {
                id: navRow

                required property var modelData

                objectName: "navItem" + modelData.id
                Layout.fillWidth: true
                implicitHeight: 48
                leftPadding: 4
                rightPadding: 0
                onClicked: AppViewModel.updateActiveNavAsync(modelData.id)

                contentItem: RowLayout {
                    spacing: 12

                    MaterialIcon {
                        name: navRow.modelData.icon
                        size: 22
                        color: Theme.onSurface
                    }

                    Label {
                        Layout.fillWidth: true
                        text: navRow.modelData.title
                        color: Theme.onSurface
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }

                    ToggleSwitch {
                        objectName: "navSwitch" + navRow.modelData.id
                                // Flipped by the store's list, not by the tap itself.
                        checkable: false
                        checked: editor.isShown(navRow.modelData.id)
                        onClicked: AppViewModel.updateActiveNavAsync(navRow.modelData.id)
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        FilledButton {
            objectName: "closeButton"
            Layout.fillWidth: true
            text: Lang.action_close
            fillColor: Theme.primary
            wide: true
            onClicked: editor.closeRequested()
        }
    }
}
