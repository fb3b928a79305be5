import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The EXTRAS section: the qualifiers the product offers as toggles, then its modifiers. An armed
// qualifier goes with the next modifier tap only.
ColumnLayout {
    id: extras

    property var selectedQualifierId: undefined

    readonly property var product: ProductViewModel.product
    readonly property var qualifiers: ProductOptions.offeredQualifiers(product)
    readonly property var modifiers: product !== undefined && product.modifiers !== undefined ? product.modifiers : []
    readonly property var fontSize: AppViewModel.preferences.extrasFontSize > 0 ? AppViewModel.preferences.extrasFontSize : 11

    function textOf(texts) {
        const entry = texts !== undefined ? StringHelper.getText(texts) : undefined
        return entry !== undefined && entry.text !== undefined ? entry.text : ""
    }

    spacing: 6

    Flow {
        objectName: "qualifierRow"
        visible: extras.qualifiers.length > 0
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: extras.qualifiers

            Button {
                required property var modelData

                readonly property bool armed: extras.selectedQualifierId === modelData.id

                objectName: "qualifierToggle"
                text: StringHelper.sanitizeUppercase(extras.textOf(modelData.text))
                topPadding: 6
                bottomPadding: 6
                leftPadding: 14
                rightPadding: 14
                background: Rectangle {
                    implicitHeight: 32
                    radius: 16
                    color: parent.armed ? Theme.primary : "transparent"
                    border.color: Theme.primary
                }
                contentItem: Label {
                    text: parent.text
                    color: parent.armed ? Theme.onPrimary : Theme.onSurface
                    font.pixelSize: 12
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: extras.selectedQualifierId = armed ? undefined : modelData.id
            }
        }
    }

    Rectangle {
        visible: extras.qualifiers.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.outlineVariant
    }

    Flow {
        objectName: "modifierRow"
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: extras.modifiers

            AbstractButton {
                id: modifierButton

                required property var modelData

                objectName: "modifierButton"
                width: 104
                height: 64
                padding: 4
                background: Rectangle {
                    radius: 6
                    color: extras.selectedQualifierId === undefined ? Theme.surfaceContainerHigh : "transparent"
                    border.color: Theme.outlineVariant
                    opacity: modifierButton.pressed ? 0.7 : 1
                }
                contentItem: ColumnLayout {
                    spacing: 0

                    Label {
                        objectName: "modifierName"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: extras.textOf(modifierButton.modelData.text)
                        font.pixelSize: extras.fontSize
                        color: Theme.onSurface
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }

                    Label {
                        objectName: "modifierPrice"
                        Layout.fillWidth: true
                        text: ProductOptions.modifierPriceLine(modifierButton.modelData)
                        font.pixelSize: 11
                        color: Theme.onSurfaceVariant
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                onClicked: {
                    ProductViewModel.updateModifiersAsync(modelData.id, extras.selectedQualifierId)
                    extras.selectedQualifierId = undefined
                }
            }
        }
    }
}
