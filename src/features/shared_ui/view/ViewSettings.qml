import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The display preferences of this terminal, in the see-through bottom sheet: column widths, tile
// and font sizes, bold and upper-case lettering, the scale of order lines. Every change event of a
// control saves the whole set of working values at once (AppViewModel.setPreferences), so the
// pages behind follow a slider while it moves; CLOSE only closes. Phones offer the four switches
// alone, and their saves carry the sizes unchanged.
Item {
    id: panel

    // The working values, one per preference, copied from AppViewModel.preferences when the
    // panel opens; a preference not in force keeps the value given here.
    property real leftColWidth: 300
    property real rigthColWidth: 300
    property real categorySize: 100
    property real categoryFontSize: 14
    property real itemSize: 100
    property real itemFontSize: 14
    property real navFontSize: 14
    property real itemIconSize: 35
    property real extrasFontSize: 11
    property real orderItemScale: 1.0
    property bool categoryIsBold: false
    property bool productIsBold: false
    property bool categoryIsUppercase: false
    property bool productIsUppercase: false

    readonly property bool mobile: StringHelper.isMobile(Window.width)

    signal closeRequested()

    // The preference each working value is saved as.
    readonly property var preferenceOf: ({
        leftColWidth: "leftColumnWidth",
        rigthColWidth: "rightColumnWidth",
        categorySize: "categorySize",
        categoryFontSize: "categoryFontSize",
        itemSize: "itemSize",
        itemFontSize: "itemFontSize",
        navFontSize: "topNavFontSize",
        itemIconSize: "itemIconSize",
        extrasFontSize: "extrasFontSize",
        orderItemScale: "orderItemScale",
        categoryIsBold: "categoryIsBold",
        productIsBold: "productIsBold",
        categoryIsUppercase: "categoryIsUppercase",
        productIsUppercase: "productIsUppercase"
    })

    // The slider's grid point nearest `value`: from + k × step, without the binary fraction
    // noise of the multiplication (0.8 + 3 × 0.05 is saved as 0.95).
    function onGrid(value, from, step) {
        return Number((from + Math.round((value - from) / step) * step).toFixed(6))
    }

    function change(workingValue, value) {
        panel[workingValue] = value
        const record = {}
        for (const name in preferenceOf)
            record[preferenceOf[name]] = panel[name]
        AppViewModel.savePreferencesAsync(record)
    }

    objectName: "viewSettings"
    implicitWidth: 820
    implicitHeight: layout.implicitHeight

    Component.onCompleted: {
        const preferences = AppViewModel.preferences
        for (const name in preferenceOf) {
            const stored = preferences[preferenceOf[name]]
            if (stored !== undefined)
                panel[name] = stored
        }
    }

    // A slider in its box, its label above. `decimals` is the value label's precision while the
    // slider is dragged; -1 shows none.
    component SliderBox: ColumnLayout {
        id: box

        property string label
        property string workingValue
        property real from
        property real to
        property int divisions: 1
        property int decimals: -1
        readonly property real step: (to - from) / divisions
        readonly property alias slider: slider

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4

        Label {
            text: box.label
            color: Theme.onSurface
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        CardWidget {
            Layout.fillWidth: true
            implicitHeight: 44
            color: Theme.surfaceContainerHighest

            Slider {
                id: slider

                objectName: box.workingValue + "Slider"
                // The value label shown while the slider is dragged.
                readonly property ToolTip valueLabel: valueTip

                width: parent.width
                height: 40
                from: box.from
                to: box.to
                stepSize: box.step
                snapMode: Slider.SnapAlways
                value: panel[box.workingValue]
                onMoved: panel.change(box.workingValue, panel.onGrid(value, box.from, box.step))

                background: Rectangle {
                    x: slider.leftPadding
                    y: slider.topPadding + (slider.availableHeight - height) / 2
                    width: slider.availableWidth
                    height: 4
                    radius: 2
                    color: Theme.secondary

                    Rectangle {
                        width: slider.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: Theme.tertiary
                    }
                }

                handle: Rectangle {
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + (slider.availableHeight - height) / 2
                    width: 20
                    height: 20
                    radius: 10
                    color: Theme.tertiary
                }

                ToolTip {
                    id: valueTip

                    parent: slider.handle
                    visible: slider.pressed && box.decimals >= 0
                    text: Number(panel[box.workingValue]).toFixed(Math.max(box.decimals, 0))
                }
            }
        }
    }

    // A switch in its box, its label above.
    component SwitchBox: ColumnLayout {
        id: box

        property string label
        property string workingValue

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: box.label
            color: Theme.onSurface
            font.pixelSize: 14
            font.weight: Font.Medium
            elide: Text.ElideRight
        }

        CardWidget {
            Layout.fillWidth: true
            implicitHeight: 44
            color: Theme.surfaceContainerHighest
            alignment: Qt.AlignCenter

            ToggleSwitch {
                objectName: box.workingValue + "Switch"
                checked: panel[box.workingValue]
                onToggled: panel.change(box.workingValue, checked)
            }
        }
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 4
            color: Theme.surfaceContainerHighest

            Label {
                anchors.centerIn: parent
                text: Lang.drawer_settings
                color: Theme.onSurface
                font.pixelSize: 14
                font.weight: Font.Bold
            }
        }

        Flickable {
            id: controls

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: panel.mobile ? switchList.implicitHeight : grid.implicitHeight
            clip: true
            contentHeight: Layout.preferredHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            // Wide screens: seven rows of two boxes.
            GridLayout {
                id: grid

                objectName: "wideControls"
                visible: !panel.mobile
                width: controls.width
                columns: 2
                rowSpacing: 12
                columnSpacing: 16

                SliderBox { label: Lang.left_col_w; workingValue: "leftColWidth"; from: 200; to: 500; divisions: 100; decimals: 0 }
                SliderBox { label: Lang.right_col_w; workingValue: "rigthColWidth"; from: 300; to: 600; divisions: 100 }
                SliderBox { label: Lang.category_w; workingValue: "categorySize"; from: 100; to: 350; divisions: 5 }
                SliderBox { label: Lang.item_w; workingValue: "itemSize"; from: 90; to: 350; divisions: 10 }
                SliderBox { label: Lang.category_font_size; workingValue: "categoryFontSize"; from: 10; to: 30; divisions: 40; decimals: 2 }
                SliderBox { label: Lang.item_font_size; workingValue: "itemFontSize"; from: 10; to: 30; divisions: 40; decimals: 2 }
                SwitchBox { label: Lang.category_font_weight; workingValue: "categoryIsBold" }
                SwitchBox { label: Lang.item_font_weight; workingValue: "productIsBold" }
                SwitchBox { label: Lang.category_uppercase; workingValue: "categoryIsUppercase" }
                SwitchBox { label: Lang.item_uppercase; workingValue: "productIsUppercase" }
                SliderBox { label: Lang.extras_font_size; workingValue: "extrasFontSize"; from: 9; to: 18; divisions: 18; decimals: 2 }
                SliderBox { label: Lang.nav_font_size; workingValue: "navFontSize"; from: 10; to: 30; divisions: 40; decimals: 2 }
                SliderBox { label: Lang.item_icon_size; workingValue: "itemIconSize"; from: 20; to: 60; divisions: 40 }
                SliderBox { label: Lang.order_item_size; workingValue: "orderItemScale"; from: 0.8; to: 1.3; divisions: 10 }
            }

            // Phones: the four switches, one under the other.
            ColumnLayout {
                id: switchList

                objectName: "mobileControls"
                visible: panel.mobile
                width: controls.width
                spacing: 12

                SwitchBox { label: Lang.category_font_weight; workingValue: "categoryIsBold" }
                SwitchBox { label: Lang.item_font_weight; workingValue: "productIsBold" }
                SwitchBox { label: Lang.category_uppercase; workingValue: "categoryIsUppercase" }
                SwitchBox { label: Lang.item_uppercase; workingValue: "productIsUppercase" }
            }
        }

        FilledButton {
            objectName: "closeButton"
            Layout.fillWidth: true
            text: Lang.action_close
            fillColor: Theme.tertiary
            large: true
            onClicked: panel.closeRequested()
        }
    }
}
