import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The weighed-product entry: the weight in grams on a keypad. Standalone (from the catalogue) it
// also offers the product's sizes and ADD puts the line into the order; embedded (from the product
// screen's weighed size) ADD sets the weight of the line being configured.
Item {
    id: entry

    // Its controls follow the app's scheme in whatever popup or page holds it.
    Material.theme: Theme.isDark ? Material.Dark : Material.Light

    property var item: undefined
    property bool isStandalone: true

    // The weight in grams as typed; "0" at every opening.
    property string amount: "0"
    // The chosen size's id, undefined while none is chosen.
    property var selectedSize: undefined

    readonly property string unit: WeightEntry.unit(item)
    readonly property var nameEntry: item !== undefined && item.text !== undefined ? StringHelper.getText(item.text) : undefined
    readonly property bool showWeight: !isStandalone || ProductViewModel.showWeight
    readonly property bool canAdd: WeightEntry.canAdd(isStandalone, item, selectedSize, amount)

    signal closeRequested()

    function add() {
        WeightEntry.add(isStandalone, item, selectedSize, amount)
        closeRequested()
    }

    implicitWidth: 310
    implicitHeight: column.implicitHeight

    Component.onCompleted: {
        if (isStandalone && item !== undefined)
            ProductViewModel.getProductByIdAsync("view", item.id, undefined, false, false)
        const only = WeightEntry.startingSize(item)
        if (only !== undefined) {
            ProductViewModel.setShowWeight(true)
            selectedSize = only
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "weightProductName"
            Layout.fillWidth: true
            text: entry.nameEntry !== undefined && entry.nameEntry.text !== undefined ? entry.nameEntry.text : ""
            font.pixelSize: 20
            font.bold: true
            color: Theme.onSurface
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        WeightSizes {
            objectName: "weightSizes"
            visible: entry.isStandalone
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            sizes: entry.item !== undefined && entry.item.sizes !== undefined ? entry.item.sizes : []
            onSetSize: sizeId => entry.selectedSize = sizeId
        }

        ColumnLayout {
            objectName: "weightArea"
            visible: entry.showWeight
            Layout.fillWidth: true
            spacing: 10

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                radius: 8
                color: Theme.surface
                border.color: Theme.primary
                border.width: 2

                Row {
                    anchors.centerIn: parent
                    spacing: 6

                    Label {
                        objectName: "weightValue"
                        anchors.baseline: unitLabel.baseline
                        text: WeightEntry.weightText(entry.amount)
                        font.pixelSize: 34
                        font.bold: true
                        color: Theme.onSurface
                    }

                    Label {
                        id: unitLabel

                        objectName: "weightUnit"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.unit !== ""
                        text: entry.unit
                        font.pixelSize: 18
                        color: Theme.onSurfaceVariant
                    }
                }
            }

            WeightNumPad {
                objectName: "weightPad"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 300
                Layout.preferredHeight: 260
                amount: entry.amount
                unit: entry.unit
                onSetAmount: text => entry.amount = text
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "weightCancel"
                text: Lang.action_cancel
                flat: true
                onClicked: entry.closeRequested()
            }

            Item { Layout.fillWidth: true }

            FilledButton {
                objectName: "weightAdd"
                visible: entry.canAdd
                text: Lang.action_add
                onClicked: entry.add()
            }
        }
    }
}
