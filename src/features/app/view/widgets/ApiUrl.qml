import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// The back-end address form of the start screen: the demo back end or a typed address, checked
// for its form only (AppViewModel.validateApiUrl); nothing is contacted here.
Column {
    id: form

    // The chosen option: the demo back end's address, or "new" for a typed one.
    property string selectedValue: AppConstants.demoApiUrl
    // The typed address; kept while the user switches between the options.
    property string newValue: AppConstants.defaultNewApiUrl
    readonly property bool newSelected: selectedValue === "new"

    spacing: 10

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Lang.init_select_api_address
        color: Theme.onPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }

    ComboBox {
        id: choice

        objectName: "apiChoice"
        width: form.width
        textRole: "label"
        valueRole: "value"
        model: [
            { label: "<span style='font-weight:300'>Demo: </span>" + AppConstants.demoApiHost, value: AppConstants.demoApiUrl },
            { label: Lang.init_new_api, value: "new" }
        ]
        onActivated: form.selectedValue = currentValue
        Component.onCompleted: currentIndex = indexOfValue(form.selectedValue)

        Material.foreground: Theme.onSurface
        Material.background: Theme.inversePrimary

        background: Rectangle {
            implicitHeight: 48
            radius: 4
            color: Theme.inversePrimary
            border.color: "white"
            border.width: 2
        }

        contentItem: Text {
            leftPadding: 12
            rightPadding: choice.indicator.width + 4
            text: choice.currentIndex >= 0 ? choice.model[choice.currentIndex].label : ""
            textFormat: Text.StyledText
            color: Theme.onSurface
            font.family: Theme.fontFamily
            font.pixelSize: 16
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        delegate: ItemDelegate {
            required property var modelData
            required property int index

            objectName: "apiChoiceOption" + index
            width: choice.width
            highlighted: choice.highlightedIndex === index
            contentItem: Text {
                text: modelData.label
                textFormat: Text.StyledText
                color: Theme.onSurface
                font.family: Theme.fontFamily
                font.pixelSize: 16
                verticalAlignment: Text.AlignVCenter
            }
        }

        popup.background: Rectangle {
            radius: 4
            color: Theme.inversePrimary
        }
    }

    TextField {
        id: newAddress

        objectName: "newApiUrl"
        visible: form.newSelected
        width: form.width
        text: form.newValue
        placeholderText: Lang.init_new_api
        placeholderTextColor: "grey"
        color: Theme.onSurface
        font.family: Theme.fontFamily
        font.pixelSize: 16
        leftPadding: 12
        rightPadding: 12
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        onTextEdited: form.newValue = text

        background: Rectangle {
            implicitHeight: 48
            radius: 4
            color: Theme.inversePrimary
            border.color: "white"
            border.width: 2
        }
    }

    Rectangle {
        objectName: "apiUrlError"
        visible: AppViewModel.stepMessageName === "apiUrlNotValid"
        width: form.width
        height: errorText.implicitHeight + 16
        radius: 4
        color: "white"

        Text {
            id: errorText

            anchors.centerIn: parent
            text: Lang.init_api_not_valid
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }

    Button {
        id: validate

        objectName: "validateApiUrl"
        anchors.horizontalCenter: parent.horizontalCenter
        flat: true
        leftPadding: 20
        rightPadding: 20
        // The text exactly as typed: neither trimmed nor completed.
        onClicked: AppViewModel.validateApiUrlAsync(form.newSelected ? form.newValue : form.selectedValue)

        background: Rectangle {
            implicitHeight: 44
            radius: 4
            color: Theme.onPrimary
            opacity: validate.down ? 0.85 : 1
        }

        contentItem: Text {
            text: Lang.init_url_validation
            // The dark scheme's inverseSurface is nearly white: on the white button it would not
            // read, so the dark theme takes its dark companion.
            color: Theme.isDark ? Theme.onInverseSurface : Theme.inverseSurface
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
