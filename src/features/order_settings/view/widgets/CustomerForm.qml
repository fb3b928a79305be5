import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// Draws a customer form definition: the invoice check box (unless hidden), then each section's
// title over a raised card holding its fields in order. The form keeps no values of its own: it
// reports every value to its owner through `setFormValues(key, value)` and takes its starting
// texts from the owner's `formValues`. When built it reports the invoice flag, and the values of
// a tax-registry answer it has not reported yet (a new answer while shown is reported and shown
// at once); fields named in `errors` get red outlines.
Item {
    id: form

    property var formData
    // Called with (key, value) for every value the form reports.
    property var setFormValues: null
    property string type: ""
    // An aadeInfoModel, or undefined.
    property var aadeInfo: undefined
    property var errors: []
    property bool hasInvoice: false
    property bool hideInvoice: false
    // Kept for the openers; the form reads nothing from it.
    property bool isEdit: false
    property var setHasInvoice: null
    // The owner's values by field id, or undefined.
    property var formValues: undefined

    // Fields are made only once the build's reports are in, so they start from them.
    property bool ready: false
    readonly property bool twoColumns: width >= 520

    function report(key, value) {
        if (setFormValues)
            setFormValues(key, value)
    }

    function given(answer) { return answer !== undefined && answer !== null }

    // The registry's value for `id`, or undefined.
    function registryValue(id) {
        if (!given(aadeInfo))
            return undefined
        const entries = CustomerForms.registryValues(aadeInfo, type)
        for (const entry of entries)
            if (entry.key === id)
                return entry.value
        return undefined
    }

    function startText(id) {
        if (formValues && formValues[id] !== undefined && formValues[id] !== null)
            return String(formValues[id])
        const fromRegistry = registryValue(id)
        return fromRegistry === undefined ? "" : fromRegistry
    }

    function reportRegistry() {
        const entries = CustomerForms.registryValues(aadeInfo, type)
        for (const entry of entries)
            report(entry.key, entry.value)
        return entries
    }

    // A text field of the shown form, or null.
    function field(id) {
        for (let s = 0; s < sections.count; ++s) {
            const card = sections.itemAt(s)
            const found = card ? card.field(id) : null
            if (found)
                return found
        }
        return null
    }

    objectName: "customerForm"
    implicitWidth: 400
    implicitHeight: column.implicitHeight

    Component.onCompleted: {
        report("hasInvoice", hasInvoice ? "true" : "false")
        if (given(aadeInfo))
            reportRegistry()
        ready = true
    }

    // A new answer while the form is shown (it is usually off the screen while the lookup runs).
    onAadeInfoChanged: {
        if (!ready || !given(aadeInfo))
            return
        for (const entry of reportRegistry()) {
            const shown = field(entry.key)
            if (shown)
                shown.setText(entry.value)
        }
    }

    ColumnLayout {
        id: column

        width: form.width
        spacing: 8

        Rectangle {
            objectName: "invoiceCard"
            visible: !form.hideInvoice
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            radius: 6
            color: Theme.surfaceContainerLow
            border.color: Theme.outlineVariant

            CheckBox {
                objectName: "invoiceCheck"
                anchors.fill: parent
                anchors.leftMargin: 4
                text: StringHelper.sanitizeUppercase(Lang.customer_invoice)
                checked: form.hasInvoice
                Material.accent: Theme.primary
                Material.foreground: Theme.onSurface
                onToggled: {
                    if (form.setHasInvoice)
                        form.setHasInvoice(checked)
                    form.report("hasInvoice", checked ? "true" : "false")
                }
            }
        }

        Repeater {
            id: sections

            model: form.ready && form.formData ? form.formData.sections : []

            delegate: ColumnLayout {
                id: section

                required property var modelData

                function field(id) {
                    for (let i = 0; i < children.count; ++i) {
                        const item = children.itemAt(i)
                        if (item && item.fieldId === id && item.setText)
                            return item
                    }
                    return null
                }

                Layout.fillWidth: true
                spacing: 4

                Label {
                    objectName: "sectionTitle"
                    Layout.topMargin: 6
                    text: section.modelData.sectionTitle
                    font.pixelSize: 13
                    font.bold: true
                    color: Theme.primary
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: grid.implicitHeight + 24
                    radius: 6
                    color: Theme.surfaceContainerLow
                    border.color: Theme.outlineVariant

                    GridLayout {
                        id: grid

                        anchors.fill: parent
                        anchors.margins: 12
                        columns: form.twoColumns ? 2 : 1
                        columnSpacing: 12
                        rowSpacing: 10

                        Repeater {
                            id: children

                            model: section.modelData.children.filter(child => child.type === "textfield" || child.type === "selectField")

                            delegate: Loader {
                                id: slot

                                required property var modelData
                                readonly property string fieldId: modelData.id

                                function setText(value) {
                                    if (item && item.setText)
                                        item.setText(value)
                                }

                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                sourceComponent: modelData.type === "selectField" ? selectComponent : textComponent

                                Component {
                                    id: textComponent

                                    TextFieldWidget {
                                        child: slot.modelData
                                        startText: form.startText(slot.modelData.id)
                                        error: form.errors && form.errors.indexOf(slot.modelData.id) >= 0
                                        reportChange: text => form.report(slot.modelData.id, text)
                                    }
                                }

                                Component {
                                    id: selectComponent

                                    SelectField {
                                        child: slot.modelData
                                        startValue: form.formValues ? form.formValues[slot.modelData.id] : undefined
                                        reportChange: name => form.report(slot.modelData.id, name)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
