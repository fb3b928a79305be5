import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The bar above a dine-in order's lines: the sort choice and the select-mode toggle.
// "SORTING" and "by time" give the same newest-first order without headings; the drop-down
// still shows which of the two was picked.
Item {
    id: header

    // The page's choice when the header is made; afterwards the header shows the last choice.
    property string groupType: "-"
    // [{value, text}] (OrderLinesModel.sortChoices).
    property var choices: []
    property bool isSelectMode: false

    property string dropdownValue: groupType

    signal setGroupMode(bool groupMode)
    signal setGroupType(string groupType)
    signal toggleSelected()

    function choose(value) {
        if (value === "time") {
            setGroupMode(false)
            setGroupType("-")
        } else {
            setGroupMode(true)
            setGroupType(value)
        }
        dropdownValue = value
    }

    function indexOfValue(value) {
        for (let i = 0; i < choices.length; ++i) {
            if (choices[i].value === value)
                return i
        }
        return -1
    }

    // Once made, the header keeps its own value; the page's later choices come from it.
    Component.onCompleted: dropdownValue = groupType

    implicitHeight: 75

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        ComboBox {
            id: dropdown

            objectName: "sortChoice"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            model: header.choices
            textRole: "text"
            valueRole: "value"
            currentIndex: header.indexOfValue(header.dropdownValue)
            onActivated: index => header.choose(header.choices[index].value)
            font.pixelSize: 15

            background: Item {
                implicitHeight: 44

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: Theme.secondary
                }
            }

            contentItem: Label {
                leftPadding: 4
                text: dropdown.displayText
                font: dropdown.font
                color: Theme.secondary
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            indicator: MaterialIcon {
                x: dropdown.width - width
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_drop_down"
                size: 24
                color: Theme.secondary
            }
        }

        ToolButton {
            objectName: "selectModeToggle"
            Layout.alignment: Qt.AlignVCenter
            contentItem: MaterialIcon {
                name: header.isSelectMode ? "check_box" : "check_box_outline_blank"
                size: 26
                color: Theme.secondary
            }
            onClicked: header.toggleSelected()
        }
    }
}
