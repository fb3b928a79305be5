import QtQuick
import Pellory

// The actions sheet's table-name tile; opens the table-name dialog with `tableName`.
InkWellWidget {
    property string tableName: ""

    objectName: "tableNameTile"
    hexColor: "#6A725A"
    label: Lang.action_table_name
    icon: "group"
    iconSize: 30
    onTapped: OrderSettingsDialogs.tableName(tableName)
}
