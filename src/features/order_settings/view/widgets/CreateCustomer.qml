import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The create-customer dialog: the individual / company chooser, then the customer form; for a
// company a lookup in the tax registry by VAT number fills the company fields. SAVE checks the
// required fields, then saves through the order-settings store, which links the new customer to
// the open order (and, with a receipt id, turns that receipt into an invoice for it); the sheet
// closes on success, and a refusal shows the "User already exists" banner with every value kept.
Item {
    id: dialog

    // The receipt to turn into an invoice for the new customer; undefined for none.
    property var receiptId: undefined
    // When given, BACK calls it (the link dialog returns to its search).
    property var setMode: undefined
    // Kept for the openers; nothing reads them.
    property var action: undefined
    property bool enableBackButton: false

    // "" until chosen, then "individual" or "company".
    property string customerType: ""
    property var formValues: ({})
    property string keyword: ""
    property var errors: []
    property bool hasInvoice: true
    property bool userExists: false
    // Set once the opener's inputs are in.
    property bool started: false
    // Something was typed or looked up: the sheet then closes only through the dialog's buttons.
    property bool typedInput: false
    readonly property bool holdsTypedInput: typedInput || keyword !== ""

    readonly property bool busy: OrderSettingsViewModel.isServiceRequestLoading
    readonly property bool hasReceipt: receiptId !== undefined && receiptId !== null && receiptId !== ""

    signal closeRequested()

    function initState() {
        vatField.text = ""
        keyword = ""
        OrderSettingsViewModel.clearAadeInfo()
        customerType = hasReceipt ? "company" : ""
        formValues = {}
        started = true
    }

    function updateFormData(key, value) {
        // Stored without a rebuild: the form already shows it.
        formValues[key] = value
        if (key !== "hasInvoice" && value !== undefined && value !== null && String(value) !== "")
            typedInput = true
    }

    function resetForm() {
        formValues = {}
        typedInput = false
        errors = []
        vatField.text = ""
        keyword = ""
        OrderSettingsViewModel.clearAadeInfo()
    }

    function choose(type) {
        resetForm()
        customerType = type
    }

    function frmIsValid() {
        errors = CustomerForms.missingFields(customerType, formValues)
        return errors.length === 0
    }

    function lookUp() {
        vatField.focus = false
        OrderSettingsViewModel.getDataFromAadeAsync(vatField.text)
    }

    function save() {
        if (!frmIsValid())
            return
        userExists = false
        OrderSettingsViewModel.createCustomerAsync(formValues, customerType, hasReceipt ? String(receiptId) : undefined).then(saved => {
            // The sheet may have been closed while the save ran.
            if (!dialog)
                return
            if (saved)
                dialog.closeRequested()
            else
                dialog.userExists = true
        })
    }

    objectName: "createCustomer"
    implicitWidth: 560
    implicitHeight: layout.implicitHeight + 16

    // The openers set the inputs right after the dialog is made.
    Component.onCompleted: Qt.callLater(initState)

    // A tap on empty space takes the focus away from a field, and the on-screen keyboard with it.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            dialog.forceActiveFocus()
            mouse.accepted = false
        }
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 12
        spacing: 8

        CustomerDialogHeader {
            dialogName: "createCustomer"
            title: Lang.action_customer_create + " " + (dialog.customerType === "" ? ""
                   : "(" + (dialog.customerType === "company" ? Lang.company : Lang.individual) + ")")
            onClose: dialog.closeRequested()
        }

        Flickable {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: content.implicitHeight
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: content

                width: scroller.width
                spacing: 10

                ColumnLayout {
                    visible: dialog.customerType === "company"
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        text: " " + Lang.copy_from_tax_office
                        font.pixelSize: 13
                        color: Theme.onSurfaceVariant
                    }

                    TextField {
                        id: vatField

                        objectName: "vatSearchField"
                        Layout.fillWidth: true
                        placeholderText: Lang.vat_search
                        inputMethodHints: Qt.ImhDigitsOnly
                        leftPadding: 40
                        rightPadding: 48
                        font.pixelSize: 15
                        color: Theme.onSurface
                        Material.accent: Theme.primary
                        onTextChanged: dialog.keyword = text
                        onAccepted: dialog.lookUp()

                        MaterialIcon {
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            name: "search"
                            color: Theme.onSurfaceVariant
                        }

                        ToolButton {
                            objectName: "vatSearchGo"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            // Primary once the text is as long as a Greek VAT number.
                            readonly property color arrowColor: dialog.keyword.length >= 9 ? Theme.primary : "grey"
                            contentItem: MaterialIcon { name: "arrow_forward"; size: 30; color: parent.arrowColor }
                            onClicked: dialog.lookUp()
                        }
                    }
                }

                Button {
                    objectName: "userExistsBanner"
                    visible: dialog.userExists
                    Layout.fillWidth: true
                    text: Lang.alert_user_exists
                    onClicked: dialog.userExists = false
                    background: Rectangle { radius: 4; color: Theme.error; implicitHeight: 44 }
                    contentItem: Label {
                        text: parent.text
                        color: Theme.onError
                        font.pixelSize: 15
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Item {
                    objectName: "createCustomerBusy"
                    visible: dialog.busy
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    LoaderWidget { anchors.centerIn: parent; trackColor: Theme.primary }
                }

                Row {
                    objectName: "customerTypeChooser"
                    visible: dialog.started && dialog.customerType === ""
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 5

                    InkWellWidget {
                        objectName: "chooseIndividual"
                        width: 147
                        height: 110
                        hexColor: "#12918F"
                        label: Lang.individual
                        icon: "person"
                        iconSize: 30
                        onTapped: dialog.choose("individual")
                    }

                    InkWellWidget {
                        objectName: "chooseCompany"
                        width: 147
                        height: 110
                        hexColor: "#3E96B6"
                        label: Lang.company
                        icon: "business"
                        iconSize: 30
                        onTapped: dialog.choose("company")
                    }
                }

                // Made afresh whenever it comes back (after the store was busy), from the
                // dialog's values and the store's registry answer.
                Loader {
                    id: formLoader

                    Layout.fillWidth: true
                    active: dialog.customerType !== "" && !dialog.busy
                    sourceComponent: CustomerForm {
                        width: formLoader.width
                        formData: CustomerForms.formData(dialog.customerType)
                        type: dialog.customerType
                        aadeInfo: OrderSettingsViewModel.aadeInfo
                        errors: dialog.errors
                        formValues: dialog.formValues
                        hasInvoice: dialog.customerType === "company" && dialog.hasInvoice
                        hideInvoice: dialog.customerType !== "company"
                        setHasInvoice: value => dialog.hasInvoice = value
                        setFormValues: (key, value) => dialog.updateFormData(key, value)
                    }
                }
            }
        }

        // Room for the on-screen keyboard, so the fields it covers can be scrolled into view.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
        }

        RowLayout {
            visible: !dialog.busy
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 10

            FilledActionButton {
                objectName: "createCustomerBack"
                visible: dialog.setMode !== undefined && dialog.setMode !== null
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.action_back
                fillColor: Theme.secondary
                textColor: Theme.onSecondary
                styleOptions: ({ isLarge: true })
                onClicked: dialog.setMode()
            }

            FilledActionButton {
                objectName: "createCustomerSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.action_save
                fillColor: Theme.tertiary
                textColor: Theme.onTertiary
                styleOptions: ({ isLarge: true })
                onClicked: dialog.save()
            }
        }
    }
}
