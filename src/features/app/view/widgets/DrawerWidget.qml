import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The menu drawer's content: "MENU", then, while a user is logged in, the pinned navigation
// items (the shift tools under their group, only those the user may use) and LOG OUT at the
// bottom. Every tap closes the drawer first (closeRequested), so that a dialog it opens stays on
// screen on its own.
Rectangle {
    id: drawer

    // Each row on show, in order: { kind: "item" | "group" | "tool", id, title, icon, navType }.
    readonly property var rows: {
        const active = AppViewModel.activeNavItems
        if (!AppViewModel.isAuth || active === undefined)
            return []
        const listed = []
        for (const item of NavConstants.topNav) {
            if (active.indexOf(item.id) < 0)
                continue
            const children = item.children
            if (children === undefined) {
                listed.push({ kind: "item", id: item.id, title: item.title, icon: item.icon })
                continue
            }
            if (children.length === 0)
                continue
            listed.push({ kind: "group", id: item.id, title: item.title, icon: item.icon })
            for (const child of children) {
                if (checkAccess(child.navType))
                    listed.push({ kind: "tool", id: child.id, title: child.title, icon: "", navType: child.navType })
            }
        }
        return listed
    }
    readonly property real fontSize: {
        const size = AppViewModel.preferences.topNavFontSize
        return size !== undefined && size > 0 ? size : 16
    }

    signal closeRequested()

    color: Theme.surface

    // Whether the tool entry of `navType` is listed for this user: the rule the top navigation
    // shares.
    function checkAccess(navType) {
        return ShiftTools.checkAccess(navType)
    }

    // The store switches, asking first when unsent lines are at stake; the question stays on
    // screen after the drawer has closed.
    function itemTapped(id) {
        drawer.closeRequested()
        AppViewModel.openNavItemAsync(id)
    }

    // A tool opens through the openers the top navigation shares; its dialog outlives the drawer.
    function toolTapped(navType, title) {
        drawer.closeRequested()
        ShiftTools.open(navType, title)
    }

    // LOG OUT follows the rule both drawers share: at once, or after a confirmation when local
    // work would be lost.
    function logOutTapped() {
        drawer.closeRequested()
        AppViewModel.requestLogOut()
    }

    component DrawerRow: ItemDelegate {
        id: row

        property string iconName: ""
        property bool indented: false

        Layout.fillWidth: true
        implicitHeight: 44
        leftPadding: 16
        rightPadding: 16

        contentItem: RowLayout {
            spacing: 16

            MaterialIcon {
                visible: !row.indented
                name: row.iconName
                color: Theme.onSurfaceVariant
                Layout.preferredWidth: 24
            }
            // A tool stands under its group: a blank in place of an icon.
            Item {
                visible: row.indented
                Layout.preferredWidth: 25
            }
            Label {
                Layout.fillWidth: true
                text: row.text
                font.pixelSize: drawer.fontSize
                font.weight: Font.Medium
                color: Theme.onSurface
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "drawerTitle"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 16
            horizontalAlignment: Text.AlignHCenter
            text: "MENU"
            font.pixelSize: 18
            font.weight: Font.Bold
            color: Theme.onSurface
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: AppViewModel.isAuth
            clip: true
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: list

                width: parent.width
                spacing: 0

                Repeater {
                    model: drawer.rows

                    DrawerRow {
                        required property var modelData

                        objectName: modelData.kind + modelData.id
                        text: modelData.title
                        iconName: modelData.icon
                        indented: modelData.kind === "tool"
                        // The group's header row only heads its tools: a tap does nothing.
                        enabled: modelData.kind !== "group"
                        onClicked: {
                            if (modelData.kind === "item")
                                drawer.itemTapped(modelData.id)
                            else if (modelData.kind === "tool")
                                drawer.toolTapped(modelData.navType, modelData.title)
                        }
                    }
                }
            }
        }

        Rectangle {
            visible: AppViewModel.isAuth
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        DrawerRow {
            objectName: "logOut"
            visible: AppViewModel.isAuth
            Layout.bottomMargin: 8
            text: Lang.drawer_logout
            iconName: "logout"
            onClicked: drawer.logOutTapped()
        }

        Item {
            visible: !AppViewModel.isAuth
            Layout.fillHeight: true
        }
    }
}
