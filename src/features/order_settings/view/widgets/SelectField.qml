import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// The country select of a customer form (a "selectField" child). It starts at the owner's value
// (the stored country of an edited customer) and reports nothing for it; without one it starts at
// "Greece" and reports it. A value that is not in the list is shown and kept as it is. Each pick
// reports the picked name.
Item {
    id: widget

    property var child
    // The owner's value, or undefined for none.
    property var startValue: undefined
    property var reportChange: null

    readonly property string fieldId: child ? child.id : ""
    readonly property string value: combo.currentIndex >= 0 ? CustomerForms.countryNames[combo.currentIndex] : shownValue
    property string shownValue: ""

    objectName: "field_" + fieldId
    implicitWidth: 280
    implicitHeight: 56

    Component.onCompleted: {
        const given = startValue !== undefined && startValue !== null
        shownValue = given ? String(startValue) : CustomerForms.defaultCountry
        combo.currentIndex = CustomerForms.countryNames.indexOf(shownValue)
        if (!given && reportChange)
            reportChange(shownValue)
    }

    ComboBox {
        id: combo

        objectName: "select_" + widget.fieldId
        anchors.fill: parent
        topInset: 0
        bottomInset: 0
        topPadding: 18
        // The shown name lines up with the text fields' texts (the style pads it too).
        leftPadding: 0
        model: CustomerForms.countryNames
        displayText: widget.value
        font.pixelSize: 15
        Material.accent: Theme.primary
        Material.foreground: Theme.onSurface

        background: Rectangle {
            radius: 4
            color: "transparent"
            border.width: combo.activeFocus ? 2 : 1
            border.color: combo.activeFocus ? Theme.primary : "grey"
        }

        delegate: ItemDelegate {
            required property int index
            required property string modelData

            width: combo.width
            highlighted: combo.highlightedIndex === index
            Material.foreground: Theme.onSurface
            contentItem: Label {
                text: modelData
                width: Math.min(290, combo.width - 24)
                elide: Text.ElideRight
                font.pixelSize: 15
                color: Theme.onSurface
            }
        }

        onActivated: index => {
            widget.shownValue = CustomerForms.countryNames[index]
            if (widget.reportChange)
                widget.reportChange(widget.shownValue)
        }
    }

    Label {
        x: 12
        y: 4
        text: widget.child ? widget.child.label : ""
        font.pixelSize: 11
        color: Theme.onSurfaceVariant
    }
}
