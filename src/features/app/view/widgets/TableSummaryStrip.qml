import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The app bar's strip for the chosen dine-in table: its item count and guests (a tap opens the
// order), "category - table", and the order's total at the right.
Item {
    id: strip

    readonly property var table: TableCategoryViewModel.selectedTableData
    readonly property string tableName: firstText(table !== undefined ? table.text : undefined)
    readonly property string categoryName: TableCategoryViewModel.selectedTableDataCategoryName
    readonly property real total: {
        const order = table !== undefined ? table.dineInOrder : undefined
        return order !== undefined && order.totalPrice !== undefined ? order.totalPrice : 0
    }

    function firstText(texts) {
        return texts && texts.length > 0 && texts[0].text !== undefined ? texts[0].text : ""
    }

    implicitHeight: 20

    RowLayout {
        anchors.fill: parent
        spacing: 0

        OrderCountBadge {
            objectName: "tableBadge"
            Layout.alignment: Qt.AlignVCenter
            count: OrderViewModel.totalTableItems
            showCount: !OrderViewModel.isCalculating
            persons: strip.table !== undefined && strip.table.numberOfPersons !== undefined ? strip.table.numberOfPersons : 0
            onTapped: AppViewModel.navigateAsync(MainPage.DineInOrder)
        }

        Label {
            objectName: "tableName"
            Layout.leftMargin: 8
            Layout.fillWidth: true
            // A table whose category is not among the loaded ones shows its own name only.
            text: strip.categoryName !== "" ? strip.categoryName + " - " + strip.tableName : strip.tableName
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        Label {
            objectName: "tableTotal"
            text: StringHelper.formatCurrency(strip.total)
            // Label-large.
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.onSurface
        }
    }
}
