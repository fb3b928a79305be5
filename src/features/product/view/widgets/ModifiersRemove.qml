import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The OPTIONS section: one chip per chosen modifier of the line. A tap takes one away (a
// qualified one goes at once).
Flow {
    id: chips

    property var modifiers: []

    function textOf(texts) {
        const entry = texts !== undefined && texts.length > 0 ? StringHelper.getText(texts) : undefined
        return entry !== undefined && entry.text !== undefined ? entry.text : ""
    }

    spacing: 10
    topPadding: 8
    rightPadding: 8

    Repeater {
        model: chips.modifiers

        AbstractButton {
            id: chip

            required property var modelData

            readonly property bool qualified: modelData.qualifierId !== undefined && modelData.qualifierId !== null
                                              && modelData.qualifierId !== ""
            readonly property string price: ProductOptions.chipPrice(modelData)

            objectName: "modifierChip"
            width: 150
            height: 52
            onClicked: ProductViewModel.removeModifierAsync(modelData.modifierId, modelData.qualifierId)

            background: Rectangle {
                radius: 8
                color: Qt.rgba(Theme.tertiary.r, Theme.tertiary.g, Theme.tertiary.b, 26 / 255)
                border.color: Qt.rgba(Theme.tertiary.r, Theme.tertiary.g, Theme.tertiary.b, 128 / 255)
                opacity: chip.pressed ? 0.7 : 1
            }

            contentItem: RowLayout {
                spacing: 4

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 6
                    spacing: 0

                    Label {
                        objectName: "chipQualifier"
                        visible: chip.qualified
                        Layout.fillWidth: true
                        text: chips.textOf(chip.modelData.qualifierText)
                        font.pixelSize: 11
                        font.bold: true
                        color: Theme.onSurface
                        elide: Text.ElideRight
                    }

                    Label {
                        objectName: "chipName"
                        Layout.fillWidth: true
                        text: chips.textOf(chip.modelData.modifierText)
                        font.pixelSize: 12
                        color: Theme.onSurface
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }

                Label {
                    objectName: "chipPrice"
                    visible: chip.price !== ""
                    Layout.rightMargin: 6
                    text: chip.price
                    font.pixelSize: 12
                    color: Theme.onSurface
                    horizontalAlignment: Text.AlignRight
                }
            }

            // The count of an unqualified modifier.
            Rectangle {
                objectName: "chipBadge"
                visible: !chip.qualified
                x: parent.width - width / 2 - 2
                y: -height / 2 + 2
                width: 20
                height: 20
                radius: 10
                color: "#E65100"

                Label {
                    objectName: "chipCount"
                    anchors.centerIn: parent
                    text: chip.modelData.quantity !== undefined ? chip.modelData.quantity : ""
                    font.pixelSize: 11
                    font.bold: true
                    color: "white"
                }
            }
        }
    }
}
