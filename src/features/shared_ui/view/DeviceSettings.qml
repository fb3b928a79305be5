import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The behaviour settings of this terminal, in the shared bottom sheet: partial payment, adding a
// simple product at once, where a dine-in order goes after its lines are placed, and whether the
// window covers the whole screen (a kiosk terminal). Every tap saves the choices at once
// (AppViewModel.setAppSettings); CLOSE only closes.
Item {
    id: panel

    // The three choices, filled from AppViewModel.appSettings when the panel opens.
    property bool enablePartialPayment: true
    property bool autoAddToOrder: true
    property bool placeOrderRedirectToCategories: false
    property bool fullScreen: false
    // Saved only once stored or chosen, so a terminal that never chose keeps the record it had.
    property bool fullScreenChosen: false

    signal closeRequested()

    function choose(field, value) {
        panel[field] = value
        if (field === "fullScreen")
            fullScreenChosen = true
        // paymentRedirect is never set here.
        const settings = {
            autoAdd: autoAddToOrder,
            placeOrderRedirectToCategories: placeOrderRedirectToCategories,
            enablePartialPayment: enablePartialPayment
        }
        if (fullScreenChosen)
            settings.fullScreen = fullScreen
        AppViewModel.saveAppSettingsAsync(settings)
    }

    objectName: "deviceSettings"
    implicitWidth: 640
    implicitHeight: layout.implicitHeight

    Component.onCompleted: {
        const settings = AppViewModel.appSettings
        enablePartialPayment = settings.enablePartialPayment !== false
        autoAddToOrder = settings.autoAdd === true
        placeOrderRedirectToCategories = settings.placeOrderRedirectToCategories === true
        fullScreenChosen = settings.fullScreen !== undefined
        fullScreen = settings.fullScreen === true
    }

    // One option of a section, drawn in the tertiary colour when it is the choice in effect, in
    // every section alike.
    component Option: Button {
        id: option

        property bool marked: false

        flat: true
        leftPadding: 8
        rightPadding: 8

        contentItem: Label {
            text: option.text
            color: option.marked ? Theme.tertiary : Theme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignVCenter
        }
    }

    // A card with the section's heading and, 10 below it, its two options one under the other.
    component Section: CardWidget {
        id: section

        property string heading
        default property alias options: optionColumn.data

        Layout.fillWidth: true
        implicitHeight: sectionColumn.implicitHeight + 24
        color: Theme.surfaceContainer
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        leftPadding: 12
        rightPadding: 12

        Column {
            id: sectionColumn

            width: section.width - 24
            spacing: 10

            Label {
                text: section.heading
                color: Theme.onSurface
                font.pixelSize: 16
                font.weight: Font.DemiBold
                width: parent.width
                wrapMode: Text.WordWrap
            }

            Column {
                id: optionColumn

                spacing: 0
            }
        }
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 44
            radius: 4
            color: Theme.surfaceContainer

            Label {
                anchors.centerIn: parent
                text: Lang.app_view_settings
                color: Theme.onSurface
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }

        Flickable {
            id: sections

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: sectionList.implicitHeight
            clip: true
            contentHeight: sectionList.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: sectionList

                width: sections.width
                spacing: 15

                Section {
                    heading: Lang.app_settings_partial_payment

                    Option {
                        objectName: "partialPaymentOn"
                        text: Lang.app_settings_partial_payment
                        marked: panel.enablePartialPayment
                        onClicked: panel.choose("enablePartialPayment", true)
                    }

                    Option {
                        objectName: "partialPaymentOff"
                        text: Lang.app_settings_disable_partial_payment
                        marked: !panel.enablePartialPayment
                        onClicked: panel.choose("enablePartialPayment", false)
                    }
                }

                Section {
                    heading: Lang.app_settings_auto_add

                    Option {
                        objectName: "autoAddOff"
                        text: Lang.app_settings_inactive
                        marked: !panel.autoAddToOrder
                        onClicked: panel.choose("autoAddToOrder", false)
                    }

                    Option {
                        objectName: "autoAddOn"
                        text: Lang.app_settings_auto_add_extras
                        marked: panel.autoAddToOrder
                        onClicked: panel.choose("autoAddToOrder", true)
                    }
                }

                Section {
                    heading: Lang.app_settings_place_order_redirect

                    Option {
                        objectName: "stayOnOrder"
                        text: Lang.app_settings_place_order_stay
                        marked: !panel.placeOrderRedirectToCategories
                        onClicked: panel.choose("placeOrderRedirectToCategories", false)
                    }

                    Option {
                        objectName: "backToTables"
                        text: Lang.app_settings_place_order_back_to_categories
                        marked: panel.placeOrderRedirectToCategories
                        onClicked: panel.choose("placeOrderRedirectToCategories", true)
                    }
                }

                Section {
                    heading: Lang.app_settings_window

                    Option {
                        objectName: "windowed"
                        text: Lang.app_settings_windowed
                        marked: !panel.fullScreen
                        onClicked: panel.choose("fullScreen", false)
                    }

                    Option {
                        objectName: "fullScreen"
                        text: Lang.app_settings_full_screen
                        marked: panel.fullScreen
                        onClicked: panel.choose("fullScreen", true)
                    }
                }
            }
        }

        FilledButton {
            objectName: "closeButton"
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            text: Lang.action_close
            fillColor: Theme.tertiary
            large: true
            onClicked: panel.closeRequested()
        }
    }
}
