import QtQuick
import Pellory

// The actions sheet's number-of-persons tile; opens the persons dialog with `persons`.
InkWellWidget {
    property int persons: 0

    objectName: "tablePersonsTile"
    hexColor: "#5BAE70"
    label: Lang.action_num_of_persons
    icon: "group"
    iconSize: 30
    onTapped: OrderSettingsDialogs.persons(persons)
}
