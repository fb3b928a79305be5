import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The edit-customer dialog: the customer of the order's customer panel in the customer form of
// its type, filled from the stored record (the first address; the country as stored). SAVE checks
// the required fields, closes the dialog and has the store save the loaded customer with the
// form's fields applied, so what the form does not show (coordinates, group, further addresses)
// stays as stored.
Item {
    id: dialog

    // "company" or "individual", set by the opener.
    property string customerType: "individual"
    // The customerModel to edit.
    property var customer: undefined
    // Kept for the openers; nothing reads it.
    property var customerId: undefined

    property var formValues: ({})
    property var errors: []
    property bool hasInvoice: false
    property bool started: false
    // A value was changed: the sheet then closes only through the dialog's buttons.
    property bool holdsTypedInput: false

    readonly property bool busy: OrderSettingsViewModel.isServiceRequestLoading
    readonly property bool isCompany: customer !== undefined && customer !== null && customer.isCompany === true

    signal closeRequested()

    function initState() {
        formValues = CustomerForms.editValues(customer)
        hasInvoice = customer !== undefined && customer !== null && customer.hasInvoice === true
        started = true
    }

    function updateFormData(key, value) {
        if (started && key !== "hasInvoice" && String(formValues[key] === undefined || formValues[key] === null ? "" : formValues[key]) !== String(value))
            holdsTypedInput = true
        formValues[key] = value
    }

    function frmIsValid() {
        errors = CustomerForms.missingFields(customerType, formValues)
        return errors.length === 0
    }

    function save() {
        if (!frmIsValid())
            return
        const values = formValues
        const stored = customer
        const type = customerType
        closeRequested()
        OrderSettingsViewModel.createCustomerAsync(values, type, undefined, true, stored)
    }

    objectName: "editCustomer"
    implicitWidth: 560
    implicitHeight: layout.implicitHeight + 16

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
            dialogName: "editCustomer"
            title: Lang.customer_edit + " (" + (dialog.isCompany ? Lang.company : Lang.individual) + ")"
            onClose: dialog.closeRequested()
        }

        Item {
            objectName: "editCustomerBusy"
            visible: dialog.busy
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            LoaderWidget { anchors.centerIn: parent; trackColor: Theme.primary }
        }

        Flickable {
            id: scroller

            visible: !dialog.busy
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: formLoader.implicitHeight
            contentHeight: formLoader.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Loader {
                id: formLoader

                width: scroller.width
                active: dialog.started && !dialog.busy
                sourceComponent: CustomerForm {
                    width: formLoader.width
                    formData: CustomerForms.formData(dialog.customerType)
                    type: dialog.customerType
                    errors: dialog.errors
                    formValues: dialog.formValues
                    hasInvoice: dialog.hasInvoice
                    hideInvoice: dialog.customerType !== "company"
                    setHasInvoice: value => dialog.hasInvoice = value
                    setFormValues: (key, value) => dialog.updateFormData(key, value)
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
                objectName: "editCustomerBack"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.action_back
                fillColor: Theme.secondary
                textColor: Theme.onSecondary
                styleOptions: ({ isLarge: true })
                onClicked: dialog.closeRequested()
            }

            FilledActionButton {
                objectName: "editCustomerSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.action_save
                fillColor: Theme.primary
                textColor: Theme.onPrimary
                styleOptions: ({ isLarge: true })
                onClicked: dialog.save()
            }
        }
    }
}
